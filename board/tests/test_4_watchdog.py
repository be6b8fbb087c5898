"""The watchdog and the exit button under systemd. A hung display (stopped
with SIGSTOP) is killed after WatchdogSec and started again; a crash or a
kill restarts it; the operation screen's exit button ends it for good."""

import contextlib
import time

import pytest
from PIL import Image

from conftest import DISPLAY, is_ready

DROP_IN = f"/run/systemd/system/{DISPLAY}.d/test.conf"
EXIT_BUTTON = (1222 + 25, 8 + 25)


@contextlib.contextmanager
def drop_in(board, text):
    """Runs the display with a few settings of the test's, then as shipped."""
    # Each deliberate restart is taken off the start limit (a technician's
    # reset-failed), so that only the faults below count.
    board.sh(f"mkdir -p /run/systemd/system/{DISPLAY}.d && cat > {DROP_IN} <<'EOF'\n"
             f"[Service]\n{text}\nEOF\nsystemctl daemon-reload && systemctl reset-failed {DISPLAY}"
             f" && systemctl restart {DISPLAY}")
    try:
        board.wait_until(lambda: is_ready(board), 120, what="READY with the drop-in")
        yield
    finally:
        board.sh(f"rm -f {DROP_IN}; systemctl daemon-reload; systemctl reset-failed {DISPLAY};"
                 f" systemctl restart {DISPLAY}")
        board.wait_until(lambda: is_ready(board), 120, what="READY as shipped")


def main_pid(board):
    return int(board.unit_property(DISPLAY, "MainPID"))


def uptime(board):
    return float(board.run("cat", "/proc/uptime").split()[0])


def ready_again_after(board, old_pid, timeout):
    board.wait_until(lambda: main_pid(board) not in (0, old_pid) and is_ready(board),
                     timeout, what="the display to be READY again")
    return int(board.unit_property(DISPLAY, "ActiveEnterTimestampMonotonic")) / 1e6


@pytest.mark.ci
def test_a_hung_display_is_killed_by_the_watchdog_and_comes_back(ready_board, figures,
                                                                  screenshots):
    board = ready_board
    with drop_in(board, "WatchdogSec=10s"):
        restarts = int(board.unit_property(DISPLAY, "NRestarts"))
        pid = main_pid(board)
        stopped_at = uptime(board)
        board.run("kill", "-STOP", str(pid))
        ready_at = ready_again_after(board, pid, 90)
        figures["watchdog 10 s: SIGSTOP to READY again (s)"] = round(ready_at - stopped_at, 1)
        assert int(board.unit_property(DISPLAY, "NRestarts")) == restarts + 1
        assert "Watchdog timeout" in board.journal(DISPLAY)
        picture = Image.open(board.screendump(screenshots / "board-after-watchdog.png"))
        assert len(picture.convert("RGB").getcolors(1 << 20)) > 200


def test_crash_and_kill_restart_the_display_and_never_the_board(ready_board):
    board = ready_board
    resets = board.resets()
    for signal in ("SEGV", "KILL", "SEGV"):
        pid = main_pid(board)
        board.run("kill", f"-{signal}", str(pid))
        ready_again_after(board, pid, 90)
    # A passing fault stays far from the start limit that restarts the board.
    assert board.resets() == resets


def test_the_exit_button_ends_the_display_for_good(ready_board, figures):
    board = ready_board
    with drop_in(board, "Environment=DISPLAY_REGISTRY=exitButton=1"):
        restarts = int(board.unit_property(DISPLAY, "NRestarts"))
        board.tap(*EXIT_BUTTON)
        board.wait_until(lambda: board.unit_property(DISPLAY, "ActiveState") == "inactive",
                         20, what="the display to end")
        # Well past RestartSec=2: no restart is coming.
        time.sleep(6)
        assert board.unit_property(DISPLAY, "ActiveState") == "inactive"
        assert board.unit_property(DISPLAY, "Result") == "success"
        assert int(board.unit_property(DISPLAY, "NRestarts")) == restarts


@pytest.mark.ci
def test_a_stop_asked_for_ends_the_display_cleanly(ready_board, figures):
    """systemctl stop, as every shutdown, restart by hand and the restart
    after an update does it: SIGTERM ends the program with status 0, and
    nothing is marked failed or restarted."""
    board = ready_board
    restarts = int(board.unit_property(DISPLAY, "NRestarts"))
    since = board.now()
    try:
        started = time.monotonic()
        board.run("systemctl", "stop", DISPLAY, timeout=120)
        figures["systemctl stop to inactive (s)"] = round(time.monotonic() - started, 1)
        shown = {prop: board.unit_property(DISPLAY, prop)
                 for prop in ("ActiveState", "Result", "ExecMainCode", "ExecMainStatus")}
        assert shown == {"ActiveState": "inactive", "Result": "success", "ExecMainCode": "1",
                         "ExecMainStatus": "0"}
        journal = board.journal(DISPLAY, since)
        assert journal.count("stopping on SIGTERM") == 1, journal
        assert "Failed with result" not in journal and "core-dump" not in journal, journal
        # Well past RestartSec=2: no restart is coming.
        time.sleep(6)
        assert board.unit_property(DISPLAY, "ActiveState") == "inactive"
        assert int(board.unit_property(DISPLAY, "NRestarts")) == restarts
    finally:
        board.run("systemctl", "start", DISPLAY, timeout=180)
        board.wait_until(lambda: is_ready(board), 180, what="the display to be back")
