"""The unit's hardening, in force for every test of this suite: the shipped
unit with no drop-in, the display running as its own user without any
capability, systemd's own rating of the unit on the board, and what the
display's user may and may not ask of the system's services."""

import re
import subprocess
import time

from conftest import DISPLAY, DISPLAY_USER, OUT, stick_mount_options

# The devices the display opens: the screen (video, render), the touch panel
# (input) and the sound card for amixer (audio).
GROUPS = ("video", "render", "input", "audio")


def display_status(board):
    pid = board.unit_property(DISPLAY, "MainPID")
    return board.run("cat", f"/proc/{pid}/status")


def test_the_suite_runs_the_unit_as_shipped(ready_board):
    assert ready_board.unit_property(DISPLAY, "DropInPaths") == ""
    assert ready_board.unit_property(DISPLAY, "FragmentPath") == \
        f"/lib/systemd/system/{DISPLAY}"


def test_the_display_runs_as_its_own_user_in_the_groups_of_its_devices(ready_board):
    board = ready_board
    status = display_status(board)
    uid = board.run("id", "-u", DISPLAY_USER).strip()
    gid = board.run("id", "-g", DISPLAY_USER).strip()
    assert uid != "0"
    # Real, effective, saved and file-system ids alike.
    assert re.search(r"^Uid:\s*(\S+)\s+(\S+)\s+(\S+)\s+(\S+)$", status, re.M).groups() == (uid,) * 4
    assert re.search(r"^Gid:\s*(\S+)\s+(\S+)\s+(\S+)\s+(\S+)$", status, re.M).groups() == (gid,) * 4
    groups = set(re.search(r"^Groups:\s*(.*)$", status, re.M).group(1).split())
    for group in GROUPS:
        assert board.run("getent", "group", group).split(":")[2] in groups, group
    # Its files: /sdcard, and the QML cache in the unit's CacheDirectory=.
    assert board.run("stat", "-c", "%U", "/sdcard").strip() == DISPLAY_USER
    assert board.run("stat", "-c", "%U", f"/var/cache/{DISPLAY_USER}").strip() == DISPLAY_USER


def test_the_display_holds_no_capabilities(ready_board):
    status = display_status(ready_board)
    for field in ("CapBnd", "CapEff", "CapPrm", "CapAmb"):
        value = int(re.search(rf"^{field}:\s*([0-9a-f]+)$", status, re.M).group(1), 16)
        assert value == 0, field


def test_systemd_rates_the_unit_at_most_2(ready_board, figures):
    out = ready_board.run("systemd-analyze", "security", "--no-pager", DISPLAY, check=False)
    score = float(re.search(r"Overall exposure level for \S+: ([0-9.]+)", out).group(1))
    figures["systemd-analyze security on the board"] = score
    assert score <= 2.0, out


def test_only_root_and_the_display_may_call_rauc(ready_board):
    """Debian's rauc-service lets every user call RAUC; the package's bus
    policy narrows that to root and the display's user."""
    board = ready_board
    call = ["busctl", "--system", "get-property", "de.pengutronix.rauc", "/",
            "de.pengutronix.rauc.Installer", "Operation"]
    assert board.run(*call).strip() == 's "idle"'
    assert board.run("runuser", "-u", DISPLAY_USER, "--", *call).strip() == 's "idle"'
    code, out, err = board.agent.run(["runuser", "-u", "nobody", "--", *call])
    # The bus refuses the message itself ("Rejected send message", AccessDenied).
    assert code != 0, out
    assert "rejected" in err.lower() or "denied" in err.lower(), err


def test_a_stick_it_cannot_use_is_remounted_read_only(ready_board, figures):
    """The display asks UDisks2 on the system bus (as its own user, allowed
    by the package's polkit rule) to unmount the stick and mount it again
    read-only; the remount is seen outside the service."""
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
        # Mounted for the display's user, not by root.
        assert f"/media/{DISPLAY_USER}/PLAIN" in board.run("cat", "/proc/mounts")
    finally:
        board.pull_stick("plain")
