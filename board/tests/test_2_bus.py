"""The display on the board's real SocketCAN interface: the host is the
bed's controller on the other end of can0."""

import statistics
import time

import pytest
from PIL import Image

from controller import (FROM_DISPLAY, LANGUAGE_GERMAN, LANGUAGE_MENU, OPERATION_KEEP_ALIVE,
                        menu_keep_alive, menu_message, operation_message, variable_frame)

pytestmark = pytest.mark.ci


def test_keep_alives_every_250_ms(controller, figures):
    controller.drain()
    frames = controller.collect(4.0)
    times = [t for t, identifier, data in frames
             if identifier == FROM_DISPLAY and data == OPERATION_KEEP_ALIVE]
    assert len(times) >= 10, f"only {len(times)} keep-alives in 4 s: {frames[:5]}"
    gaps = [round((b - a) * 1000) for a, b in zip(times, times[1:])]
    median = statistics.median(gaps)
    figures["keep-alive gap, median and max (ms)"] = [median, max(gaps)]
    assert 200 <= median <= 300, gaps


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
