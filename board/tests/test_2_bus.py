"""The display on the board's real SocketCAN interface: the host is the
bed's controller on the other end of can0."""

import collections
import statistics
import time

import pytest
from PIL import Image

from controller import (FROM_DISPLAY, LANGUAGE_GERMAN, LANGUAGE_MENU, OPERATION_KEEP_ALIVE,
                        TO_DISPLAY, menu_keep_alive, menu_message, operation_message,
                        variable_frame)


@pytest.mark.ci
def test_keep_alives_every_250_ms(controller, figures):
    controller.drain()
    # Long enough that a stall of the emulated guest on a busy host (seconds,
    # seen) leaves the period to be measured.
    frames = controller.collect(8.0)
    times = [t for t, identifier, data in frames
             if identifier == FROM_DISPLAY and data == OPERATION_KEEP_ALIVE]
    assert len(times) >= 16, f"only {len(times)} keep-alives in 8 s: {frames[:5]}"
    gaps = [round((b - a) * 1000) for a, b in zip(times, times[1:])]
    median = statistics.median(gaps)
    figures["keep-alive gap, median and max (ms)"] = [median, max(gaps)]
    assert 200 <= median <= 300, gaps


@pytest.mark.ci
def test_a_menu_message_shows_its_page_and_is_answered(controller, ready_board, screenshots,
                                                       figures):
    controller.drain()
    # Level 3: the page is within the granted level, no PIN page comes first.
    controller.send(menu_message(LANGUAGE_MENU, level=3))
    figures["menu message to its keep-alive (s)"] = round(
        controller.expect(menu_keep_alive(LANGUAGE_MENU), timeout=5), 2)
    # The frame answers once the page is current; the screen follows with
    # the next frames of the emulated renderer.
    time.sleep(2)
    picture = Image.open(ready_board.screendump(screenshots / "board-bus-language-page.png"))
    assert len(picture.convert("RGB").getcolors(1 << 20)) > 200


@pytest.mark.ci
def test_a_touch_sends_its_controls_frame(controller, ready_board, figures):
    controller.send(menu_message(LANGUAGE_MENU, level=3))
    controller.expect(menu_keep_alive(LANGUAGE_MENU), timeout=5)
    time.sleep(2)  # the page on the screen with the renderer's next frames
    controller.drain()
    started = time.monotonic()
    ready_board.tap(319, 440)  # the German flag of the language page
    controller.expect(variable_frame(LANGUAGE_GERMAN), timeout=5)
    figures["touch to its frame (s)"] = round(time.monotonic() - started, 2)
    # Back to the operation page, for the tests after this one.
    controller.send(operation_message())
    controller.expect(OPERATION_KEEP_ALIVE, timeout=5)


# A bus at the shipped bit rate (500 kbit/s) carries about 3,800 eight-byte
# frames a second.
BUS_LIMIT = 3800


def flood_frames(with_operation_messages):
    """What a busy, partly broken bus carries: frames for other nodes, short
    frames, remote requests and frames to the display of a kind it does not
    know fill it; among them, while the operation page is wanted, the
    controller's own operation messages at four a second (the controller
    sends them at its own pace, whatever else the bus carries). None of the
    filling commands a page: a node that sent page messages of its own would
    be the controller, and the display follows whatever page it commands."""
    rest = [(0x123, bytes(range(8))), (TO_DISPLAY, b"\x05\x01"), (0x7FF, b""),
            (TO_DISPLAY, b"\xee" + bytes(range(7))), (0x010, b"\xff" * 8)]
    if not with_operation_messages:
        return rest
    return rest * (BUS_LIMIT // 4 // len(rest)) + [(TO_DISPLAY, operation_message())]


def keep_alive_times(frames):
    # Every frame of the display counts: each one restarts its keep-alive
    # period, so the keep-alive proper follows 250 ms after the last of them.
    return [t for t, identifier, _ in frames if identifier == FROM_DISPLAY]


def keep_alive_gaps(frames):
    """Milliseconds between the display's frames: what the controller's
    supervision of the link sees."""
    times = keep_alive_times(frames)
    return [round((b - a) * 1000) for a, b in zip(times, times[1:])]


def cpu_seconds(board):
    """CPU time so far of each command on the board (summed over processes of
    the same name), to tell where the board's time goes under a flood."""
    out = board.run("ps", "-e", "-o", "comm=,cputimes=")
    seconds = {}
    for line in out.splitlines():
        name, _, value = line.strip().rpartition(" ")
        if value.isdigit():
            seconds[name.strip()] = seconds.get(name.strip(), 0) + int(value)
    return seconds


class BusDump:
    """can0 as the board itself sees it (candump in the board), so that a delay
    is placed either in the bridge from the host or in the display."""
    UNIT = "board-busdump"
    LOG = "/run/busdump.log"

    def __init__(self, board):
        self.board = board
        board.run("systemd-run", f"--unit={self.UNIT}", "--collect",
                  f"--property=StandardOutput=file:{self.LOG}", "candump", "-L", "can0")

    def frames(self):
        """(board time, identifier, data) of every frame, either direction."""
        self.board.run("systemctl", "stop", self.UNIT, check=False)
        frames = []
        for line in self.board.read_file(self.LOG).decode(errors="replace").splitlines():
            parts = line.split()
            if len(parts) == 3 and "#" in parts[2]:
                identifier, _, data = parts[2].partition("#")
                frames.append((float(parts[0].strip("()")), int(identifier, 16),
                               bytes.fromhex(data) if data and data[0] != "R" else b""))
        return frames


def test_a_bus_at_its_limit_holds_back_neither_keep_alive_nor_answers(controller, ready_board,
                                                                       figures):
    dump = BusDump(ready_board)
    cpu_before = cpu_seconds(ready_board)
    # The operation page under a full bus, its own messages among the rest.
    flood = controller.flood(flood_frames(True), BUS_LIMIT, 8)
    time.sleep(1)  # the display well into the flood
    gaps = keep_alive_gaps(controller.collect(6.0))
    flood.join()
    sent = controller.flooded

    # A menu message amid a full bus of frames that change no page.
    flood = controller.flood(flood_frames(False), BUS_LIMIT, 8)
    time.sleep(1)
    controller.drain()
    controller.send(menu_message(LANGUAGE_MENU, level=3))
    try:
        answered = controller.expect(menu_keep_alive(LANGUAGE_MENU), timeout=10)
    except AssertionError:
        answered = None  # recorded, and failed at the end, after the board's own view
    gaps += keep_alive_gaps(controller.collect(4.0))
    flood.join()
    sent += controller.flooded
    controller.send(operation_message())
    controller.expect(OPERATION_KEEP_ALIVE, timeout=10)

    # The same on the board's side of the bridge.
    cpu_after = cpu_seconds(ready_board)
    on_board = dump.frames()
    figures["bus at its limit: CPU seconds on the board, by command"] = {
        name: cpu_after[name] - cpu_before.get(name, 0) for name in cpu_after
        if cpu_after[name] - cpu_before.get(name, 0) > 0}
    figures["bus at its limit: frames on can0 from the controller"] = sum(
        1 for _, identifier, _ in on_board if identifier != FROM_DISPLAY)
    on_bus = keep_alive_gaps(on_board)
    figures["bus at its limit: keep-alive gap on can0, max (ms)"] = max(on_bus, default=None)
    figures["bus at its limit: the display's frames on can0, by first byte"] = {
        str(data[0]): n for data, n in collections.Counter(
            data[:1] for _, identifier, data in on_board if identifier == FROM_DISPLAY).items()
        if data}
    figures["bus at its limit: keep-alive gaps on can0 over 300 ms, at s into the flood"] = [
        [gap, round(t - on_board[0][0], 1)] for gap, t in zip(on_bus, keep_alive_times(on_board)[1:])
        if gap > 300]
    menu = menu_message(LANGUAGE_MENU, level=3)
    arrived = [t for t, identifier, data in on_board if identifier == TO_DISPLAY and data == menu]
    if arrived:
        answers = [t for t, identifier, data in on_board
                   if identifier == FROM_DISPLAY and data == menu_keep_alive(LANGUAGE_MENU)
                   and t >= arrived[0]]
        figures["bus at its limit: menu message on can0 after the flood began (s)"] = round(
            arrived[0] - on_board[0][0], 2)
        figures["bus at its limit: menu message answered on can0 in (s)"] = round(
            answers[0] - arrived[0], 2) if answers else None
    figures["bus at its limit: frames the controller sent in 16 s"] = sent
    figures["bus at its limit: keep-alive gap, max (ms)"] = max(gaps)
    figures["bus at its limit: menu message answered in (s)"] = (
        round(answered, 2) if answered is not None else "not within 10 s")
    # Judged on can0 itself: what the host sees adds the serial bridge and
    # the host's own writer of the flood, which no real bus has.
    assert len(on_bus) >= 40, on_bus
    assert max(on_bus) <= 500, on_bus
    assert answered is not None and answered <= 1.0
