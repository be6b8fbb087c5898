"""A stick made to hurt the display: a corrupt picture, a picture whose
header claims 30000 x 30000 pixels, a truncated video, a playlist file of
absurd size, names with "..", URL syntax and a newline, a link to a file of
the board and a FIFO. The display keeps running (the same process, still
active), uploads the stick's own media files, copies nothing outside /sdcard,
and its screensaver shows what it can of a playlist naming all of it.

FAT holds no name with a newline, no link and no FIFO (mtools refuses them),
so the stick is ext4, filled from a folder on the host (mkfs.ext4 -d keeps
links and FIFOs as they are)."""

import json
import os
import subprocess
import tempfile
import time
from pathlib import Path

from PIL import Image

from controller import LANGUAGE_ENGLISH, operation_message
from conftest import DISPLAY, give_to_display, is_ready
from test_7_sticks import show_upload_page, tick_rows, upload, wait_for_acceptance

LABEL = "HOSTILE"
SCREEN_CENTRE = (640, 400)
SCREENSAVER = bytes([3, 0, 0, 0, 0, 0, LANGUAGE_ENGLISH, 0])

# Listed and uploaded, in the list's order (by name, ignoring case).
# (A name that starts with a dot is hidden and never listed, so the escaping
# name climbs in URL syntax only.)
ESCAPING = "%2e%2e%2f%2e%2e%2fetc%2fhostname.png"  # as an address unencoded: ../../etc/hostname.png
BOMB = "bomb.png"                           # claims 30000 x 30000 pixels
BROKEN = "broken.jpg"                       # a JPEG header, then noise
CUT = "cut.mp4"                             # the first 40 % of a video
NEWLINE = "good\nline.png"                  # a name that is two lines in a log
UPLOADED = [ESCAPING, BOMB, BROKEN, CUT, NEWLINE]
# On the stick, never listed: a link to a file of the board, a FIFO, a
# playlist file (not a media name) of absurd size.
NOT_LISTED = ["link.jpg", "pipe.mp4", "beforePlaylist.txt"]

BLUE, GREEN = (0, 0, 255), (0, 200, 0)


def picture(path, colour, size=(400, 300)):
    Image.new("RGB", size, colour).save(path)
    return path


def png_claiming(path, width, height):
    """A valid PNG header for a huge picture, with almost no data behind it."""
    import struct
    import zlib

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data)))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                     + chunk(b"IDAT", zlib.compress(b"\0" * 4096)) + chunk(b"IEND", b""))
    return path


def truncated_video(path, scratch):
    whole = scratch / "whole.mp4"
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                    "testsrc=size=640x360:rate=25", "-t", "4", "-pix_fmt", "yuv420p",
                    "-movflags", "+faststart", str(whole)], check=True)
    data = whole.read_bytes()
    path.write_bytes(data[:len(data) * 2 // 5])
    return path


def hostile_stick(image, folder, scratch):
    media = folder / "brevanto" / "media"
    media.mkdir(parents=True)
    picture(media / ESCAPING, BLUE)
    png_claiming(media / BOMB, 30000, 30000)
    (media / BROKEN).write_bytes(b"\xff\xd8\xff\xe0\x00\x10JFIF\x00" + os.urandom(64 << 10))
    truncated_video(media / CUT, scratch)
    picture(media / NEWLINE, GREEN)
    (media / "link.jpg").symlink_to("/etc/shadow")
    os.mkfifo(media / "pipe.mp4")
    # 8 MiB of playlist: one entry with a name of 8 million characters.
    (media / "beforePlaylist.txt").write_text(
        json.dumps([{"filename": "x" * (8 << 20) + ".jpg"}, True, 10**9]))
    image.unlink(missing_ok=True)
    subprocess.run(["mkfs.ext4", "-q", "-F", "-L", LABEL, "-d", str(folder), str(image), "96M"],
                   check=True)
    return image


def main_pid(board):
    return int(board.unit_property(DISPLAY, "MainPID"))


def still_running(board, pid):
    assert board.unit_property(DISPLAY, "ActiveState") == "active"
    assert main_pid(board) == pid, "the display was restarted"


def centre_colour(board):
    with tempfile.TemporaryDirectory() as folder:
        shot = Image.open(board.screendump(Path(folder) / "centre.png")).convert("RGB")
        return shot.getpixel(SCREEN_CENTRE)


def near(colour, wanted):
    return all(abs(a - b) < 40 for a, b in zip(colour, wanted))


def card_names(board):
    """The card's names, each whole (one may hold a newline)."""
    out = board.run("find", "/sdcard", "-mindepth", "1", "-maxdepth", "1", "-printf", "%f\\0")
    return set(out.split("\0")) - {""}


def card_file(board, name):
    """A file of the card, or None."""
    path = f"/sdcard/{name}"
    return board.read_file(path) if board.agent.run(["test", "-f", path])[0] == 0 else None


def test_a_hostile_stick_costs_the_display_nothing(ready_board, controller, screenshots,
                                                   figures, tmp_path):
    board = ready_board
    playlists = {name: card_file(board, name)
                 for name in ("beforePlaylist.txt", "afterPlaylist.txt")}
    names_before = card_names(board)
    (tmp_path / "scratch").mkdir()
    stick = hostile_stick(tmp_path / "hostile.img", tmp_path / "stick", tmp_path / "scratch")
    board.run("touch", "/run/hostile-stick-plugged")
    pid = main_pid(board)
    since = board.now()
    board.plug_stick(stick, "hostile")
    pulled = False
    try:
        # The stick: listed are its five media files, which are uploaded
        # whole; the link, the FIFO and the playlist file are not listed.
        wait_for_acceptance(board, LABEL, since)
        show_upload_page(board, controller)
        tick_rows(board, range(len(UPLOADED)))
        assert upload(board, since) == (len(UPLOADED), 0)
        board.screendump(screenshots / "board-hostile-stick-uploaded.png")
        board.pull_stick("hostile")
        pulled = True
        still_running(board, pid)

        assert card_names(board) - names_before == set(UPLOADED)
        for name in UPLOADED:
            assert card_file(board, name) == \
                (tmp_path / "stick" / "brevanto" / "media" / name).read_bytes(), name
        assert not set(NOT_LISTED[:2]) & card_names(board)
        assert len(card_file(board, "beforePlaylist.txt") or b"") < 1 << 20
        # Nothing of the stick's landed anywhere else: no new media file on
        # the root file system or the tmpfs folders, and the log holds each
        # name as one line.
        found = board.run("find", "/", "/run", "/tmp", "/var", "-xdev",
                          "-newer", "/run/hostile-stick-plugged", "-type", "f", "(",
                          "-name", "*.png", "-o", "-name", "*.jpg", "-o", "-name", "*.mp4",
                          ")", check=False)
        assert found.strip() == ""
        journal = board.journal(DISPLAY, since)
        assert "\nline.png" not in journal

        # The screensaver: a playlist that names all of it, plus names that
        # leave the folder and one too long for any folder, with a picture
        # time out of range (the display takes 5 s). Written as a card
        # edited elsewhere would hold it, and read at the display's start.
        hostile = [{"filename": name} for name in
                   [BOMB, BROKEN, CUT, "../../etc/hostname.png", "y" * 4000 + ".jpg",
                    ESCAPING, NEWLINE]]
        board.write_file("/sdcard/beforePlaylist.txt",
                         json.dumps(hostile + [True, 10**9]).encode())
        give_to_display(board, "/sdcard/beforePlaylist.txt")
        board.run("systemctl", "restart", DISPLAY, timeout=180)
        board.wait_until(lambda: is_ready(board), 180, what="the display to be back")
        pid = main_pid(board)
        controller.drain()

        seen = set()
        started = time.monotonic()
        deadline = started + 240
        while time.monotonic() < deadline and seen != {"blue", "green"}:
            # The controller keeps commanding the screensaver page, as a bed
            # whose customer walked away does (and the link stays alive).
            controller.send(SCREENSAVER)
            colour = centre_colour(board)
            if near(colour, BLUE):
                seen.add("blue")
            if near(colour, GREEN) and "green" not in seen:
                seen.add("green")
                board.screendump(screenshots / "board-hostile-playlist-picture.png")
                figures["hostile playlist: screensaver start to the last good picture (s)"] = \
                    round(time.monotonic() - started, 1)
            time.sleep(1)
        # Past the huge, the corrupt, the cut and the unnamable entries, the
        # two pictures of the folder show.
        assert seen == {"blue", "green"}
        still_running(board, pid)
    finally:
        if not pulled:
            board.pull_stick("hostile")
        controller.send(operation_message())
        board.run("rm", "-f", *(f"/sdcard/{name}" for name in UPLOADED))
        for name, content in playlists.items():
            if content is not None:
                board.write_file(f"/sdcard/{name}", content)
                give_to_display(board, f"/sdcard/{name}")
            else:
                board.run("rm", "-f", f"/sdcard/{name}")
        board.run("rm", "-f", "/run/hostile-stick-plugged")
        # The playlists as they were, read again.
        board.run("systemctl", "restart", DISPLAY, timeout=180)
        board.wait_until(lambda: is_ready(board), 180, what="the display to be back")
