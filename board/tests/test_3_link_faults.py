"""Link faults on a real kernel: the interface taken down and brought back,
removed and created again (a new interface index), and a long outage during
which the controller says nothing. In each the display must come back by
itself, with one notification, because the controller waits for it."""

import time

import pytest

from conftest import DISPLAY
from controller import FROM_DISPLAY, OPERATION_KEEP_ALIVE

# The link's reports of the bus, as the journal has them.
LINK_LINES = ("ReadError", "WriteError", "ConnectionError", "UnknownError", "link lost",
              "Error ", "connected to", "frames get out", "opening the device again")


def link_lines(board, since):
    return [line for line in board.journal(DISPLAY, since).splitlines()
            if any(k in line for k in LINK_LINES)]


def notifications(lines):
    """Notifications the user saw: the link logs each one as it tells it
    (the attempts after it are "still no link")."""
    return [line for line in lines if line.startswith("display.can: Error ")]


def keep_alive_after(controller, timeout):
    controller.drain()
    return controller.expect(OPERATION_KEEP_ALIVE, timeout)


def has_can0(board):
    return board.agent.run(["test", "-e", "/sys/class/net/can0"])[0] == 0


def interface_index(board):
    return int(board.run("cat", "/sys/class/net/can0/ifindex"))


@pytest.mark.parametrize("outage", [pytest.param(5, marks=pytest.mark.ci), 20])
def test_interface_down_and_up(controller, ready_board, figures, outage):
    board = ready_board
    keep_alive_after(controller, 5)
    since = board.now()
    board.run("ip", "link", "set", "can0", "down")
    time.sleep(outage)
    board.run("ip", "link", "set", "can0", "up")
    back = keep_alive_after(controller, 6)
    lines = link_lines(board, since)
    figures[f"can0 down {outage} s: up to first keep-alive (s)"] = round(back, 2)
    figures[f"can0 down {outage} s: what the link logged"] = sorted(set(lines))
    assert len(notifications(lines)) == 1, lines
    # Steady again: keep-alives at their pace.
    frames = controller.collect(2.0)
    assert sum(1 for _, i, d in frames if i == FROM_DISPLAY and d == OPERATION_KEEP_ALIVE) >= 5


def test_interface_removed_and_created_again(controller, ready_board, figures):
    board = ready_board
    keep_alive_after(controller, 5)
    before = interface_index(board)
    since = board.now()
    board.run("systemctl", "stop", "board-slcan.service")
    board.wait_until(lambda: not has_can0(board), 10, what="can0 to go away")
    time.sleep(5)
    board.run("systemctl", "start", "board-slcan.service")
    board.wait_until(lambda: has_can0(board), 10, what="can0 to come back")
    came_back = time.monotonic()
    assert interface_index(board) != before
    keep_alive_after(controller, 8)
    back = time.monotonic() - came_back
    lines = link_lines(board, since)
    figures["can0 removed 5 s: interface back to first keep-alive (s)"] = round(back, 2)
    figures["can0 removed 5 s: what the link logged"] = sorted(set(lines))
    assert len(notifications(lines)) == 1, lines
    assert back <= 6
