"""The unit's hardening, in force for every test of this suite: the shipped
unit with no drop-in, the capabilities the running program really holds,
and systemd's own rating of the unit on the board."""

import re
import subprocess
import time

from conftest import DISPLAY, OUT, stick_mount_options

# What the program's work needs: reboot(2) after an update or on request,
# and /bin/mount to remount a second stick read-only.
CAPABILITIES = {"cap_sys_admin": 21, "cap_sys_boot": 22}


def test_the_suite_runs_the_unit_as_shipped(ready_board):
    assert ready_board.unit_property(DISPLAY, "DropInPaths") == ""
    assert ready_board.unit_property(DISPLAY, "FragmentPath") == \
        f"/lib/systemd/system/{DISPLAY}"


def test_the_display_holds_only_the_capabilities_it_uses(ready_board):
    board = ready_board
    pid = board.unit_property(DISPLAY, "MainPID")
    status = board.run("cat", f"/proc/{pid}/status")
    bounding = int(re.search(r"^CapBnd:\s*([0-9a-f]+)$", status, re.M).group(1), 16)
    assert bounding == sum(1 << bit for bit in CAPABILITIES.values())


def test_systemd_rates_the_unit_at_most_5(ready_board, figures):
    out = ready_board.run("systemd-analyze", "security", "--no-pager", DISPLAY, check=False)
    score = float(re.search(r"Overall exposure level for \S+: ([0-9.]+)", out).group(1))
    figures["systemd-analyze security on the board"] = score
    assert score <= 5.0, out


def test_a_stick_it_cannot_use_is_remounted_read_only(ready_board, figures):
    """UDisks2 on the system bus, /bin/mount with the capability and the
    system calls it needs, and the remount seen outside the service."""
    board = ready_board
    stick = OUT / "runs" / "plain-stick.img"
    stick.unlink(missing_ok=True)
    subprocess.run(["mkfs.vfat", "-C", "-n", "PLAIN", str(stick), "16384"], check=True,
                   stdout=subprocess.DEVNULL)
    plugged = time.monotonic()
    board.plug_stick(stick, "plain")
    try:
        options = board.wait_until(
            lambda: (o := stick_mount_options(board, "PLAIN")) and "ro" in o and o, 90,
            what="the stick to be mounted and remounted read-only")
        figures["stick plugged to remounted read-only (s)"] = round(time.monotonic() - plugged, 1)
        assert "ro" in options
    finally:
        board.pull_stick("plain")
