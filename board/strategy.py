"""Named states of the virtual board and the strategy that brings a board
into the one a story asks for, booting a fresh copy of the image only when
the running board cannot be brought there.

- "ready": the display READY on slot A as shipped (no drop-in), the slot
  marked good, no stick plugged; the state most stories start from and
  leave behind.
- own boards: a story that changes the slots, cuts the power or restarts
  the board gets a fresh board of its own; the shared one is powered off
  meanwhile (two emulators would halve each other's speed) and booted
  fresh when a story next asks for "ready".
"""

import time

from virtboard import Board, BoardError

DISPLAY = "brevanto-display.service"
MARK_GOOD = "brevanto-display-mark-good.service"


def is_ready(board):
    """READY=1 reached systemd: a Type=notify unit is "active" only then."""
    return board.unit_property(DISPLAY, "ActiveState") == "active"


def marked_good(board):
    """The mark-good check has run and marked the booted slot good."""
    return (board.unit_property(MARK_GOOD, "Result") == "success"
            and board.unit_property(MARK_GOOD, "ExecMainExitTimestampMonotonic") != "0"
            and board.unit_property(MARK_GOOD, "ExecMainStatus") == "0")


def booted_slot(board):
    command_line = board.run("cat", "/proc/cmdline")
    return "B" if "rauc.slot=B" in command_line else "A" if "rauc.slot=A" in command_line else "?"


class BoardStrategy:
    def __init__(self, image, workdir, figures):
        self.image = image
        self.workdir = workdir
        self.figures = figures
        self.shared = None
        self.current = None  # the board a failing story's screen is taken from
        self.boots = 0

    def _boot(self, name, then=None):
        """A board booted fresh, brought on by `then` (a step that raises when
        the board does not get there). A board that fails on the way is
        powered off: left running, it would take the machine's cores from
        every story after it."""
        board = Board(self.image, self.workdir, name)
        board.start()
        self.current = board
        self.boots += 1
        try:
            self.figures.setdefault("power-on to guest agent (s)",
                                    round(board.wait_for_agent(), 1))
            return then(board) if then else board
        except BaseException:
            board.stop()
            raise

    def wait_ready(self, board, what="READY"):
        board.wait_until(lambda: is_ready(board), 300, what=f"{DISPLAY} to be active ({what})")
        self.figures.setdefault("power-on to READY (s)",
                                round(time.monotonic() - board.started_at, 1))
        board.wait_until(lambda: marked_good(board), 300, interval=2,
                         what="the booted slot to be marked good")
        self.figures.setdefault("power-on to slot marked good (s)",
                                round(time.monotonic() - board.started_at, 1))
        return board

    def _in_ready_state(self, board):
        if not board.is_running() or not board.agent:
            return False
        try:
            return (is_ready(board) and booted_slot(board) == "A"
                    and board.unit_property(DISPLAY, "DropInPaths") == ""
                    and not board.plugged
                    and marked_good(board))
        except (BoardError, OSError):
            return False

    def ready(self):
        """The shared board in "ready"; booted fresh if it is not there."""
        if self.shared and self._in_ready_state(self.shared):
            self.current = self.shared
            return self.shared
        if self.shared:
            self.shared.stop()
            self.shared = None
        self.shared = self._boot("shared", self.wait_ready)
        return self.shared

    def own_board(self, name):
        """A fresh board of a story's own, in "ready" on slot A; the caller
        stops it."""
        if self.shared:
            self.shared.stop()
            self.shared = None
        return self._boot(name, self.wait_ready)

    def close(self):
        for board in (self.shared, self.current):
            if board:
                board.stop()
