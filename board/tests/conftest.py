"""Fixtures of the board suite: one emulated board for the session, booted
from a copy of the image, the bed's controller on its CAN bus, and the
figures each test measures (written to build-board/figures.json)."""

import json
import os
import sys
import time
from pathlib import Path

import pytest

BOARD = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(BOARD))

from controller import Controller  # noqa: E402
from virtboard import Board  # noqa: E402

OUT = Path(os.environ.get("BOARD_DIR", BOARD.parent / "build-board"))
DISPLAY = "brevanto-display.service"
MARK_GOOD = "brevanto-display-mark-good.service"

_figures = {}


def pytest_sessionfinish(session, exitstatus):
    if _figures:
        OUT.mkdir(parents=True, exist_ok=True)
        (OUT / "figures.json").write_text(json.dumps(_figures, indent=2) + "\n")


def pytest_terminal_summary(terminalreporter):
    if _figures:
        terminalreporter.section("figures (emulated: nothing here is the board's speed)")
        for name, value in _figures.items():
            terminalreporter.write_line(f"{name}: {value}")


_running_board = None


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    """A failed story leaves the screen it failed on in screenshots/."""
    outcome = yield
    report = outcome.get_result()
    if report.when == "call" and report.failed and _running_board:
        try:
            name = "failed-" + "".join(c if c.isalnum() else "-" for c in item.name) + ".png"
            _running_board.screendump(OUT / "screenshots" / name)
        except Exception:  # the board may be what failed
            pass


@pytest.fixture(scope="session")
def figures():
    return _figures


@pytest.fixture(scope="session")
def screenshots():
    path = OUT / "screenshots"
    path.mkdir(parents=True, exist_ok=True)
    return path


@pytest.fixture(scope="session")
def board(figures):
    image = Path(os.environ.get("BOARD_IMAGE", OUT / "board.img"))
    if not image.exists():
        pytest.exit(f"no board image at {image}: run scripts/board-image first", 2)
    global _running_board
    board = Board(image, OUT / "runs", "suite")
    board.start()
    _running_board = board
    try:
        figures["power-on to guest agent (s)"] = round(board.wait_for_agent(), 1)
        yield board
    finally:
        board.stop()


def is_ready(board):
    """READY=1 reached systemd: a Type=notify unit is "active" only then."""
    return board.unit_property(DISPLAY, "ActiveState") == "active"


def marked_good(board):
    """The mark-good unit (a oneshot after READY) has run and succeeded."""
    return (board.unit_property(MARK_GOOD, "Result") == "success"
            and board.unit_property(MARK_GOOD, "ActiveState") in ("active", "inactive")
            and board.unit_property(MARK_GOOD, "ExecMainExitTimestampMonotonic") != "0")


def stick_mount_options(board, label):
    """The mount options of a stick UDisks2 mounted under /media, as the
    guest outside the display's service sees them; None when not mounted."""
    for line in board.run("cat", "/proc/mounts").splitlines():
        fields = line.split()
        # /proc/mounts writes a blank in a path as \040.
        mount_point = fields[1].replace("\\040", " ")
        if mount_point.startswith("/media/") and mount_point.endswith("/" + label):
            return fields[3].split(",")
    return None


@pytest.fixture(scope="session")
def ready_board(board, figures):
    board.wait_until(lambda: is_ready(board), 300, what=f"{DISPLAY} to be active")
    figures.setdefault("power-on to READY (s)", round(time.monotonic() - board.started_at, 1))
    return board


@pytest.fixture(scope="session")
def controller(ready_board):
    controller = Controller(ready_board.can_port)
    yield controller
    controller.close()
