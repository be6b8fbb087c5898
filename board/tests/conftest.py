"""Fixtures of the board suite. A story asks for the board state it needs:
`ready_board` (the shared board, display READY on slot A, slot marked good)
or `own_board` (a fresh board of its own, for stories that change slots or
cut the power); board/strategy.py brings the board there. `controller` is
the bed's controller on the current board's can0. The figures each story
measures go to build-board/figures.json; a failing story leaves its screen
and the display's journal in build-board/failures/."""

import json
import os
import random
import signal
import sys
from pathlib import Path

import pytest

BOARD = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(BOARD))

from controller import OPERATION_KEEP_ALIVE, operation_message  # noqa: E402
from strategy import DISPLAY, MARK_GOOD, BoardStrategy, booted_slot, is_ready, marked_good  # noqa: E402,F401

OUT = Path(os.environ.get("BOARD_DIR", BOARD.parent / "build-board"))
# The display's own user (the unit's User=); UDisks2 mounts the sticks the
# display asks for under /media/<user>/.
DISPLAY_USER = "brevanto-display"
FAILURES = OUT / "failures"

_figures = {}
_strategy = None


def _stop_as_interrupted(signum, frame):
    raise KeyboardInterrupt(f"signal {signum}")


# A suite stopped from outside (board/test-each, a CI time-out) ends as one
# interrupted from the keyboard: pytest then tears its fixtures down, and no
# emulator outlives the session that started it.
signal.signal(signal.SIGTERM, _stop_as_interrupted)


def pytest_addoption(parser):
    parser.addoption("--shuffle", metavar="SEED", type=int,
                     help="run the stories in an order drawn from SEED, to show that none "
                          "depends on what another leaves behind")


def pytest_collection_modifyitems(config, items):
    """Stories on the shared board first, those that bring their own board
    after them: the shared board then boots once. (Any order passes; this
    one is the shortest. --shuffle draws the order within each group.)"""
    seed = config.getoption("--shuffle")
    if seed is not None:
        random.Random(seed).shuffle(items)
    items.sort(key=lambda item: "own_board" in getattr(item, "fixturenames", ()))


def pytest_sessionfinish(session, exitstatus):
    if _figures:
        OUT.mkdir(parents=True, exist_ok=True)
        path = OUT / "figures.json"
        # Stories run alone add to the figures of earlier runs.
        old = json.loads(path.read_text()) if path.exists() else {}
        path.write_text(json.dumps({**old, **_figures}, indent=2) + "\n")


def pytest_terminal_summary(terminalreporter):
    if _figures:
        terminalreporter.section("figures (emulated: nothing here is the board's speed)")
        for name, value in _figures.items():
            terminalreporter.write_line(f"{name}: {value}")


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    """A failed story leaves the screen it failed on and the display's
    journal of this boot in failures/, and says where."""
    outcome = yield
    report = outcome.get_result()
    board = _strategy and _strategy.current
    if report.when != "call" or not report.failed or not board or not board.is_running():
        return
    name = "".join(c if c.isalnum() else "-" for c in item.name)
    FAILURES.mkdir(parents=True, exist_ok=True)
    left = []
    try:
        left.append(board.screendump(FAILURES / f"{name}.png"))
    except Exception:  # the board may be what failed
        pass
    try:
        journal = board.run("journalctl", "-b", "--no-pager", "-u", DISPLAY, "-u", MARK_GOOD,
                            check=False, timeout=60)
        (FAILURES / f"{name}.journal.txt").write_text(journal)
        left.append(FAILURES / f"{name}.journal.txt")
    except Exception:
        pass
    left.append(board.serial_log)
    report.sections.append(("left behind", "\n".join(str(path) for path in left)))


def image_path():
    image = Path(os.environ.get("BOARD_IMAGE", OUT / "board.img"))
    if not image.exists():
        pytest.exit(f"no board image at {image}: run board/image", 2)
    return image


@pytest.fixture(scope="session")
def figures():
    return _figures


@pytest.fixture(scope="session")
def screenshots():
    path = OUT / "screenshots"
    path.mkdir(parents=True, exist_ok=True)
    return path


@pytest.fixture(scope="session")
def strategy(figures):
    global _strategy
    _strategy = BoardStrategy(image_path(), OUT / "runs", figures)
    try:
        yield _strategy
    finally:
        _strategy.close()


@pytest.fixture
def ready_board(strategy):
    """Display READY on slot A, the slot marked good, the unit as shipped,
    no stick: the shared board, booted again only if a story left it
    otherwise."""
    return strategy.ready()


@pytest.fixture
def own_board(strategy, request):
    """A fresh board for this story alone, READY on slot A."""
    name = "".join(c if c.isalnum() else "-" for c in request.node.name)[:60]
    board = strategy.own_board(name)
    try:
        yield board
    finally:
        board.stop()


@pytest.fixture
def controller(ready_board, figures):
    """The bed's controller, with the display on the operation page as the
    bed starts it (a story before may have left a menu open), answering
    steadily: the first operation message after boot makes the operation
    page's cards, which the board's software renderer first draws in seconds,
    a stall no story of the running display should be judged by. That stall
    is a figure of its own."""
    controller = ready_board.controller
    controller.send(operation_message())
    controller.expect(OPERATION_KEEP_ALIVE, timeout=10)
    largest = controller.settle(operation_message())
    figures.setdefault("the controller's first operation page: largest gap in the display's "
                       "frames (ms)", round(largest * 1000))
    controller.drain()
    return controller


def give_to_display(board, *paths):
    """Files a story put on the card as root become the display's, as the
    board's next boot would make them (tmpfiles.d): the display replaces a
    file only when it may write it."""
    board.run("chown", f"{DISPLAY_USER}:{DISPLAY_USER}", *paths)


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
