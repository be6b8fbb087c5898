"""The virtual board on a bench, for a person: a copy of the board image
booted with its screen on a VNC server at 127.0.0.1, the pointer through the
machine's USB tablet, the serial console into a file (or the terminal), and
the bed simulator (build/bed-simulator) as the controller on the board's
can0, so the display shows the operation screen and its menus answer as on
the desk. scripts/board is the way in; `scripts/board --help` tells it all.

The bus: the board's can0 is SLCAN over an emulator console on a TCP port
(virtboard.Board); the simulator speaks Qt's virtualcan, a line protocol on
TCP ("can0:65#flags#hexdata" up, "65#flags#hexdata" down). CanRelay is the
virtualcan server the simulator (and any other virtualcan client) connects
to, and the SLCAN adapter on the board's console.

Commands come from this terminal, where every line that is not one of the
board's goes to the simulator, or from another one through a Unix socket
(`scripts/board ctl COMMAND`, `scripts/board shell`)."""

import argparse
import datetime
import json
import os
import queue
import re
import select
import shlex
import signal
import socket
import subprocess
import sys
import threading
import time
from pathlib import Path

BOARD = Path(__file__).resolve().parent
ROOT = BOARD.parent
sys.path.insert(0, str(BOARD))

from sticks import FILESYSTEMS, LABEL_LENGTH, fat_stick, stick_from_folder  # noqa: E402
from virtboard import Board, BoardError, GuestAgent  # noqa: E402

OUT = Path(os.environ.get("BOARD_DIR", ROOT / "build-board"))
DISPLAY_UNIT = "brevanto-display.service"
SIMULATOR = ROOT / "build" / "bed-simulator"
# The update prompt's button (a 640 x 400 panel in the middle of the screen).
UPDATE_BUTTON = (810, 540)


def run_dir(name):
    return OUT / "runs" / name


def control_socket(name):
    # Beside the board's folder, which a fresh start empties.
    return OUT / "runs" / f"{name}.sock"


# --- output -------------------------------------------------------------------

_print_lock = threading.Lock()
# While the serial console has the terminal, it is raw: a line ends in \r\n.
_raw_terminal = False


def say(text):
    with _print_lock:
        text = text if text.endswith("\n") else text + "\n"
        if _raw_terminal:
            text = text.replace("\r\n", "\n").replace("\n", "\r\n")
        sys.stdout.write(text)
        sys.stdout.flush()


# --- the bus ------------------------------------------------------------------

class CanRelay:
    """Qt's virtualcan server on one side, an SLCAN adapter on the board's
    console on the other. Frames from a virtualcan client go to the board
    and to the other clients of the channel, as Qt's own server does; frames
    from the board go to every client. While the board is off (or not yet
    listening) its side is retried every half second and frames for it are
    dropped, as a bus with nobody on it would lose them: the board counts as
    listening from slcand's "O" (open) on, until its "C" (close), a reset or
    the end of the connection. (Frames written while nobody reads the
    console would wait in the emulator and reach the display as a burst of
    old messages.)"""

    def __init__(self, board_port):
        self.board_port = board_port  # a callable: the console's port, or None
        self.server = socket.socket()
        self.server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.server.bind(("127.0.0.1", 0))
        self.server.listen()
        self.port = self.server.getsockname()[1]
        self.clients = {}  # socket -> {"buffer": bytes, "channels": set}
        self.board = None
        self.board_buffer = b""
        self.listening = False
        self.to_board = self.from_board = self.dropped = 0
        self.first_from_board = None  # time.monotonic() of the board's first frame
        self.stopping = False
        self.thread = threading.Thread(target=self._loop, name="can-relay", daemon=True)
        self.thread.start()

    @property
    def interface(self):
        return f"tcp://127.0.0.1:{self.port}/can0"

    def stop(self):
        self.stopping = True
        self.thread.join(2)
        for s in [self.server, self.board, *self.clients]:
            if s:
                s.close()

    def board_connected(self):
        return self.board is not None and self.listening

    # SLCAN: t<id:3><len><data>\r, T<id:8><len><data>\r, r/R without data.
    @staticmethod
    def slcan(frame_id, flags, data):
        extended, remote = "X" in flags, "R" in flags
        letter = ("R" if extended else "r") if remote else ("T" if extended else "t")
        text = f"{letter}{frame_id:08X}" if extended else f"{letter}{frame_id:03X}"
        text += str(len(data))
        if not remote:
            text += data.hex().upper()
        return (text + "\r").encode()

    @staticmethod
    def from_slcan(line):
        """(id, flags, data) of an SLCAN frame line; None for anything else
        (slcand's set-up commands, acknowledgements)."""
        if not line or line[0] not in "tTrR":
            return None
        extended = line[0] in "TR"
        width = 8 if extended else 3
        try:
            frame_id = int(line[1:1 + width], 16)
            length = int(line[1 + width])
            data = b"" if line[0] in "rR" else bytes.fromhex(line[2 + width:2 + width + 2 * length])
        except (ValueError, IndexError):
            return None
        flags = ("X" if extended else "") + ("R" if line[0] in "rR" else "")
        return frame_id, flags, data

    def _send(self, sock, payload):
        try:
            sock.send(payload)  # non-blocking: a full buffer drops the frame
            return True
        except BlockingIOError:
            self.dropped += 1
            return True
        except OSError:
            return False

    def _connect_board(self):
        port = self.board_port()
        if not port:
            return
        try:
            sock = socket.create_connection(("127.0.0.1", port), timeout=0.5)
        except OSError:
            return
        sock.setblocking(False)
        self.board, self.board_buffer, self.listening = sock, b"", False

    def _drop_board(self):
        if self.board:
            self.board.close()
        self.board, self.listening = None, False

    def board_restarts(self):
        """The guest restarts: its slcand is gone until it opens again."""
        self.listening = False

    def _from_client(self, sock):
        try:
            chunk = sock.recv(65536)
        except OSError:
            chunk = b""
        if not chunk:
            self.clients.pop(sock, None)
            sock.close()
            return
        state = self.clients[sock]
        state["buffer"] += chunk
        while b"\n" in state["buffer"]:
            line, state["buffer"] = state["buffer"].split(b"\n", 1)
            text = line.decode(errors="replace").strip()
            if text.startswith("connect:"):
                state["channels"].add(text[len("connect:"):])
            elif text.startswith("disconnect:"):
                state["channels"].discard(text[len("disconnect:"):])
            elif ":" in text and text.count("#") == 2:
                channel, frame = text.split(":", 1)
                frame_id, flags, data = frame.split("#")
                for other, other_state in list(self.clients.items()):
                    if other is not sock and channel in other_state["channels"]:
                        self._send(other, (frame + "\n").encode())
                if channel == "can0" and self.board and self.listening:
                    self.to_board += 1
                    if not self._send(self.board, self.slcan(int(frame_id), flags,
                                                              bytes.fromhex(data))):
                        self._drop_board()
                elif channel == "can0":
                    self.dropped += 1

    def _from_board(self):
        try:
            chunk = self.board.recv(65536)
        except BlockingIOError:
            return
        except OSError:
            chunk = b""
        if not chunk:
            self._drop_board()
            return
        self.board_buffer += chunk
        while b"\r" in self.board_buffer:
            line, self.board_buffer = self.board_buffer.split(b"\r", 1)
            text = line.decode(errors="replace").strip("\n\a")
            frame = self.from_slcan(text)
            if frame is None:
                if text in ("O", "C"):
                    self.listening = text == "O"
                continue
            frame_id, flags, data = frame
            self.listening = True  # frames come from an open can0
            self.from_board += 1
            if self.first_from_board is None:
                self.first_from_board = time.monotonic()
            for client, state in list(self.clients.items()):
                if "can0" in state["channels"]:
                    self._send(client, f"{frame_id}#{flags}#{data.hex()}\n".encode())

    def _loop(self):
        while not self.stopping:
            if self.board is None:
                self._connect_board()
            sockets = [self.server, *self.clients] + ([self.board] if self.board else [])
            try:
                readable, _, _ = select.select(sockets, [], [], 0.5)
            except (OSError, ValueError):
                continue
            for sock in readable:
                if sock is self.server:
                    client, _ = self.server.accept()
                    client.setblocking(False)
                    self.clients[client] = {"buffer": b"", "channels": set()}
                elif sock is self.board:
                    self._from_board()
                elif sock in self.clients:
                    self._from_client(sock)


# --- the simulator ------------------------------------------------------------

class Simulator:
    """build/bed-simulator on the relay's virtualcan bus; what it prints goes
    to the terminal (or a log) and to whoever listens for a while."""

    def __init__(self, interface, log, output_log=None):
        environment = dict(os.environ)
        # The simulator tries to start a virtualcan server on the relay's
        # port first and says it could not; that is as intended.
        environment.setdefault("QT_LOGGING_RULES", "qt.canbus.plugins.virtualcan.info=false")
        self.process = subprocess.Popen(
            [str(SIMULATOR), "--plugin", "virtualcan", "--interface", interface, "--log", str(log)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
            bufsize=1, env=environment)
        self.output_log = open(output_log, "a") if output_log else None
        self.listeners = []
        self.lock = threading.Lock()
        threading.Thread(target=self._read, name="simulator-output", daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            line = line.rstrip("\n")
            if self.output_log:
                self.output_log.write(line + "\n")
                self.output_log.flush()
            else:
                say(line)
            with self.lock:
                for listener in self.listeners:
                    listener.append(line)
        say("board: the bed simulator has ended")

    def command(self, line, collect=0.0):
        """Hands a console line to the simulator; with collect, returns what
        it printed in that many seconds."""
        lines = []
        with self.lock:
            self.listeners.append(lines)
        try:
            self.process.stdin.write(line + "\n")
            self.process.stdin.flush()
            time.sleep(collect)
        finally:
            with self.lock:
                self.listeners.remove(lines)
        return lines

    def stop(self):
        if self.process.poll() is None:
            try:
                self.process.stdin.write("quit\n")
                self.process.stdin.flush()
                self.process.wait(5)
            except (OSError, subprocess.TimeoutExpired):
                self.process.kill()
                self.process.wait()


# --- the bench ----------------------------------------------------------------

HELP = """\
The board's commands (any other line goes to the bed simulator; its own
"help" follows this list):
  stick FOLDER [--fs fat32|exfat|ext4] [--label LABEL]
                       a stick holding a copy of FOLDER, plugged into the board
                       (FAT32 unless told; empty folders such as
                       brevanto/service/ come along)
  pull [NAME]          pulls a stick (the last one plugged unless named)
  bundle FILE|VERSION  a stick with the update bundle in brevanto/update/,
                       plugged; VERSION (digits) builds one with board/bundle
                       first. Tap "Update" on the screen (or: tap 810 540)
  power off|on|cycle   cuts the power (the emulator ends, the guest is not
                       asked) / switches on again with the same disk; sticks
                       stay in their ports
  reset                the reset button: the machine restarts at once
  sh COMMAND           runs COMMAND in the guest through the guest agent
                       (/bin/sh -c), prints its output and exit status
  shell                a command loop in the guest ("exit" leaves it)
  screenshot [FILE]    the screen as PNG (default: in screenshots/ of the run)
  tap X Y [SECONDS]    a touch at pixel X, Y (1280 x 800), held for SECONDS
                       (the logo at 120 30 held 3 s asks for the service-code
                       page)
  board                the board's state: power, screen, bus, display, sticks
  quit                 switches the board off and ends (Ctrl-D or Ctrl-C too)"""


class Bench:
    def __init__(self, image, name, vnc, console, memory_mb, resume, started):
        self.image = Path(image)
        self.name = name
        self.dir = run_dir(name)
        self.console = console
        self.resume = resume
        self.started = started  # the command's own start (time.time())
        self.vnc = vnc if vnc is not None else free_vnc_display()
        self.board = Board(self.image, OUT / "runs", name, memory_mb=memory_mb)
        self.qmp_lock = threading.RLock()
        self.agent_lock = threading.RLock()
        self.sticks = {}  # name -> (image, description), in plugging order
        self.stick_count = 0
        self.powered = False
        self.power_on_at = None
        self.ready_at = None
        self.generation = 0  # counts power-ons and resets: a watcher of an old one stops
        self.jobs = queue.Queue()
        self.stopping = False
        self.relay = None
        self.simulator = None

    # --- start and end ----------------------------------------------------

    def start(self):
        if self.resume and not self.board.disk.exists():
            raise BoardError(f"no disk of an earlier run at {self.board.disk}")
        self.relay = CanRelay(lambda: self.board.can_port if self.powered else None)
        self.power_on(fresh=not self.resume)
        stamp = datetime.datetime.now().strftime("%Y-%m-%d_%H%M%S")
        self.simulator = Simulator(self.relay.interface, self.dir / f"candump-{stamp}.log",
                                   self.dir / "simulator.log" if self.console else None)
        threading.Thread(target=self._work, name="board-commands", daemon=True).start()
        threading.Thread(target=self._serve_control, name="board-control", daemon=True).start()
        say(f"board: screen on VNC at 127.0.0.1:{5900 + self.vnc} (display :{self.vnc}), "
            f"e.g. vncviewer 127.0.0.1:{self.vnc}; the pointer touches")
        if self.console:
            say("board: this terminal is the board's serial console (log in as root, no "
                f"password; also in {self.board.serial_log}); Ctrl-C goes to the board. The "
                f"simulator's output is in {self.dir}/simulator.log")
        else:
            say(f"board: serial console in {self.board.serial_log}")
        say(f"board: bus log {self.dir}/candump-{stamp}.log")
        say(f"board: the bed simulator plays the controller on the board's can0 "
            f"(virtualcan {self.relay.interface} for other tools)")
        other = f"scripts/board{self._name_option()} ctl COMMAND (help lists them), " \
                f"scripts/board{self._name_option()} shell; ctl quit ends the board"
        say(f"board: commands from another terminal: {other}" if self.console else
            f"board: type help for the commands; from another terminal: {other}")

    def _name_option(self):
        return "" if self.name == "bench" else f" --name {self.name}"

    def stop(self):
        self.stopping = True
        if self.simulator:
            self.simulator.stop()
        self.power_off(quiet=True)
        if self.relay:
            self.relay.stop()
        control_socket(self.name).unlink(missing_ok=True)

    # --- power ------------------------------------------------------------

    def power_on(self, fresh=False):
        if self.powered:
            return "the board is on"
        with self.qmp_lock, self.agent_lock:
            self.board.start(fresh=fresh, display=f"vnc=127.0.0.1:{self.vnc}",
                             console=self.console)
            self.powered = True
            self.power_on_at = time.monotonic()
            self.ready_at = None
            self.generation += 1
            # Sticks stay in their ports through a power cut.
            for name, (image, _) in self.sticks.items():
                self.board.plug_stick(image, name)
        (self.dir / "sticks").mkdir(exist_ok=True)
        (self.dir / "screenshots").mkdir(exist_ok=True)
        self._watch(self.generation)
        return f"power on ({'a fresh copy of' if fresh else 'the disk of'} {self.image.name})"

    def power_off(self, quiet=False):
        if not self.powered:
            return "the board is off"
        # No lock: killing the emulator ends whatever waits on its channels.
        self.generation += 1
        self.powered = False
        self.board.kill()
        restore_terminal()
        return "" if quiet else "power cut"

    def reset(self):
        self._require_power()
        with self.qmp_lock:
            self.board.qmp.execute("system_reset")
        self.relay.board_restarts()
        self.generation += 1
        self.ready_at = None
        self._watch(self.generation, after_reset=True)
        return "reset"

    def _require_power(self):
        if not self.powered:
            raise BoardError("the board is off (power on)")

    def _watch(self, generation, after_reset=False):
        threading.Thread(target=self._watch_boot, args=(generation, after_reset),
                         name="boot-watch", daemon=True).start()

    def _watch_boot(self, generation, after_reset):
        """Tells when the guest agent answers and when the display is READY
        (its unit active: the operation screen is up), and notices a board
        that restarts itself (an update, the start limit) or switches itself
        off."""
        began = time.monotonic()
        since = "the reset" if after_reset else "power-on"
        process = self.board.process

        def alive():
            return generation == self.generation and not self.stopping and process.poll() is None

        try:
            with self.qmp_lock:
                # The restart that started this watch is counted already.
                restarts = self.board.resets()
            with self.agent_lock:
                if self.board.agent:
                    self.board.agent.close()
                    self.board.agent = None
        except (BoardError, OSError):
            return
        # Not under the lock: the wait ends with this power-on or reset.
        agent = open_agent(self.board.dir / "qga.sock", alive)
        with self.agent_lock:
            if agent and alive():
                self.board.agent = agent
                say(f"board: guest agent answers, {time.monotonic() - began:.1f} s after {since}")
            elif agent:
                agent.close()
        ready = False
        while generation == self.generation and not self.stopping:
            if process.poll() is not None:
                self.powered = False
                self.generation += 1
                restore_terminal()
                say("board: the board has switched itself off (power on starts it again)")
                return
            try:
                with self.qmp_lock:
                    count = self.board.resets() if generation == self.generation else restarts
            except (BoardError, OSError):
                count = restarts
            if count > restarts and generation == self.generation:
                self.relay.board_restarts()
                say("board: the board restarts")
                self.generation += 1
                self.ready_at = None
                self._watch(self.generation, after_reset=True)
                return
            if not ready and self.board.agent:
                try:
                    ready = self._unit_state() == "active"
                except (BoardError, OSError):
                    ready = False
                if ready and generation == self.generation:
                    self.ready_at = time.monotonic()
                    line = (f"board: display READY (operation screen up) "
                            f"{self.ready_at - began:.1f} s after {since}")
                    if self.started and generation == 1:
                        line += f", {time.time() - self.started:.1f} s after the command"
                    say(line)
            time.sleep(1 if not ready else 2)

    def _unit_state(self):
        with self.agent_lock:
            if not self.board.agent:
                return None
            return self.board.unit_property(DISPLAY_UNIT, "ActiveState")

    # --- sticks -----------------------------------------------------------

    def plug(self, image, description):
        self._require_power()
        self.stick_count += 1
        name = f"stick{self.stick_count}"
        with self.qmp_lock:
            self.board.plug_stick(image, name)
        self.sticks[name] = (Path(image), description)
        return f"plugged {name}: {description}"

    def stick(self, args):
        parser = ArgumentParser(prog="stick")
        parser.add_argument("folder", type=Path)
        parser.add_argument("--fs", choices=FILESYSTEMS, default="fat32")
        parser.add_argument("--label")
        options = parser.parse_args(args)
        folder = options.folder.expanduser()
        if not folder.is_dir():
            raise BoardError(f"no folder {folder}")
        self._require_power()
        label = options.label or re.sub(r"[^A-Za-z0-9_-]", "", folder.resolve().name) or "STICK"
        image = self.dir / "sticks" / f"{self.stick_count + 1}-{options.fs}.img"
        stick_from_folder(image, label, folder, options.fs)
        label = label[:LABEL_LENGTH[options.fs]].upper() if options.fs == "fat32" else \
            label[:LABEL_LENGTH[options.fs]]
        size = image.stat().st_size >> 20
        return self.plug(image, f"{options.fs} '{label}', {size} MiB, a copy of {folder}")

    def pull(self, args):
        if not self.sticks:
            return "no stick is plugged"
        name = args[0] if args else list(self.sticks)[-1]
        if name not in self.sticks:
            raise BoardError(f"no stick {name}: plugged are {', '.join(self.sticks)}")
        if self.powered:
            with self.qmp_lock:
                self.board.pull_stick(name)
        del self.sticks[name]
        return f"pulled {name}"

    def bundle(self, args, out):
        if len(args) != 1:
            raise BoardError("bundle FILE|VERSION")
        self._require_power()
        if re.fullmatch(r"\d+", args[0]):
            out(f"building the bundle {args[0]} with board/bundle (minutes)...")
            result = subprocess.run([str(BOARD / "bundle"), args[0]], stdout=subprocess.PIPE,
                                    text=True)
            if result.returncode != 0:
                raise BoardError(f"board/bundle {args[0]} failed ({result.returncode})")
            bundle, version = Path(result.stdout.strip().splitlines()[-1]), args[0]
        else:
            bundle = Path(args[0]).expanduser()
            if not bundle.is_file():
                raise BoardError(f"no bundle {bundle}")
            version = bundle_version(bundle)
        image = self.dir / "sticks" / f"{self.stick_count + 1}-update.img"
        fat_stick(image, "UPDATE", {f"brevanto/update/rauc_{version}.b": bundle})
        line = self.plug(image, f"fat32 'UPDATE' with brevanto/update/rauc_{version}.b")
        return (line + f"\nthe display offers the update once it has the stick: tap Update "
                f"(or: tap {UPDATE_BUTTON[0]} {UPDATE_BUTTON[1]})")

    # --- the guest, the screen --------------------------------------------

    def sh(self, command, timeout=600):
        return self.sh_status(command, timeout)[0]

    def sh_status(self, command, timeout=600):
        """(output, exit status) of a command in the guest."""
        self._require_power()
        if not self.agent_lock.acquire(timeout=5):
            raise BoardError("the guest agent is busy (the board is still starting?)")
        try:
            if not self.board.agent:
                raise BoardError("the guest agent does not answer yet")
            code, out, err = self.board.agent.run(["/bin/sh", "-c", command], timeout=timeout)
        finally:
            self.agent_lock.release()
        text = out + err
        if code != 0:
            text += ("" if not text or text.endswith("\n") else "\n") + f"(exit status {code})"
        return text.rstrip("\n"), code

    def screenshot(self, args):
        self._require_power()
        stamp = datetime.datetime.now().strftime("%H%M%S")
        path = Path(args[0]).expanduser() if args else self.dir / "screenshots" / f"screen-{stamp}.png"
        with self.qmp_lock:
            self.board.screendump(path.resolve())
        return str(path)

    def tap(self, args):
        self._require_power()
        x, y = int(args[0]), int(args[1])
        hold = float(args[2]) if len(args) > 2 else 0
        with self.qmp_lock:
            if hold:
                self.board.press(x, y)
                time.sleep(hold)
                self.board.release()
            else:
                self.board.tap(x, y)
        return f"{'held' if hold else 'tapped'} {x}, {y}" + (f" for {hold:g} s" if hold else "")

    def state(self):
        lines = [f"power: {'on' if self.powered else 'off'}"
                 + (f" for {time.monotonic() - self.power_on_at:.0f} s" if self.powered else ""),
                 f"screen: VNC 127.0.0.1:{5900 + self.vnc} (display :{self.vnc})",
                 f"bus: can0 {'open' if self.relay.board_connected() else 'not open yet'}, "
                 f"{self.relay.to_board} frames to the board, {self.relay.from_board} from it"
                 + (f", {self.relay.dropped} dropped" if self.relay.dropped else ""),
                 f"virtualcan for other tools: {self.relay.interface}"]
        state = None
        if self.powered and self.agent_lock.acquire(timeout=1):
            try:
                state = self._unit_state()
            except (BoardError, OSError):
                pass
            finally:
                self.agent_lock.release()
        lines.append(f"display: {state or 'unknown (no guest agent yet)'}"
                     + (", READY" if self.ready_at else ""))
        lines.append("sticks: " + (", ".join(f"{n} ({d})" for n, (_, d) in self.sticks.items())
                                   or "none"))
        lines.append(f"serial console: {self.board.serial_log}")
        return "\n".join(lines)

    # --- commands ---------------------------------------------------------

    BOARD_COMMANDS = {"stick", "pull", "bundle", "power", "reset", "sh", "shell", "screenshot",
                      "tap", "board", "quit", "help"}

    def execute(self, line, out, on_terminal=False):
        """Runs one command line; out takes what it has to say. on_terminal:
        the line came from the terminal, where the simulator's answers show
        by themselves (unless --console sent them to a file). Returns the
        exit status for the control socket."""
        words = line.split(None, 1)
        if not words:
            return 0
        command, rest = words[0], words[1] if len(words) > 1 else ""
        simulator_shows = on_terminal and not self.console
        if command not in self.BOARD_COMMANDS:
            for reply in self.simulator.command(line, collect=0 if simulator_shows else 0.5):
                out(reply)
            return 0
        try:
            if command == "help":
                out(HELP)
                for reply in self.simulator.command("help", collect=0 if simulator_shows else 0.5):
                    out(reply)
            elif command == "sh":
                text, code = self.sh_status(rest)
                out(text)
                # A script's scripts/board ctl sh ... gets the guest's status.
                return code if 0 <= code < 256 else 1
            elif command == "quit":
                out("switching off")
                self.jobs.put(None)
            else:
                args = shlex.split(rest)
                result = {
                    "stick": lambda: self.stick(args),
                    "pull": lambda: self.pull(args),
                    "bundle": lambda: self.bundle(args, out),
                    "power": lambda: self.power(args),
                    "reset": self.reset,
                    "screenshot": lambda: self.screenshot(args),
                    "tap": lambda: self.tap(args),
                    "board": self.state,
                    "shell": lambda: "shell: from another terminal, scripts/board shell",
                }[command]()
                if result:
                    out(result)
            return 0
        except (BoardError, OSError, ValueError, IndexError, subprocess.CalledProcessError,
                UsageError) as error:
            out(f"{command}: {error}")
            return 1

    def power(self, args):
        what = args[0] if args else ""
        if what == "off":
            return self.power_off()
        if what == "on":
            return self.power_on()
        if what == "cycle":
            self.power_off()
            time.sleep(1)
            return self.power_on()
        raise BoardError("power off|on|cycle")

    def _work(self):
        """The terminal's board commands, one after another, beside the
        prompt: a stick or a bundle may take a while."""
        while True:
            line = self.jobs.get()
            if line is None:
                os.kill(os.getpid(), signal.SIGTERM)  # the main thread ends the bench
                return
            # A guest command's output as it is; the board's own lines marked.
            show = say if line.split()[0] == "sh" else (lambda text: say(prefixed(text)))
            self.execute(line, show, on_terminal=True)

    def submit(self, line):
        """A line typed on the terminal."""
        words = line.split(None, 1)
        if words and words[0] == "quit":
            self.jobs.put(None)
        elif words and words[0] in self.BOARD_COMMANDS and words[0] != "help":
            self.jobs.put(line)
        else:
            self.execute(line, say, on_terminal=True)

    def shell(self, read_line):
        """The terminal's guest shell: each line runs in the guest."""
        say('board: guest shell (through the guest agent; "exit" leaves it)')
        while True:
            line = read_line("guest# ")
            if line is None or line.strip() == "exit":
                return
            if line.strip():
                try:
                    say(self.sh(line))
                except (BoardError, OSError) as error:
                    say(f"sh: {error}")

    # --- the control socket -----------------------------------------------

    def _serve_control(self):
        path = control_socket(self.name)
        path.unlink(missing_ok=True)
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        server.bind(str(path))
        server.listen()
        while not self.stopping:
            connection, _ = server.accept()
            threading.Thread(target=self._control, args=(connection,), daemon=True).start()

    def _control(self, connection):
        with connection, connection.makefile("rw") as stream:
            try:
                argv = json.loads(stream.readline())
            except ValueError:
                return

            def out(text):
                stream.write(json.dumps({"out": text}) + "\n")
                stream.flush()

            if argv and argv[0] == "quit":
                out("switching off")
                stream.write(json.dumps({"status": 0}) + "\n")
                stream.flush()
                self.jobs.put(None)
                return
            # A command's words as the terminal would take them; sh runs its
            # words joined, as ssh does.
            line = " ".join(argv) if argv and argv[0] == "sh" else shlex.join(argv)
            status = self.execute(line, out)
            stream.write(json.dumps({"status": status}) + "\n")
            stream.flush()


_terminal_settings = None


def keep_terminal():
    """The terminal as it is, before the serial console makes it raw."""
    global _terminal_settings, _raw_terminal
    if sys.stdin.isatty():
        import termios
        _terminal_settings = termios.tcgetattr(sys.stdin.fileno())
    _raw_terminal = True


def restore_terminal():
    """An emulator killed (the power cut) leaves its terminal raw."""
    if _terminal_settings is not None:
        import termios
        termios.tcsetattr(sys.stdin.fileno(), termios.TCSADRAIN, _terminal_settings)


def prefixed(text):
    return "\n".join(line if line.startswith("board:") else f"board: {line}"
                     for line in text.splitlines()) if text else ""


class UsageError(Exception):
    pass


class ArgumentParser(argparse.ArgumentParser):
    """argparse for the console's commands: a mistake is an answer, not an exit."""

    def error(self, message):
        raise UsageError(message)

    def exit(self, status=0, message=None):
        raise UsageError(message or self.format_usage())


def open_agent(path, alive, attempt=15):
    """The guest agent once it answers; None when alive() turns false first."""
    while alive():
        try:
            return GuestAgent(path, attempt)
        except (BoardError, OSError):
            time.sleep(1)
    return None


def free_vnc_display():
    for display in range(1, 100):
        with socket.socket() as s:
            try:
                s.bind(("127.0.0.1", 5900 + display))
                return display
            except OSError:
                continue
    raise BoardError("no free VNC display between :1 and :99")


def bundle_version(bundle):
    """The version the display offers: the file's own rauc_<digits>.b, or
    the manifest's."""
    found = re.fullmatch(r"rauc_(\d+)\.b", bundle.name)
    if found:
        return found.group(1)
    info = subprocess.run(["rauc", "info", "--no-verify", "--output-format=json", str(bundle)],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        version = json.loads(info.stdout)["version"]
    except (ValueError, KeyError):
        raise BoardError(f"{bundle}: not rauc_<digits>.b, and rauc info cannot read it")
    if not re.fullmatch(r"\d+", str(version)):
        raise BoardError(f"{bundle}: its version {version} is not digits only")
    return version


# --- the command line ---------------------------------------------------------

def control(name, argv):
    """One command to a running bench; its output here, its status ours."""
    path = control_socket(name)
    try:
        connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        connection.connect(str(path))
    except OSError:
        print(f"board: no board is running{'' if name == 'bench' else ' as ' + name} "
              f"({path}): start one with scripts/board", file=sys.stderr)
        return 2
    status = 1
    with connection, connection.makefile("rw") as stream:
        stream.write(json.dumps(argv) + "\n")
        stream.flush()
        for line in stream:
            message = json.loads(line)
            if "out" in message and message["out"]:
                try:
                    print(message["out"], flush=True)
                except BrokenPipeError:  # scripts/board ctl ... | head
                    return status
            if "status" in message:
                status = message["status"]
    return status


def remote_shell(name):
    try:
        import readline  # noqa: F401  (line editing and history for input())
    except ImportError:
        pass
    print('guest shell through the guest agent ("exit" leaves it)')
    while True:
        try:
            line = input("guest# ")
        except EOFError:
            print()
            return 0
        if line.strip() == "exit":
            return 0
        if line.strip():
            if control(name, ["sh", line]) == 2:
                return 2


def main():
    parser = argparse.ArgumentParser(
        prog="scripts/board",
        formatter_class=argparse.RawDescriptionHelpFormatter,
        description=(
            "Boots a copy of the board image and leaves it running for a person:\n"
            "the screen on a VNC server at 127.0.0.1 (tap it with the pointer), the\n"
            "serial console into a file, the bed simulator as the controller on the\n"
            "board's can0. This terminal takes the board's commands and the\n"
            "simulator's (help lists both).\n\n"
            "  scripts/board [options]        start a board\n"
            "  scripts/board ctl COMMAND...   one command to the running board, from\n"
            "                                 another terminal or a script\n"
            "  scripts/board shell            a command loop in the running guest\n\n"
            + HELP),
        epilog=("The image: BOARD_IMAGE, else board/image builds it (root). Everything "
                "of a run is in build-board/runs/NAME/."))
    parser.add_argument("--console", action="store_true",
                        help="this terminal is the board's serial console (log in as root); "
                             "commands then come through scripts/board ctl, the simulator's "
                             "output goes to simulator.log of the run")
    parser.add_argument("--vnc", type=int, metavar="N",
                        help="VNC display N (port 5900+N); default: the first free from :1")
    parser.add_argument("--name", default="bench",
                        help="the run's name, for a second board beside the first")
    parser.add_argument("--memory", type=int, default=2048, metavar="MB")
    parser.add_argument("--resume", action="store_true",
                        help="boot the disk the last run of this name left, not a fresh copy")
    parser.add_argument("--image", help=argparse.SUPPRESS)
    parser.add_argument("command", nargs=argparse.REMAINDER, help=argparse.SUPPRESS)
    options = parser.parse_args()

    if options.command and options.command[0] == "ctl":
        if len(options.command) < 2:
            parser.error("ctl COMMAND...")
        return control(options.name, options.command[1:])
    if options.command and options.command[0] == "shell":
        return remote_shell(options.name)
    if options.command:
        parser.error(f"unknown command {options.command[0]} (ctl, shell)")

    image = options.image or os.environ.get("BOARD_IMAGE") or OUT / "board.img"
    if not Path(image).exists():
        parser.error(f"no board image at {image}")
    if not SIMULATOR.exists():
        parser.error(f"no {SIMULATOR}: scripts/build")
    if control_socket(options.name).exists():
        probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            probe.connect(str(control_socket(options.name)))
            parser.error(f"a board named {options.name} is running already "
                         f"(scripts/board ctl quit ends it; --name starts another)")
        except OSError:
            pass
        finally:
            probe.close()

    started = float(os.environ.get("BOARD_STARTED", time.time()))
    bench = Bench(image, options.name, options.vnc, options.console, options.memory,
                  options.resume, started)
    def end(*_):
        raise KeyboardInterrupt

    signal.signal(signal.SIGTERM, end)
    try:
        import readline  # noqa: F401
    except ImportError:
        pass
    try:
        if options.console:
            keep_terminal()
            bench.start()
            # The emulator reads the terminal; commands come through ctl.
            while True:
                time.sleep(3600)
        bench.start()

        def read_line(prompt=""):
            try:
                return input(prompt)
            except EOFError:
                return None

        while True:
            line = read_line()
            if line is None:
                if sys.stdin.isatty():
                    break  # Ctrl-D
                # Standard input closed (started in the background): keep
                # running until ctl quit or a signal.
                while True:
                    time.sleep(3600)
            if line.strip() == "shell":
                bench.shell(read_line)
                continue
            bench.submit(line)
    except KeyboardInterrupt:
        pass
    except BoardError as error:
        say(f"board: {error}")
        return 1
    finally:
        say("board: switching off")
        bench.stop()
        restore_terminal()
    return 0


if __name__ == "__main__":
    sys.exit(main())
