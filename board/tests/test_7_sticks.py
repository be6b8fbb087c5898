"""USB sticks against the real UDisks2: hot-plugged through QMP while the
display runs, mounted by the display through UDisks2, judged by it, and
looked at from outside the display's service (/proc/mounts of the guest)."""

import os
import re
import subprocess
import tempfile
import time
from pathlib import Path

import pytest
from PIL import Image

from controller import MAIN_MENU, VIDEO_MENU, menu_message
from sticks import ext4_stick, fat_stick
from virtboard import BoardError
from conftest import DISPLAY, DISPLAY_USER, FAILURES, give_to_display, is_ready, stick_mount_options

# Where things are on the 1280x800 screen.
UPLOAD_SUB_PAGE = 5
LEFT_TILE = (327, 755)           # in the sub-page bar: one step back
FIRST_ROW, ROW_PITCH = (640, 374), 45
TICK_X = 1071
UPLOAD_BUTTON = (1020, 618)
DEBUG_HANDLE_CLOSED, DEBUG_HANDLE_OPEN = (1272, 400), (1095, 400)
SERVICE_REPORT_BUTTON = (1180, 682)
SAVE_TO_STICK, CLOSE_REPORT = (420, 658), (899, 658)


def wait_for_mount(board, label, timeout=90):
    return board.wait_until(lambda: stick_mount_options(board, label), timeout,
                            what=f"the stick {label} to be mounted")


def test_a_second_usable_stick_is_remounted_read_only(ready_board, figures, tmp_path):
    board = ready_board
    picture = tmp_path / "sun.png"
    picture.write_bytes(bytes(range(256)) * 64)
    first = fat_stick(tmp_path / "first.img", "FIRST", {"brevanto/media/sun.png": picture})
    second = fat_stick(tmp_path / "second.img", "SECOND", {"brevanto/media/sun.png": picture})
    board.plug_stick(first, "first")
    try:
        plugged = time.monotonic()
        wait_for_mount(board, "FIRST")
        figures["stick plugged to mounted by the display (s)"] = round(
            time.monotonic() - plugged, 1)
        board.plug_stick(second, "second")
        try:
            board.wait_until(lambda: "ro" in (stick_mount_options(board, "SECOND") or []), 90,
                             what="the second stick to be remounted read-only")
            # The stick in use stays as UDisks2 mounted it.
            assert "rw" in stick_mount_options(board, "FIRST")
        finally:
            board.pull_stick("second")
    finally:
        board.pull_stick("first")


def test_a_label_with_shell_syntax_runs_nothing(ready_board, tmp_path):
    board = ready_board
    # Through a shell this would create /y (a service's working directory
    # is the root).
    label = "x;touch y"
    board.run("rm", "-f", "/y")
    stick = ext4_stick(tmp_path / "shell.img", label, {"readme.txt": __file__})
    board.plug_stick(stick, "shell")
    try:
        # No folder of the display's: UDisks2 unmounts the stick and mounts
        # it again read-only; the label is never near a shell.
        board.wait_until(lambda: "ro" in (stick_mount_options(board, label) or []), 90,
                         what="the stick to be remounted read-only")
        assert board.agent.run(["test", "-e", "/y"])[0] != 0
    finally:
        board.pull_stick("shell")


def random_file(path, size):
    path.write_bytes(os.urandom(size))
    return path


def wait_for_acceptance(board, label, since):
    board.wait_until(
        lambda: f'stick accepted at "/media/{DISPLAY_USER}/{label}"' in board.journal(DISPLAY, since),
        90,
        what=f"the display to accept the stick {label}")


def show_upload_page(board, controller):
    """As a technician gets there: the controller shows the video page, the
    sub-page bar is tapped until the display reports the upload page."""
    controller.drain()

    def on_video_page():
        controller.send(menu_message(VIDEO_MENU, level=3))
        shown = controller.page_shown()
        return shown and shown[0] == VIDEO_MENU

    board.wait_until(on_video_page, 60, interval=1, what="the video page")

    def on_upload_page():
        shown = controller.page_shown()
        if shown == (VIDEO_MENU, UPLOAD_SUB_PAGE):
            return True
        board.tap(*LEFT_TILE)
        time.sleep(2)
        return False

    board.wait_until(on_upload_page, 60, what="the upload page")


def tick_shown(board, row):
    """The yellow dot of a row's tick, as the screen shows it."""
    with tempfile.TemporaryDirectory() as folder:
        shot = Image.open(board.screendump(Path(folder) / "tick.png")).convert("RGB")
        red, green, blue = shot.getpixel((TICK_X, FIRST_ROW[1] + row * ROW_PITCH))
    return red > 200 and 150 < green < 230 and blue < 80


def tick_rows(board, rows):
    for row in rows:
        # The list shows a moment after the stick is accepted: a tap before
        # that finds no row, so it is tried again.
        for attempt in range(5):
            board.tap(FIRST_ROW[0], FIRST_ROW[1] + row * ROW_PITCH)
            try:
                board.wait_until(lambda: tick_shown(board, row), 8, interval=1,
                                 what=f"the tick of row {row}")
                break
            except BoardError:
                if attempt == 4:
                    # The screen as the last tap left it: the failure's own
                    # screenshot comes after the story has cleaned up.
                    FAILURES.mkdir(parents=True, exist_ok=True)
                    board.screendump(FAILURES / f"tick-row-{row}.png")
                    raise


def upload_result(board, since):
    """The upload's closing log line: (copied, not copied), or None."""
    found = re.search(r"upload: finished, (\d+) copied, (\d+) not copied",
                      board.journal(DISPLAY, since))
    return found and (int(found.group(1)), int(found.group(2)))


def upload(board, since, timeout=300):
    board.tap(*UPLOAD_BUTTON)
    return board.wait_until(lambda: upload_result(board, since), timeout, interval=1,
                            what="the upload to finish")


def card_free_bytes(board):
    available, block = board.run("stat", "-f", "-c", "%a %S", "/sdcard").split()
    return int(available) * int(block)


def exfat_stick(board, image, label, files, size_mb=64):
    """An exFAT stick holding `files`. No tool on the host writes into exFAT
    without mounting it, so the guest fills it, with the display stopped so
    that it does not take the stick meanwhile."""
    subprocess.run(["truncate", "-s", f"{size_mb}M", str(image)], check=True)
    subprocess.run(["mkfs.exfat", "-L", label, str(image)], check=True,
                   stdout=subprocess.DEVNULL)
    board.run("systemctl", "stop", DISPLAY, timeout=120)
    board.plug_stick(image, "filling")
    try:
        device = board.wait_until(
            lambda: board.run("blkid", "-L", label, check=False).strip(), 60,
            what="the exFAT stick to appear")
        board.run("udisksctl", "mount", "--no-user-interaction", "-b", device)
        root = f"/media/root/{label}"
        for path, source in files.items():
            board.run("mkdir", "-p", os.path.dirname(f"{root}/{path}"))
            board.write_file(f"{root}/{path}", source.read_bytes())
        board.run("udisksctl", "unmount", "--no-user-interaction", "-b", device)
    finally:
        board.pull_stick("filling")
        board.run("systemctl", "start", DISPLAY, timeout=180)
        board.wait_until(lambda: is_ready(board), 180, what="the display to be back")
    return image


@pytest.mark.parametrize("filesystem", [pytest.param("vfat", marks=pytest.mark.ci), "exfat"])
def test_ticked_media_are_copied_byte_for_byte(ready_board, controller, figures, tmp_path,
                                               filesystem):
    board = ready_board
    files = {"dune.png": random_file(tmp_path / "dune.png", 2 << 20),
             "sea.jpg": random_file(tmp_path / "sea.jpg", 1 << 20),
             "waves.mp4": random_file(tmp_path / "waves.mp4", 24 << 20)}
    board.run("rm", "-f", *(f"/sdcard/{name}" for name in files))
    on_stick = {f"brevanto/media/{name}": path for name, path in files.items()}
    if filesystem == "vfat":
        stick = fat_stick(tmp_path / "media.img", "MEDIA", on_stick)
    else:
        stick = exfat_stick(board, tmp_path / "media.img", "MEDIA", on_stick)
    since = board.now()
    board.plug_stick(stick, "media")
    try:
        wait_for_acceptance(board, "MEDIA", since)
        show_upload_page(board, controller)
        # The list is sorted by name: dune.png, sea.jpg, waves.mp4.
        tick_rows(board, [0, 2])
        started = time.monotonic()
        assert upload(board, since) == (2, 0)
        seconds = time.monotonic() - started
        copied = files["dune.png"].stat().st_size + files["waves.mp4"].stat().st_size
        figures[f"upload of two ticked files, emulated {filesystem} stick to card (MB/s)"] = round(
            copied / seconds / 1e6, 1)
        for name in ("dune.png", "waves.mp4"):
            assert board.read_file(f"/sdcard/{name}") == files[name].read_bytes(), name
        assert board.run("ls", "-A", "/sdcard").split().count("sea.jpg") == 0
    finally:
        board.pull_stick("media")
        board.run("rm", "-f", *(f"/sdcard/{name}" for name in files))


def test_a_stick_pulled_mid_copy_leaves_no_partial_file(ready_board, controller, screenshots,
                                                        figures, tmp_path):
    board = ready_board
    old = b"the video the card had before"
    board.run("sh", "-c", f"printf '%s' '{old.decode()}' > /sdcard/big.mp4")
    give_to_display(board, "/sdcard/big.mp4")
    names_before = set(board.run("ls", "-A", "/sdcard").split())
    big = random_file(tmp_path / "big.mp4", 150 << 20)
    stick = fat_stick(tmp_path / "big.img", "BIG", {"brevanto/media/big.mp4": big})
    since = board.now()
    board.plug_stick(stick, "big")
    pulled = False
    try:
        wait_for_acceptance(board, "BIG", since)
        show_upload_page(board, controller)
        tick_rows(board, [0])
        free = card_free_bytes(board)
        board.tap(*UPLOAD_BUTTON)
        # The copy goes to an unnamed file on the card: it shows as space used.
        board.wait_until(lambda: free - card_free_bytes(board) > 16 << 20, 120, interval=0.2,
                         what="the copy to be under way")
        board.pull_stick("big")
        pulled, pulled_at = True, time.monotonic()
        assert board.wait_until(lambda: upload_result(board, since), 120,
                                what="the upload to end") == (0, 1)

        # The card holds the old file, whole, and nothing else new.
        assert board.read_file("/sdcard/big.mp4") == old
        assert set(board.run("ls", "-A", "/sdcard").split()) == names_before
        assert card_free_bytes(board) >= free - (1 << 20)

        # The page says so, in red under the list, and the upload button is
        # back (the busy overlay would grey it).
        def message_shown():
            shot = Image.open(board.screendump(screenshots / "board-upload-stick-pulled.png"))
            shot = shot.convert("RGB")
            red = any(shot.getpixel((x, 622))[0] > 200 and shot.getpixel((x, 622))[1] < 60
                      for x in range(450, 830))
            return red and shot.getpixel((UPLOAD_BUTTON[0] + 60, UPLOAD_BUTTON[1])) == (255,) * 3

        board.wait_until(message_shown, 120, interval=2, what="the message under the list")
        figures["stick pulled mid-copy to the message on the screen (s)"] = round(
            time.monotonic() - pulled_at, 1)

        # The next stick works.
        small = random_file(tmp_path / "next.png", 300 << 10)
        since = board.now()
        board.plug_stick(fat_stick(tmp_path / "next.img", "NEXT",
                                   {"brevanto/media/next.png": small}), "next")
        try:
            wait_for_acceptance(board, "NEXT", since)
            show_upload_page(board, controller)
            tick_rows(board, [0])
            assert upload(board, since) == (1, 0)
            assert board.read_file("/sdcard/next.png") == small.read_bytes()
        finally:
            board.pull_stick("next")
    finally:
        if not pulled:
            board.pull_stick("big")
        board.run("rm", "-f", "/sdcard/big.mp4", "/sdcard/next.png")


def test_a_service_report_is_saved_on_a_fat_stick(ready_board, controller, screenshots, tmp_path):
    board = ready_board
    # The debug panel through the behaviour switch, as a bench would set it.
    dropin = "/run/systemd/system/brevanto-display.service.d"
    board.run("mkdir", "-p", dropin)
    board.run("sh", "-c", f"printf '[Service]\\nEnvironment=DISPLAY_REGISTRY=debugMode=1\\n'"
                          f" > {dropin}/debug.conf")
    board.run("systemctl", "daemon-reload")
    since_start = board.now()
    board.run("systemctl", "restart", DISPLAY, timeout=180)
    stick = None
    try:
        board.wait_until(lambda: is_ready(board), 180, what="the display to be back")
        # The pages the first frame does not show are made after it, which
        # under emulation keeps the display busy for seconds; a tap on the
        # panel's handle in that time did not open it (two runs of this
        # file). Taps wait until the display is done.
        board.wait_until(lambda: "every page made" in board.journal(DISPLAY, since_start), 120,
                         what="every page to be made")
        controller.drain()
        board.wait_until(lambda: controller.send(menu_message(MAIN_MENU)) or
                         controller.page_shown() == (MAIN_MENU, 0), 60, interval=1,
                         what="the main menu")
        board.tap(*DEBUG_HANDLE_CLOSED)
        time.sleep(2)
        board.tap(*SERVICE_REPORT_BUTTON)
        time.sleep(2)

        (tmp_path / "keep.txt").write_text("the stick's own file\n")
        stick = fat_stick(tmp_path / "service.img", "SERVICE",
                          {"brevanto/service/keep.txt": tmp_path / "keep.txt"})
        since = board.now()
        board.plug_stick(stick, "service")
        wait_for_acceptance(board, "SERVICE", since)
        time.sleep(2)
        board.tap(*SAVE_TO_STICK)
        # Pulled only once the display says it is saved: its last step
        # renames the folder and flushes the stick.
        board.wait_until(lambda: "service report saved to" in board.journal(DISPLAY, since), 60,
                         what="the report to be saved")
        time.sleep(2)
        board.screendump(screenshots / "board-service-report-saved.png")
        board.tap(*CLOSE_REPORT)
        time.sleep(1)
        board.tap(*DEBUG_HANDLE_OPEN)
    except BaseException:
        # The display is restarted below: keep what it showed and said first.
        board.screendump(screenshots / "failed-service-report-before-restart.png")
        print(board.journal(DISPLAY, since_start))
        raise
    finally:
        if stick:
            board.pull_stick("service")
        board.run("rm", "-rf", dropin)
        board.run("systemctl", "daemon-reload")
        board.run("systemctl", "restart", DISPLAY, timeout=180)
        board.wait_until(lambda: is_ready(board), 180, what="the display to be back")

    # Read back on the host from the pulled stick, as the technician's laptop would.
    subprocess.run(["mcopy", "-s", "-i", str(stick), "::/brevanto", f"{tmp_path}/"], check=True)
    out = tmp_path / "brevanto" / "service"
    folders = [p for p in out.iterdir() if p.is_dir()]
    assert len(folders) == 1 and re.fullmatch(r"\d{4}-\d\d-\d\d_\d{6}", folders[0].name)
    assert (out / "keep.txt").read_text() == "the stick's own file\n"
    status = (folders[0] / "status.txt").read_text()
    assert re.search(r"^softwareVersion: \d{8}$", status, re.M), status
    assert re.search(r"^linkState: linked$", status, re.M), status
    asc = subprocess.run(["log2asc", "-I", str(folders[0] / "bus.log"), "can0"], check=True,
                         capture_output=True, text=True).stdout
    # The controller's main-menu message and the display's keep-alives, as
    # can-utils reads them.
    assert re.search(r"\b41\s+Rx\s+d 8 04 03 00 00 00 00 01 00", asc), asc[-2000:]
    assert re.search(r"\b40\s+Rx\s+d 8 04 03 00", asc), asc[-2000:]
