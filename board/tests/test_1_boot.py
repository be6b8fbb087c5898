"""The shipped package as the board runs it: systemd starts the display at
boot with the shipped environment file, the display reports READY, the
booted slot is marked good, and the operation page is on the screen."""

import json

from PIL import Image

import pytest

from conftest import DISPLAY, marked_good

pytestmark = pytest.mark.ci


def main_pid_environment(board):
    pid = board.unit_property(DISPLAY, "MainPID")
    raw = board.run("cat", f"/proc/{pid}/environ")
    return dict(entry.split("=", 1) for entry in raw.split("\0") if "=" in entry)


def test_systemd_starts_the_display_with_the_shipped_environment(ready_board, figures):
    board = ready_board
    assert board.unit_property(DISPLAY, "SubState") == "running"
    assert board.unit_property(DISPLAY, "Type") == "notify"
    environment = main_pid_environment(board)
    assert environment["QT_QPA_PLATFORM"] == "eglfs"
    assert environment["QT_QPA_EGLFS_INTEGRATION"] == "eglfs_kms"
    assert "QT_QPA_EVDEV_TOUCHSCREEN_PARAMETERS" in environment
    shipped = board.run("cat", "/etc/default/brevanto-display")
    assert "QT_QPA_PLATFORM=eglfs" in shipped
    assert board.run("dpkg-query", "-W", "-f=${Status}", "brevanto-display") == \
        "install ok installed"

    started = int(board.unit_property(DISPLAY, "ExecMainStartTimestampMonotonic"))
    active = int(board.unit_property(DISPLAY, "ActiveEnterTimestampMonotonic"))
    figures["program start to READY (s)"] = round((active - started) / 1e6, 1)
    figures["kernel start to READY (s)"] = round(active / 1e6, 1)


def test_the_booted_slot_is_marked_good(ready_board):
    board = ready_board
    board.wait_until(lambda: marked_good(board), 120, what="the mark-good unit to finish")
    status = json.loads(board.run("rauc", "status", "--detailed", "--output-format=json"))
    assert status["booted"] == "A"
    slots = {name: slot for entry in status["slots"] for name, slot in entry.items()}
    assert slots["rootfs.0"]["boot_status"] == "good"
    environment = board.run("grub-editenv", "/boot/efi/EFI/BOOT/grubenv", "list")
    assert "A_OK=1" in environment and "A_TRY=0" in environment


def test_the_operation_page_is_on_the_screen(ready_board, screenshots):
    board = ready_board
    # READY follows the first frame: the page is drawn by now.
    picture = Image.open(board.screendump(screenshots / "board-boot-operation.png"))
    assert picture.size == (1280, 800)
    # A drawn page, not a console or a black screen: many colours.
    assert len(picture.convert("RGB").getcolors(1 << 20)) > 200
