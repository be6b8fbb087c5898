#!/usr/bin/env python3
"""Writes the seed corpora of the media fuzzers (fuzz/corpus/playlist,
mediatag, medianames, picture): sound files of each kind the display takes
from a stick or the SD card, and the damaged and hostile ones it must
survive, in the input formats of the feeders' headers. The pictures are
drawn here (PIL for JPEG, PNG written by hand where the file must lie about
itself). Run from anywhere; rewrites the seeds in those folders and leaves
the inputs the fuzzers found (found-*) as they are."""

import io
import json
import os
import struct
import zlib

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus")

# The companion tag: K1 * size + K2 (storage/mediatag.h).
K1, K2 = 2, 7919


def tag(size):
    return K1 * size + K2


# --- playlist files (the file's bytes) ------------------------------------

def playlist(*elements):
    return json.dumps(list(elements), separators=(",", ":")).encode()


def entry(name):
    return {"filename": name}


PLAYLISTS = {
    "two-entries": playlist(entry("qvdb1.mp4"), entry("beach.jpg"), True, 5),
    "off-12": playlist(entry("a.jpg"), entry("b.mp4"), False, 12),
    "only-settings": playlist(True, 5),
    "empty-file": b"",
    "not-a-list": b'{"filename":"a.jpg"}',
    "truncated": playlist(entry("a.jpg"), entry("b.png"), True, 5)[:25],
    "crlf-lines": b'[{"filename":"a.jpg"},\r\n{"filename":"b.png"},\r\ntrue,\r\n7]\r\n',
    "utf8-bom": b"\xef\xbb\xbf" + playlist(entry("a.jpg"), True, 5),
    "absurd-settings": playlist(entry("a.jpg"), "yes", 1e308),
    "settings-out-of-range": b'[{"filename":"a.jpg"},1,-1][{"filename":"b.jpg"},true,100]',
    "fractional-time": b'[{"filename":"a.jpg"},true,5.5]',
    "time-as-text": b'[{"filename":"a.jpg"},true,"5"]',
    "wrong-types": b'[{"filename":5},{"filename":null},{"file":"a.jpg"},[{"filename":"x.jpg"}],'
                   b'"a.jpg",{"filename":"ok.png","extra":[1,2]},true,5]',
    "names-leaving-the-folder": playlist(
        entry("../../etc/passwd.png"), entry("/etc/shadow.jpg"), entry(".."), entry("."),
        entry(""), entry("sub/clip.mp4"), True, 5),
    "names-as-addresses": playlist(
        entry("%2e%2e%2f%2e%2e%2fetc%2fhostname.png"), entry("x#y.png"), entry("q?.jpg"),
        entry("a%20b.mp4"), entry("file:///etc/x.jpg"), True, 5),
    "names-with-control-characters": playlist(
        entry("a\nb.mp4"), entry("\u0000.jpg"), entry("tab\t.png"), True, 5),
    "names-lone-surrogates": b'[{"filename":"\\ud800.png"},{"filename":"\\udc00x.jpg"},true,5]',
    "names-not-media": playlist(entry("notes.txt"), entry("beforePlaylist.txt"), True, 5),
    "long-name": playlist(entry("a" * 300 + ".jpg"), True, 5),
    "invalid-utf8": b'[{"filename":"caf\xe9.jpg"},{"filename":"\xff\xfe.png"},true,5]',
    "many-entries": playlist(*[entry("m%03d.jpg" % i) for i in range(150)], True, 9),
    "deep-nesting": b"[" * 2000 + b"]" * 2000,
    "nul-in-text": b'[{"filename":"a.jpg"}\x00,true,5]',
}


# --- the tag check (kinds, size, name, NUL, companion content) -----------

COMPANION = {"regular": 0, "missing": 1, "folder": 2, "fifo": 3, "link": 4, "link-to-fifo": 5,
             "dangling": 6}
MEDIA = {"regular": 0, "fifo": 1, "link": 2, "folder": 3}


def tagcase(name, size, companion_content, companion="regular", media="regular"):
    kinds = COMPANION[companion] | MEDIA[media] << 3
    return bytes([kinds]) + struct.pack("<I", size) + name.encode() + b"\0" + companion_content


LARGEST = (2**31 - 1 - K2) // K1
TAGS = {
    "vouched": tagcase("qvdb12.mp4", 1234, b"%d\n" % tag(1234)),
    "vouched-blanks": tagcase("qvdb12.mp4", 1234, b"  %d\t \n" % tag(1234)),
    "vouched-before-nul": tagcase("qvdb12.mp4", 1234, b"%d\0junk" % tag(1234)),
    "vouched-crlf": tagcase("qvda3.jpg", 99, b"%d\r\nmore\r\n" % tag(99)),
    "wrong-tag": tagcase("qvdb12.mp4", 1234, b"%d\n" % (tag(1234) + 1)),
    "tag-on-second-line": tagcase("qvdb12.mp4", 1234, b"\n%d" % tag(1234)),
    "largest-taggable": tagcase("qvda7.mp4", LARGEST, b"%d" % tag(LARGEST)),
    "beyond-32-bits": tagcase("qvda7.mp4", LARGEST + 1, b"%d" % tag(LARGEST + 1)),
    "signs-and-hex": tagcase("qvda1.png", 0, b"+7919"),
    "hex-tag": tagcase("qvda1.png", 0, b"0x1eef"),
    "long-first-line": tagcase("qvdb2.mp4", 10, b" " * 400 + b"%d" % tag(10)),
    "companion-missing": tagcase("qvdb12.mp4", 1234, b"", companion="missing"),
    "companion-folder": tagcase("qvdb12.mp4", 1234, b"", companion="folder"),
    "companion-fifo": tagcase("qvdb12.mp4", 1234, b"", companion="fifo"),
    "companion-link": tagcase("qvdb12.mp4", 1234, b"%d\n" % tag(1234), companion="link"),
    "companion-link-to-fifo": tagcase("qvdb12.mp4", 1234, b"", companion="link-to-fifo"),
    "companion-dangling": tagcase("qvdb12.mp4", 1234, b"", companion="dangling"),
    "media-fifo": tagcase("qvdb12.mp4", 0, b"%d\n" % tag(0), media="fifo"),
    "media-link": tagcase("qvdb12.mp4", 1234, b"%d\n" % tag(1234), media="link"),
    "media-folder": tagcase("qvdb12.mp4", 0, b"%d\n" % tag(0), media="folder"),
    "not-a-maker-name": tagcase("beach.jpg", 5, b"whatever"),
    "upper-case-maker": tagcase("QVDA1.mp4", 5, b"%d" % tag(5)),
    "companion-is-itself": tagcase("qvda1.update", 5, b"%d" % tag(5)),
    "name-with-newline": tagcase("qvda1.mp4\n", 5, b"%d" % tag(5)),
    "many-dots": tagcase("qvdb1.tar.gz.mp4", 5, b"%d" % tag(5)),
}


# --- a stick's media folder (flag byte, records) --------------------------

KIND = {"file": 0, "folder": 1, "link-off-stick": 2, "link-to-previous": 3, "fifo": 4,
        "handed": 5, "link-to-fifo": 6}


def rec(kind, name, content=b""):
    name = name if isinstance(name, bytes) else name.encode()
    return bytes([KIND[kind], len(name)]) + name + bytes([len(content)]) + content


def stick(*records, folder_is_link=False):
    return bytes([1 if folder_is_link else 0]) + b"".join(records)


NAMES = {
    "plain": stick(rec("file", "a.jpg", b"picture a"), rec("file", "b.png", b"picture b"),
                   rec("file", "c.mp4", b"video c"), rec("file", "notes.txt", b"text"),
                   rec("file", "D.JPG", b"upper case")),
    "maker-and-tag": stick(rec("file", "qvda1.mp4", b"v" * 20),
                           rec("file", "qvda1.update", b"%d\n" % tag(20)),
                           rec("file", "qvdb2.mp4", b"v" * 20),
                           rec("file", "qvdb2.update", b"%d\n" % (tag(20) + 1))),
    "folder-named-like-media": stick(rec("folder", "holiday.jpg"), rec("file", "sea.png", b"sea")),
    "link-off-the-stick": stick(rec("link-off-stick", "secret.jpg"), rec("file", "sea.png", b"s")),
    "link-to-a-file-of-the-stick": stick(rec("file", "x.jpg", b"x"), rec("link-to-previous", "y.jpg")),
    "fifos": stick(rec("fifo", "pipe.mp4"), rec("link-to-fifo", "pipe-link.mp4"),
                   rec("file", "after.jpg", b"after")),
    "maker-with-fifo-companion": stick(rec("file", "qvda5.mp4", b"v" * 20),
                                       rec("fifo", "qvda5.update")),
    "handed-names-leaving-the-folders": stick(
        rec("file", "x.jpg", b"x"), rec("handed", "../../../outside/secret.jpg"),
        rec("handed", "../../../stick/brevanto/media/x.jpg"), rec("handed", ".."),
        rec("handed", "."), rec("handed", ""), rec("handed", "./x.jpg"),
        rec("handed", "../x.jpg")),
    "newline-names": stick(rec("file", "a\nupload: finished, 9 copied, 0 not copied.jpg", b"a"),
                           rec("file", "tab\there.png", b"t")),
    "invalid-utf8-names": stick(rec("file", b"\xff\xfe.jpg", b"ff"), rec("file", b"caf\xe9.png", b"e9")),
    "longest-names": stick(rec("file", "a" * 251 + ".jpg", b"255 bytes"),
                           rec("file", "b" * 246 + ".jpg", b"250 bytes")),
    "folder-is-a-link": stick(rec("file", "a.jpg", b"a"), folder_is_link=True),
    "hidden-and-dots": stick(rec("file", ".hidden.jpg", b"h"), rec("file", "...jpg", b"d"),
                             rec("file", "a..b.mp4", b"ab")),
    "same-name-twice": stick(rec("file", "a.jpg", b"a"), rec("handed", "a.jpg")),
    "empty": stick(),
}


# --- pictures (the file's bytes) ------------------------------------------

def drawn(mode, size, fmt, **options):
    image = Image.new(mode, size)
    for y in range(size[1]):
        for x in range(size[0]):
            value = (x * 37 + y * 11) % 256
            if mode in ("RGB", "CMYK"):
                image.putpixel((x, y), tuple((value + k * 60) % 256 for k in range(len(mode))))
            elif mode == "RGBA":
                image.putpixel((x, y), (value, 255 - value, x * 8 % 256, y * 16 % 256))
            elif mode == "I;16":
                image.putpixel((x, y), value * 257)
            else:
                image.putpixel((x, y), value)
    out = io.BytesIO()
    image.save(out, fmt, **options)
    return out.getvalue()


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, depth=8, colour=2, rows=None, interlace=0):
    """A PNG as written by hand: it may claim any size. rows is the raw
    scanline data; missing rows make a truncated picture."""
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    data = zlib.compress(rows if rows is not None else b"")
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b"")


def with_jpeg_size(jpeg, width, height):
    """The JPEG with another size in its frame header: it claims what it is not."""
    for marker in (b"\xff\xc0", b"\xff\xc2"):
        at = jpeg.find(marker)
        if at >= 0:
            return jpeg[:at + 5] + struct.pack(">HH", height, width) + jpeg[at + 9:]
    raise ValueError("no frame header")


def pictures():
    rgb_png = drawn("RGB", (16, 8), "PNG")
    baseline = drawn("RGB", (16, 8), "JPEG", quality=80)
    exif = Image.Exif()
    exif[0x0112] = 6  # turned a quarter: the reader turns it back
    return {
        "png-rgb": rgb_png,
        "png-rgba": drawn("RGBA", (8, 8), "PNG"),
        "png-palette": drawn("P", (8, 8), "PNG"),
        "png-grey": drawn("L", (8, 8), "PNG"),
        "png-16-bit": drawn("I;16", (8, 4), "PNG"),
        "png-interlaced": png(4, 4, rows=b"".join(b"\0" + bytes(range(r, r + 12)) for r in range(4)),
                              interlace=1),
        "jpeg-baseline": baseline,
        "jpeg-progressive": drawn("RGB", (16, 8), "JPEG", progressive=True),
        "jpeg-grey": drawn("L", (16, 8), "JPEG"),
        "jpeg-cmyk": drawn("CMYK", (8, 8), "JPEG"),
        "jpeg-exif-turned": drawn("RGB", (16, 8), "JPEG", exif=exif.tobytes()),
        "bmp": drawn("RGB", (8, 4), "BMP"),
        "gif": drawn("P", (8, 4), "GIF"),
        "png-truncated": rgb_png[: len(rgb_png) // 2],
        "jpeg-truncated": baseline[: len(baseline) // 2],
        "png-bad-crc": rgb_png[:40] + bytes([rgb_png[40] ^ 0xFF]) + rgb_png[41:],
        "png-claims-30000-squared": png(30000, 30000, rows=b"\0" * 64),
        "png-claims-one-huge-row": png(2**31 - 1, 1, rows=b"\0" * 64),
        "png-claims-16-bit-8000-squared": png(8000, 8000, depth=16, colour=6, rows=b"\0" * 64),
        "png-zero-size": png(0, 0),
        "jpeg-claims-65500-squared": with_jpeg_size(baseline, 65500, 65500),
        "jpeg-claims-20000-by-1": with_jpeg_size(baseline, 20000, 1),
        "empty": b"",
        "text": b"not a picture at all\n",
    }


def write(folder, seeds):
    # Inputs the fuzzers found (found-*) stay beside the seeds.
    path = os.path.join(OUT, folder)
    os.makedirs(path, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(path, name), "wb") as handle:
            handle.write(data)


def main():
    write("playlist", PLAYLISTS)
    write("mediatag", TAGS)
    write("medianames", NAMES)
    write("picture", pictures())


if __name__ == "__main__":
    main()
