"""The virtual board: an emulated arm64 machine booted from a copy of the
board image, driven from the host only, one driver per channel:

- PowerDriver: the emulator's process and QMP (its JSON control protocol):
  power on, off, cut, and the resets the guest asked for;
- ShellDriver: commands and files inside the guest through the QEMU guest
  agent on a virtio serial port;
- ScreenDriver: screendumps, and the pointer through the USB tablet;
- StickDriver: USB sticks hot-plugged through QMP;
- the CAN bus: a virtio console that slcand in the guest turns into the
  SocketCAN interface can0; the host is the bed's controller on its other
  end (controller.Controller, python-can's SLCAN).

The serial console is written to a log file. There is no network device:
nothing reaches the guest but these channels. Board puts the drivers of one
board together; every channel goes with the emulator that it reaches.
"""

import base64
import json
import shutil
import socket
import subprocess
import time
from pathlib import Path

from controller import Controller

FIRMWARE_CODE = Path("/usr/share/AAVMF/AAVMF_CODE.fd")
FIRMWARE_VARS = Path("/usr/share/AAVMF/AAVMF_VARS.fd")

WIDTH, HEIGHT = 1280, 800
# QMP's absolute axes run from 0 to 0x7fff over the whole screen.
AXIS_MAX = 0x7FFF


class BoardError(RuntimeError):
    pass


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class JsonChannel:
    """A line-oriented JSON protocol on a Unix socket (QMP and the agent)."""

    def __init__(self, path, timeout):
        self.path = path
        deadline = time.monotonic() + timeout
        while True:
            try:
                self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                self.sock.connect(str(path))
                break
            except OSError:
                self.sock.close()
                if time.monotonic() > deadline:
                    raise BoardError(f"no socket at {path}")
                time.sleep(0.2)
        self.buffer = b""

    def send(self, message):
        self.sock.sendall(json.dumps(message).encode() + b"\n")

    def receive(self, timeout):
        self.sock.settimeout(timeout)
        while b"\n" not in self.buffer:
            chunk = self.sock.recv(65536)
            if not chunk:
                raise BoardError(f"{self.path} closed")
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        # The agent answers guest-sync-delimited after a 0xff byte.
        return json.loads(line.lstrip(b"\xff").decode())

    def close(self):
        self.sock.close()


class Qmp(JsonChannel):
    def __init__(self, path, timeout=30):
        super().__init__(path, timeout)
        self.events = []
        self.receive(timeout)  # greeting
        self.execute("qmp_capabilities")

    def execute(self, command, timeout=60, **arguments):
        message = {"execute": command}
        if arguments:
            message["arguments"] = arguments
        self.send(message)
        while True:
            reply = self.receive(timeout)
            if "event" in reply:
                self.events.append(reply)
                continue
            if "error" in reply:
                raise BoardError(f"QMP {command}: {reply['error']}")
            return reply.get("return")


class GuestAgent(JsonChannel):
    """Commands inside the guest through qemu-guest-agent's guest-exec."""

    def __init__(self, path, timeout):
        super().__init__(path, timeout)
        self.stale = False
        self.synchronise(timeout)

    def synchronise(self, timeout):
        # The agent starts late in the boot; until then the port swallows
        # what is written. Ask until an answer with our number comes back.
        deadline = time.monotonic() + timeout
        token = int(time.time()) % 100000
        while True:
            token += 1
            self.buffer = b""
            try:
                self.sock.sendall(b"\xff")
                self.send({"execute": "guest-sync-delimited", "arguments": {"id": token}})
                while True:
                    reply = self.receive(5)
                    if reply.get("return") == token:
                        return
            except (socket.timeout, json.JSONDecodeError):
                if time.monotonic() > deadline:
                    raise BoardError("guest agent did not answer")
        self.stale = False

    def call(self, command, timeout=30, **arguments):
        # The agent answers in order and names no call in its replies: after
        # a call that timed out, its late reply would be taken as the next
        # call's. A fresh sync first reads past whatever is still coming.
        if self.stale:
            self.synchronise(timeout)
        message = {"execute": command}
        if arguments:
            message["arguments"] = arguments
        self.send(message)
        try:
            reply = self.receive(timeout)
        except (socket.timeout, json.JSONDecodeError) as error:
            self.stale = True
            raise BoardError(f"guest agent {command}: no answer within {timeout} s") from error
        if "error" in reply:
            raise BoardError(f"guest agent {command}: {reply['error']}")
        return reply.get("return")

    def run(self, argv, timeout=60, stdin=None):
        arguments = {"path": argv[0], "arg": list(argv[1:]), "capture-output": True}
        if stdin is not None:
            arguments["input-data"] = base64.b64encode(stdin.encode()).decode()
        pid = self.call("guest-exec", **arguments)["pid"]
        deadline = time.monotonic() + timeout
        while True:
            status = self.call("guest-exec-status", pid=pid)
            if status.get("exited"):
                break
            if time.monotonic() > deadline:
                raise BoardError(f"{argv} still running after {timeout} s")
            time.sleep(0.1)

        def text(key):
            return base64.b64decode(status.get(key, "")).decode(errors="replace")

        code = status.get("exitcode", -status.get("signal", 0) or -1)
        return code, text("out-data"), text("err-data")


class PowerDriver:
    """The emulator: started on a copy-on-write copy of the image, stopped in
    order (QMP quit) or cut (killed). Every other channel depends on it."""

    def __init__(self, image, folder, memory_mb=2048, cpus=2):
        self.image = Path(image)
        self.dir = Path(folder)
        self.memory_mb = memory_mb
        self.cpus = cpus
        self.process = None
        self.qmp = None
        self.can_port = None
        self.started_at = None

    @property
    def disk(self):
        return self.dir / "disk.qcow2"

    @property
    def serial_log(self):
        return self.dir / "serial.log"

    def create_disk(self):
        """A fresh copy of the image: a qcow2 layer over the read-only base."""
        if self.dir.exists():
            shutil.rmtree(self.dir)
        self.dir.mkdir(parents=True)
        subprocess.run(["qemu-img", "create", "-q", "-f", "qcow2", "-F", "raw",
                        "-b", str(self.image.resolve()), str(self.disk)], check=True)
        shutil.copy(FIRMWARE_VARS, self.dir / "vars.fd")

    def on(self, fresh=True, display=None, console=False):
        """Powers the board on. display: QEMU's -display argument, e.g.
        "vnc=127.0.0.1:1" to show the screen to a person; none by default.
        console: the serial console on this process's terminal (raw, Ctrl-C
        included) as well as in the log, instead of the log only."""
        if fresh:
            self.create_disk()
        self.can_port = free_port()
        for leftover in ("qmp.sock", "qga.sock"):
            (self.dir / leftover).unlink(missing_ok=True)
        command = [
            "qemu-system-aarch64",
            "-M", "virt", "-cpu", "max,pauth-impdef=on",
            "-smp", str(self.cpus), "-m", str(self.memory_mb),
            "-display", display or "none", "-nodefaults", "-no-user-config",
            "-drive", f"if=pflash,format=raw,readonly=on,file={FIRMWARE_CODE}",
            "-drive", f"if=pflash,format=raw,file={self.dir / 'vars.fd'}",
            "-drive", f"if=none,id=disk,format=qcow2,file={self.disk}",
            "-device", "virtio-blk-pci,drive=disk",
            "-device", f"virtio-gpu-pci,xres={WIDTH},yres={HEIGHT}",
            "-device", "qemu-xhci,id=xhci",
            "-device", "usb-tablet,bus=xhci.0",
            "-device", "virtio-serial-pci,id=vser",
            "-chardev", f"socket,id=qga,path={self.dir / 'qga.sock'},server=on,wait=off",
            "-device", "virtserialport,bus=vser.0,chardev=qga,name=org.qemu.guest_agent.0",
            "-chardev", f"socket,id=slcan,host=127.0.0.1,port={self.can_port},server=on,wait=off",
            "-device", "virtconsole,bus=vser.0,chardev=slcan,name=slcan",
            "-chardev", f"socket,id=qmp,path={self.dir / 'qmp.sock'},server=on,wait=off",
            "-mon", "chardev=qmp,mode=control",
            *(["-chardev", f"stdio,id=console,signal=off,logfile={self.serial_log}",
                "-serial", "chardev:console"] if console else
              ["-serial", f"file:{self.serial_log}"]),
            "-nic", "none",
        ]
        self.started_at = time.monotonic()
        log = open(self.dir / "qemu.log", "ab")
        self.process = subprocess.Popen(command, stdin=None if console else subprocess.DEVNULL,
                                        stdout=None if console else log, stderr=log)
        self.qmp = Qmp(self.dir / "qmp.sock")

    def is_on(self):
        return self.process is not None and self.process.poll() is None

    def off(self):
        if self.is_on():
            try:
                self.qmp.execute("quit", timeout=5)
            except (BoardError, OSError):
                pass
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self._close()

    def cut(self):
        """The power cut: the emulator ends without the guest knowing."""
        if self.is_on():
            self.process.kill()
            self.process.wait()
        self._close()

    def _close(self):
        if self.qmp:
            self.qmp.close()
        self.qmp = None

    def resets(self):
        """Guest-initiated resets (reboots) seen on QMP so far."""
        self.qmp.execute("query-status")
        return sum(1 for event in self.qmp.events if event["event"] == "RESET")


class ShellDriver:
    """Commands and files inside the guest through the guest agent."""

    def __init__(self, socket_path):
        self.path = socket_path
        self.agent = None

    def connect(self, timeout=300):
        """Waits for the agent, which starts late in each boot."""
        self.close()
        self.agent = GuestAgent(self.path, timeout)

    def close(self):
        if self.agent:
            self.agent.close()
        self.agent = None

    def run(self, *argv, timeout=60, check=True, stdin=None):
        code, out, err = self.agent.run(argv, timeout=timeout, stdin=stdin)
        if check and code != 0:
            raise BoardError(f"{' '.join(argv)} exited {code}: {err or out}")
        return out

    def sh(self, script, timeout=60, check=True):
        return self.run("/bin/sh", "-c", script, timeout=timeout, check=check)

    def read_file(self, path, chunk=1 << 20):
        """A guest file's bytes, read through the agent (no shell, no copy)."""
        handle = self.agent.call("guest-file-open", path=str(path), mode="r")
        data = bytearray()
        try:
            while True:
                part = self.agent.call("guest-file-read", handle=handle, count=chunk)
                data += base64.b64decode(part["buf-b64"])
                if part.get("eof") or not part["count"]:
                    return bytes(data)
        finally:
            self.agent.call("guest-file-close", handle=handle)

    def write_file(self, path, data, chunk=1 << 20):
        """Writes bytes to a guest file through the agent."""
        handle = self.agent.call("guest-file-open", path=str(path), mode="w")
        try:
            for start in range(0, len(data), chunk):
                part = base64.b64encode(data[start:start + chunk]).decode()
                self.agent.call("guest-file-write", handle=handle, **{"buf-b64": part})
        finally:
            self.agent.call("guest-file-close", handle=handle)

    def unit_property(self, unit, prop):
        return self.run("systemctl", "show", "-P", prop, unit).strip()

    def now(self):
        """The guest's clock, as journalctl's --since takes it."""
        return "@" + self.run("date", "+%s.%N").strip()

    def journal(self, unit, since=None):
        argv = ["journalctl", "-o", "cat", "--no-pager", "-u", unit]
        if since:
            argv += ["--since", since]
        return self.run(*argv, check=False)


class ScreenDriver:
    """The screen through QMP screendumps, and the touch panel: the USB
    tablet, an absolute pointer."""

    def __init__(self, power):
        self.power = power

    def screendump(self, path):
        path = Path(path)
        path.parent.mkdir(parents=True, exist_ok=True)
        self.power.qmp.execute("screendump", filename=str(path), format="png")
        return path

    def _move(self, x, y):
        # Qt scales the tablet's axis by (pixels - 1) / AXIS_MAX and cuts the
        # fraction: aim at the middle of the pixel.
        ax = round((x + 0.5) * AXIS_MAX / (WIDTH - 1))
        ay = round((y + 0.5) * AXIS_MAX / (HEIGHT - 1))
        return [{"type": "abs", "data": {"axis": "x", "value": min(ax, AXIS_MAX)}},
                {"type": "abs", "data": {"axis": "y", "value": min(ay, AXIS_MAX)}}]

    def press(self, x, y):
        # The tablet reports position and buttons in one report when they
        # come together, and Qt's evdev mouse handler acts on a button before
        # the position of the same report: move first, press a moment later.
        self.power.qmp.execute("input-send-event", events=self._move(x, y))
        time.sleep(0.2)
        self.power.qmp.execute("input-send-event", events=[
            {"type": "btn", "data": {"down": True, "button": "left"}}])

    def release(self):
        self.power.qmp.execute("input-send-event", events=[
            {"type": "btn", "data": {"down": False, "button": "left"}}])

    def tap(self, x, y):
        self.press(x, y)
        time.sleep(0.15)
        self.release()


class StickDriver:
    """USB sticks: a host file hot-plugged as a usb-storage device."""

    def __init__(self, power):
        self.power = power
        self.plugged = set()  # plugged and not pulled yet

    def plug(self, image, name):
        qmp = self.power.qmp
        qmp.execute("blockdev-add", driver="raw", **{"node-name": name},
                    file={"driver": "file", "filename": str(image)})
        qmp.execute("device_add", driver="usb-storage", bus="xhci.0", drive=name,
                    id=name, removable=True)
        self.plugged.add(name)

    def pull(self, name):
        """Pulls a stick; one that went with an earlier emulator is gone."""
        qmp = self.power.qmp
        if not qmp:
            return
        try:
            qmp.execute("device_del", id=name)
        except BoardError as error:
            if "not found" in str(error):
                self.plugged.discard(name)
                return
            raise
        # The block node goes once the guest has let the device go.
        deadline = time.monotonic() + 30
        while True:
            try:
                qmp.execute("blockdev-del", **{"node-name": name})
                self.plugged.discard(name)
                return
            except BoardError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.5)


class Board:
    """One emulated board: its drivers, and the everyday calls on them under
    short names (board.run, board.tap, board.plug_stick, ...)."""

    def __init__(self, image, workdir, name="board", memory_mb=2048, cpus=2):
        self.name = name
        self.dir = Path(workdir) / name
        self.power = PowerDriver(image, self.dir, memory_mb, cpus)
        self.shell = ShellDriver(self.dir / "qga.sock")
        self.screen = ScreenDriver(self.power)
        self.sticks = StickDriver(self.power)
        self._controller = None

    # --- power ------------------------------------------------------------

    def start(self, fresh=True, display=None, console=False):
        self.power.on(fresh, display, console)
        return self

    def wait_for_agent(self, timeout=300):
        self.shell.connect(timeout)
        return time.monotonic() - self.power.started_at

    def reconnect_agent(self, timeout=300):
        """After a reboot of the guest: the agent starts again with it."""
        self.shell.connect(timeout)

    def stop(self):
        self.power.off()
        self._close_channels()

    def kill(self):
        """The power cut: the emulator ends without the guest knowing."""
        self.power.cut()
        self._close_channels()

    def is_running(self):
        return self.power.is_on()

    def resets(self):
        return self.power.resets()

    @property
    def controller(self):
        """The bed's controller on this emulator's can0, opened on first use;
        it goes with the emulator, so a story after a restart never talks to
        a port nobody listens on."""
        if self._controller is None:
            self._controller = Controller(self.power.can_port)
        return self._controller

    def _close_channels(self):
        self.shell.close()
        if self._controller:
            self._controller.close()
        self._controller = None
        self.sticks.plugged.clear()

    @property
    def agent(self):
        return self.shell.agent

    @agent.setter
    def agent(self, agent):
        """The bench opens the agent in a thread of its own and hands it over."""
        self.shell.agent = agent

    @property
    def process(self):
        return self.power.process

    @property
    def disk(self):
        return self.power.disk

    @property
    def qmp(self):
        return self.power.qmp

    @property
    def can_port(self):
        return self.power.can_port

    @property
    def started_at(self):
        return self.power.started_at

    @property
    def serial_log(self):
        return self.power.serial_log

    @property
    def plugged(self):
        return self.sticks.plugged

    # --- inside the guest, screen and sticks ------------------------------

    def run(self, *argv, **options):
        return self.shell.run(*argv, **options)

    def sh(self, script, **options):
        return self.shell.sh(script, **options)

    def read_file(self, path):
        return self.shell.read_file(path)

    def write_file(self, path, data):
        return self.shell.write_file(path, data)

    def unit_property(self, unit, prop):
        return self.shell.unit_property(unit, prop)

    def now(self):
        return self.shell.now()

    def journal(self, unit, since=None):
        return self.shell.journal(unit, since)

    def screendump(self, path):
        return self.screen.screendump(path)

    def press(self, x, y):
        self.screen.press(x, y)

    def release(self):
        self.screen.release()

    def tap(self, x, y):
        self.screen.tap(x, y)

    def plug_stick(self, image, name):
        self.sticks.plug(image, name)

    def pull_stick(self, name):
        self.sticks.pull(name)

    def wait_until(self, predicate, timeout, interval=0.5, what="condition"):
        deadline = time.monotonic() + timeout
        while True:
            value = predicate()
            if value:
                return value
            if time.monotonic() > deadline:
                raise BoardError(f"timed out after {timeout} s waiting for {what}")
            time.sleep(interval)
