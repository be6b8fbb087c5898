"""System updates on the board, through the display's own prompt: RAUC
checks the bundle, writes the other slot, the display restarts the board and
GRUB boots the new slot, which the mark-good unit confirms once the new
display is up. Bundles RAUC must refuse leave the board as it was; a power
cut while RAUC writes leaves the old slot booting; a new system whose display
never comes up, or dies after its first frame, falls back to the old slot.

Every story that changes the slots or cuts the power brings its own board."""

import json
import os
import subprocess
import time

import pytest
from PIL import Image

from conftest import BOARD, DISPLAY, OUT, booted_slot, is_ready, marked_good
from virtboard import BoardError
from sticks import fat_stick

RUNNING = "20210122"
NEW = "20261214"
BROKEN = "20261215"
DIES = "20261216"
# The prompt's buttons (a 640 x 400 panel in the middle of the screen).
UPDATE_BUTTON = (810, 540)
# The failure message's only button, in the middle of the same panel.
CLOSE_BUTTON = (640, 540)

pytestmark = pytest.mark.update


def build_bundle(version, *options):
    result = subprocess.run([str(BOARD / "bundle"), version, *options], check=True,
                            stdout=subprocess.PIPE, text=True)
    return result.stdout.strip().splitlines()[-1]


@pytest.fixture(scope="module")
def bundles():
    """Built on first use and cached by board/bundle across runs."""
    made = {}

    def bundle(version):
        if version not in made:
            options = {BROKEN: ["--broken"], DIES: ["--dies-after-start"]}.get(version, [])
            made[version] = build_bundle(version, *options)
        return made[version]
    return bundle


def refused_bundle(folder, name, compatible, key, cert):
    """A small bundle RAUC must refuse before it writes anything."""
    content = folder / f"{name}-content"
    content.mkdir(parents=True, exist_ok=True)
    subprocess.run(["mkfs.ext4", "-q", "-F", str(content / "rootfs.ext4"), "8M"], check=True)
    # RAUC wants more than one block of compressed contents.
    (content / "padding").write_bytes(os.urandom(1 << 16))
    (content / "manifest.raucm").write_text(
        f"[update]\ncompatible={compatible}\nversion=20300101\n\n[bundle]\nformat=verity\n\n"
        "[image.rootfs]\nfilename=rootfs.ext4\n")
    bundle = folder / f"{name}.b"
    bundle.unlink(missing_ok=True)
    subprocess.run(["rauc", "bundle", f"--cert={cert}", f"--key={key}", str(content), str(bundle)],
                   check=True, stdout=subprocess.DEVNULL)
    return bundle


def rauc_status(board):
    status = json.loads(board.run("rauc", "status", "--detailed", "--output-format=json"))
    slots = {name: slot for entry in status["slots"] for name, slot in entry.items()}
    return status["booted"], slots


def slot_b_fingerprint(board):
    return board.sh("dd if=/dev/disk/by-partlabel/rootfs.1 bs=1M count=8 status=none | sha256sum")


def offer_and_accept(board, stick, name, screenshots, shot):
    """Plugs the stick, waits for the offer on the screen, presses "Update"."""
    since = board.now()
    board.plug_stick(stick, name)
    board.wait_until(lambda: "findUpdateBundle: offering" in board.journal(DISPLAY, since), 90,
                     what="the display to offer the bundle")
    # The prompt is drawn with the next frames of the emulated renderer.
    time.sleep(3)
    board.screendump(screenshots / f"{shot}-offer.png")
    board.tap(*UPDATE_BUTTON)
    return since


def rauc_step(board):
    """RAUC's Progress as the step it describes, e.g. "Copying image to
    rootfs.1" ("" when idle)."""
    try:
        out = board.run("busctl", "get-property", "de.pengutronix.rauc", "/",
                        "de.pengutronix.rauc.Installer", "Progress", check=False, timeout=20)
    except (BoardError, OSError):
        return ""  # the guest is going down for its restart
    # (isi) 90 "Copying image to rootfs.1" 3
    parts = out.split('"')
    return parts[1] if len(parts) > 2 else ""


def test_bundles_for_another_board_or_signed_by_another_key_are_refused(
        ready_board, screenshots, figures, tmp_path):
    board = ready_board
    keys = OUT / "keys"
    stranger_key, stranger_cert = tmp_path / "stranger.key.pem", tmp_path / "stranger.cert.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                    "-subj", "/CN=someone else", "-keyout", str(stranger_key),
                    "-out", str(stranger_cert)], check=True, stderr=subprocess.DEVNULL)
    cases = {
        "other-board": refused_bundle(tmp_path, "other-board", "another-board",
                                      keys / "development.key.pem",
                                      keys / "development.cert.pem"),
        "other-key": refused_bundle(tmp_path, "other-key",
                                    "brevanto-display-virtual-board", stranger_key, stranger_cert),
    }
    before = slot_b_fingerprint(board)
    resets = board.resets()
    for name, bundle in cases.items():
        stick = fat_stick(tmp_path / f"{name}.img", "UPDATE",
                          {"brevanto/update/rauc_20300101.b": bundle})
        try:
            since = offer_and_accept(board, stick, name, screenshots, f"board-update-{name}")
            failure = board.wait_until(
                lambda: [line for line in board.journal(DISPLAY, since).splitlines()
                         if "update failed" in line], 120,
                what="the display to report the failure")
            figures[f"update refused ({name}): the display's reason"] = failure[0]
            # The message follows with the emulated renderer's next frames.
            time.sleep(6)
            picture = board.screendump(screenshots / f"board-update-{name}-refused.png")
            assert Image.open(picture).size == (1280, 800)
            board.tap(*CLOSE_BUTTON)
        finally:
            board.pull_stick(name)
    assert board.resets() == resets
    assert booted_slot(board) == "A"
    assert slot_b_fingerprint(board) == before
    assert is_ready(board)


@pytest.mark.ci
def test_an_update_from_a_stick_boots_the_new_slot_which_is_marked_good(
        own_board, bundles, screenshots, figures, tmp_path):
    board = own_board
    stick = fat_stick(tmp_path / "update.img", "UPDATE",
                      {f"brevanto/update/rauc_{NEW}.b": bundles(NEW)})
    started = time.monotonic()
    try:
        update_from_stick(board, stick, screenshots, figures, started)
    finally:
        board.pull_stick("update")


def test_power_cut_while_writing_then_the_update_goes_through(
        own_board, bundles, screenshots, figures, tmp_path):
    board = own_board
    stick = fat_stick(tmp_path / "update.img", "UPDATE",
                      {f"brevanto/update/rauc_{NEW}.b": bundles(NEW)})

    # The power goes while RAUC writes slot B. (The emulator that ends takes
    # its stick and its channels with it.)
    try:
        offer_and_accept(board, stick, "update", screenshots, "board-update-first")
        board.wait_until(lambda: "Copying image" in rauc_step(board), 600, interval=2,
                         what="RAUC to write the slot")
        # Writing the slot takes minutes here: cut in the middle of it.
        time.sleep(20)
        board.screendump(screenshots / "board-update-power-cut-at.png")
    except BaseException:
        board.pull_stick("update")
        raise
    board.kill()
    board.start(fresh=False)
    board.wait_for_agent()
    board.wait_until(lambda: is_ready(board), 300, what="READY after the power cut")
    assert booted_slot(board) == "A"
    board.screendump(screenshots / "board-update-after-power-cut.png")
    board.wait_until(lambda: marked_good(board), 300, what="slot A marked good again")

    # The second attempt, from the start: the stick goes in again.
    started = time.monotonic()
    try:
        update_from_stick(board, stick, screenshots, figures, started, "after a power cut")
    finally:
        board.pull_stick("update")


def update_from_stick(board, stick, screenshots, figures, started, case="first"):
    offer_and_accept(board, stick, "update", screenshots, "board-update-second")
    installing = time.monotonic()
    shot = False
    resets = board.resets()
    while board.resets() == resets:
        if not shot and "Copying image" in rauc_step(board):
            # The overlay shows the step with the renderer's next frames.
            time.sleep(8)
            board.screendump(screenshots / "board-update-progress.png")
            shot = True
        if time.monotonic() - installing > 900:
            pytest.fail("no restart within 15 minutes of pressing Update")
        time.sleep(3)
    figures[f"update ({case}): Update pressed to restart (s)"] = round(
        time.monotonic() - installing, 1)
    board.reconnect_agent()
    board.wait_until(lambda: is_ready(board), 300, what="READY on the new slot")
    figures[f"update ({case}): stick in to READY on the new slot (s)"] = round(
        time.monotonic() - started, 1)
    assert booted_slot(board) == "B"
    assert board.run("dpkg-query", "-W", "-f=${Version}", "brevanto-display") == NEW
    board.wait_until(lambda: marked_good(board), 300, what="the new slot to be marked good")
    figures[f"update ({case}): stick in to the new slot marked good (s)"] = round(
        time.monotonic() - started, 1)
    booted, slots = rauc_status(board)
    assert booted == "B"
    assert slots["rootfs.1"]["boot_status"] == "good"
    board.screendump(screenshots / "board-update-new-version.png")


@pytest.mark.parametrize("version,fault", [(BROKEN, "never gets ready"),
                                           (DIES, "dies after its first frame")])
def test_a_new_system_whose_display_fails_falls_back(own_board, bundles, screenshots,
                                                       figures, tmp_path, version, fault):
    board = own_board
    stick = fat_stick(tmp_path / "broken.img", "UPDATE",
                      {f"brevanto/update/rauc_{version}.b": bundles(version)})
    resets = board.resets()
    try:
        offer_and_accept(board, stick, "broken", screenshots, f"board-update-{version}")
        falls_back(board, resets, "A", screenshots, figures, fault)
    finally:
        board.pull_stick("broken")


def falls_back(board, resets, came_from, screenshots, figures, fault):
    pressed = time.monotonic()
    # Restart into the new slot, whose display fails: the start limit or the
    # mark-good check restarts the board; GRUB finds the new slot's attempt
    # used up and boots the old one again.
    board.wait_until(lambda: board.resets() >= resets + 2, 1500, interval=3,
                     what="the board to restart twice")
    board.reconnect_agent()
    board.wait_until(lambda: is_ready(board), 300, what="READY after the fall-back")
    figures[f"fall-back ({fault}): Update pressed to READY on the old slot (s)"] = round(
        time.monotonic() - pressed, 1)
    assert booted_slot(board) == came_from
    booted, slots = rauc_status(board)
    other = "rootfs.0" if came_from == "B" else "rootfs.1"
    assert slots[other]["boot_status"] != "good"
    board.screendump(screenshots / f"board-update-fell-back-{fault.split()[0]}.png")
