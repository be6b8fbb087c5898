"""scripts/board's own pieces, without a board: the relay between Qt's
virtualcan and the board's SLCAN console, and sticks made from a folder.
A fake console stands in for the emulator's; the virtualcan side is spoken
as Qt's plug-in speaks it."""

import socket
import subprocess
import time

import pytest

from bench import CanRelay
from sticks import stick_from_folder


def lines_from(sock, separator, count, timeout=5):
    sock.settimeout(timeout)
    data = b""
    while data.count(separator) < count:
        chunk = sock.recv(4096)
        if not chunk:
            break
        data += chunk
    return data.split(separator)[:count]


@pytest.fixture
def relay_and_ends():
    console = socket.socket()
    console.bind(("127.0.0.1", 0))
    console.listen()
    relay = CanRelay(lambda: console.getsockname()[1])
    board, _ = console.accept()
    client = socket.create_connection(("127.0.0.1", relay.port))
    client.sendall(b"connect:can0\n")
    yield relay, board, client
    client.close()
    board.close()
    relay.stop()
    console.close()


def test_frames_cross_both_ways_once_slcand_has_opened_the_bus(relay_and_ends):
    relay, board, client = relay_and_ends
    # Before slcand opens the interface, a frame for the board is lost, as
    # on a bus nobody listens to: it must not reach the display later.
    client.sendall(b"can0:65#" + b"#0200000000000000\n")
    time.sleep(0.5)
    board.sendall(b"C\rS6\rO\r")
    time.sleep(0.5)
    client.sendall(b"can0:65##0296950500000100\n"
                   b"can0:305419896#X#0102\n"
                   b"can0:65#R#\n")
    assert lines_from(board, b"\r", 3) == [b"t04180296950500000100", b"T1234567820102", b"r0410"]
    assert relay.dropped == 1

    board.sendall(b"t04080200000000000002\rT0000001D10A\r")
    assert lines_from(client, b"\n", 2) == [b"64##0200000000000002", b"29#X#0a"]


def test_a_stick_from_a_folder_keeps_its_empty_folders(tmp_path):
    folder = tmp_path / "stick"
    (folder / "brevanto" / "service").mkdir(parents=True)
    (folder / "brevanto" / "media").mkdir()
    (folder / "brevanto" / "media" / "sun.png").write_bytes(bytes(range(256)) * 40)
    listings = {}
    for filesystem in ("fat32", "exfat", "ext4"):
        image = stick_from_folder(tmp_path / f"{filesystem}.img", "Bench", folder, filesystem)
        if filesystem == "fat32":
            listing = subprocess.run(["mdir", "-i", str(image), "-/", "-b", "::/"], check=True,
                                     stdout=subprocess.PIPE, text=True).stdout
            listings[filesystem] = sorted(line.strip("/").replace("::/", "")
                                          for line in listing.split())
        elif filesystem == "ext4":
            listing = subprocess.run(["debugfs", "-R", "ls -p /brevanto", str(image)], check=True,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True).stdout
            assert "/service/" in listing and "/media/" in listing
        else:
            check = subprocess.run(["fsck.exfat", "-n", str(image)], stdout=subprocess.PIPE,
                                   text=True)
            assert check.returncode == 0, check.stdout
            # Three folders besides the root, one file.
            assert "directories 4, files 1" in check.stdout
    assert listings["fat32"] == ["brevanto", "brevanto/media", "brevanto/media/sun.png",
                                 "brevanto/service"]
