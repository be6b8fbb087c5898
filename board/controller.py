"""The bed's controller on the virtual board's bus: python-can's SLCAN
interface on the emulator's console socket, which slcand in the guest turns
into can0. Frames are written here from the bed's side of the wire format,
apart from the display's own codec."""

import threading
import time

import can

TO_DISPLAY = 65
FROM_DISPLAY = 64

MSG_OPERATION = 2
MSG_MENU = 4
MSG_VARIABLE = 5

# Page and element numbers as the bed knows them.
OPERATION_PAGE = 0
MAIN_MENU = 3
LANGUAGE_MENU = 4
VIDEO_MENU = 5
LANGUAGE_GERMAN = 113
LANGUAGE_ENGLISH = 1


def checksum(data):
    return sum(data[:7]) & 0xFF


def display_frame(*first_seven):
    data = bytes(first_seven) + bytes(7 - len(first_seven))
    return data + bytes([checksum(data)])


OPERATION_KEEP_ALIVE = display_frame(MSG_OPERATION)


def menu_keep_alive(page, index=0):
    return display_frame(MSG_MENU, page, index)


def variable_frame(identifier, value=0):
    return display_frame(MSG_VARIABLE, identifier >> 8, identifier & 0xFF,
                         *value.to_bytes(4, "big"))


def menu_message(page, level=0, language=LANGUAGE_ENGLISH, pending=False):
    return bytes([MSG_MENU, page, 0, int(pending), level, 0, language, 0])


def operation_message(language=LANGUAGE_ENGLISH):
    return bytes([MSG_OPERATION, 0, 0, 0, 0, 0, language, 0])


class Controller:
    def __init__(self, port):
        self.port = port
        self.bus = None
        self.open()

    def open(self):
        # The console socket exists from the emulator's start; slcand
        # answers nothing, so there is nothing to wait for after opening.
        self.bus = can.Bus(interface="slcan", channel=f"socket://127.0.0.1:{self.port}",
                           sleep_after_open=0)

    def close(self):
        if self.bus:
            self.bus.shutdown()
            self.bus = None

    def send(self, data, arbitration_id=TO_DISPLAY):
        self.bus.send(can.Message(arbitration_id=arbitration_id, data=data,
                                  is_extended_id=False))

    def flood(self, frames, per_second, seconds):
        """Writes `frames` ((identifier, data) pairs, over and over) at a
        steady rate for a while, from a thread of its own; returns it, to be
        joined. SLCAN lines go out in batches every 10 ms, as a bus at that
        rate would deliver them."""
        lines = [(b"t%03X%d" % (identifier, len(data)) + data.hex().upper().encode() + b"\r")
                 for identifier, data in frames]
        port = self.bus.serialPortOrig

        def run():
            started = time.monotonic()
            sent = 0
            while (elapsed := time.monotonic() - started) < seconds:
                due = int(elapsed * per_second)
                if due > sent:
                    port.write(b"".join(lines[i % len(lines)] for i in range(sent, due)))
                    sent = due
                time.sleep(0.01)
            self.flooded = sent

        thread = threading.Thread(target=run, daemon=True)
        thread.start()
        return thread

    def drain(self):
        while self.bus.recv(0) is not None:
            pass

    def collect(self, seconds):
        """Every frame for a while, as (host time, identifier, data)."""
        frames = []
        deadline = time.monotonic() + seconds
        while (left := deadline - time.monotonic()) > 0:
            message = self.bus.recv(left)
            if message is not None:
                frames.append((time.monotonic(), message.arbitration_id, bytes(message.data)))
        return frames

    def page_shown(self, timeout=3):
        """(page, sub-page index) of the display's next menu keep-alive;
        None while it reports another screen. Frames that waited in the
        queue tell of an earlier screen: only one sent after the call counts."""
        self.drain()
        deadline = time.monotonic() + timeout
        while (left := deadline - time.monotonic()) > 0:
            message = self.bus.recv(left)
            if message is None or message.arbitration_id != FROM_DISPLAY:
                continue
            data = bytes(message.data)
            if data[0] == MSG_MENU:
                return data[1], data[2]
            if data[0] == MSG_OPERATION:
                return None
        return None

    def settle(self, data, timeout=60, steady=2.0, gap=0.4):
        """Sends `data` four times a second, as the controller repeats its page
        message, until the display's frames have come without a gap over
        `gap` seconds for `steady` seconds. Returns the largest gap in the
        display's frames meanwhile (seconds). A display just started makes
        and first draws the page the message commands, which on the emulated
        board's software renderer holds it for seconds once."""
        deadline = time.monotonic() + timeout
        last = None
        calm_since = None
        largest = 0.0
        while time.monotonic() < deadline:
            self.send(data)
            for t, identifier, _ in self.collect(0.25):
                if identifier != FROM_DISPLAY:
                    continue
                if last is not None:
                    largest = max(largest, t - last)
                    if t - last > gap:
                        calm_since = None
                if calm_since is None:
                    calm_since = t
                last = t
            if last is not None and time.monotonic() - last > gap:
                calm_since = None
            if calm_since is not None and last - calm_since >= steady:
                return largest
        raise AssertionError(f"the display's frames not steady within {timeout} s "
                             f"(largest gap {largest:.2f} s)")

    def expect(self, data, timeout, arbitration_id=FROM_DISPLAY):
        """Waits for one frame; returns the seconds it took."""
        started = time.monotonic()
        deadline = started + timeout
        seen = []
        while (left := deadline - time.monotonic()) > 0:
            message = self.bus.recv(left)
            if message is None:
                continue
            if message.arbitration_id == arbitration_id and bytes(message.data) == data:
                return time.monotonic() - started
            seen.append(bytes(message.data).hex())
        raise AssertionError(f"no frame {data.hex()} within {timeout} s; last seen {seen[-5:]}")
