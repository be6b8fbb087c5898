#!/usr/bin/env python3
"""Writes the seed corpus of the CAN link fuzzer: real message sequences of the
base controller (identifier 65) and the audio module (16), in the record format
of canlinkfeeder.h. Run from anywhere; rewrites fuzz/corpus/canlink/."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "canlink")


def frame(can_id, *payload):
    return bytes([can_id >> 8, can_id & 0xFF, len(payload)]) + bytes(payload)


def remote(can_id):
    return bytes([0x80 | (can_id >> 8), can_id & 0xFF, 0])


def ui(call, *args):
    return bytes([0x40, 0, min(len(args) + 1, 8), call]) + bytes(args[:7])


def value(ident, v):
    return frame(65, 5, ident >> 8, ident & 0xFF, v >> 24 & 0xFF, v >> 16 & 0xFF, v >> 8 & 0xFF, v & 0xFF, 0)


def voice_rows(*texts):
    out = b""
    for text in texts:
        row = text.encode("latin-1")[:21].ljust(21, b"\0")
        for i in range(0, 21, 7):
            out += frame(16, 70, *row[i:i + 7])
    return out


def voice_sum(*texts):
    return sum(sum(t.encode("latin-1")[:21]) for t in texts) & 0xFF


SEEDS = {
    "menu-page-15": frame(65, 4, 15, 0, 1, 2, 2, 1, 0),
    "screensaver": frame(65, 3, 0, 0, 0, 0, 2, 1, 0),
    "operation-idle": frame(65, 2, 0, 0, 0, 0, 0, 0, 0),
    "operation-tanning": frame(65, 2, 0x82, 0x28, 0x06, 0, 1, 1, 0),
    "operation-service": frame(65, 2, 0x3F, 0xFF, 0xFF, 2, 3, 0, 0),
    "values-formatted": b"".join(value(i, v) for i, v in [
        (417, 7), (107, 42), (122, 5), (362, 59), (465, 9), (484, 0), (432, 0),
        (447, 0xFFFFFFFF), (378, 2), (411, 31), (473, 1000000002), (680, 105),
        (681, 1), (667, 12 << 16 | 3 << 8 | 21), (665, 4), (666, 39), (663, 3)]),
    "split-codes": value(673, 12) + value(674, 345) + value(676, 999999) + value(677, 1234567),
    "eventlog": frame(65, 6, 3, 8, 5, 0x2A, 0x2F, 0, 42) + frame(65, 7, 3, 12, 7, 0, 0, 0, 1)
                + frame(65, 6, 4, 0, 0, 0, 0, 0, 0) + frame(65, 7, 4, 0, 0, 0, 0, 0, 0),
    "voice-good": frame(16, 71, 1, 2, 0, 0, 0, 0, 0) + voice_rows("Deutsch", "English")
                  + frame(16, 71, 1, 1, 1, voice_sum("Deutsch", "English"), 0, 0, 0) + value(411, 1),
    "voice-bad": frame(16, 71, 1, 2, 0, 0, 0, 0, 0) + voice_rows("Deutsch", "English")
                 + frame(16, 71, 1, 1, 1, 0, 0, 0, 0) * 4 + value(411, 40),
    "voice-30-rows": frame(16, 71, 1, 30, 0, 0, 0, 0, 0) + voice_rows(*["Row %d" % i for i in range(31)])
                     + frame(16, 71, 1, 29, 1, 0, 0, 0, 0) + value(411, 29),
    "short-and-remote": frame(65, 4, 15, 0) + remote(65) + frame(65) + frame(16, 71, 1) + frame(65, 5, 1, 161, 0, 0, 0, 7, 0),
    "other-ids": frame(64, 2, 0, 0, 0, 0, 0, 0, 2) + frame(0x7FF, 1, 2, 3, 4, 5, 6, 7, 8) + frame(98, 4, 15, 0, 0, 0, 0, 0, 0),
    "ui-calls": frame(65, 4, 15, 0, 0, 0, 0, 0, 0) + ui(0, 0, 0, 0, 15, 130) + ui(1, 0, 0, 1, 161)
                + ui(2, 0, 0, 2, 147, ord("1"), ord("2"), ord("3")) + ui(3, 0, 1, 0, 1) + ui(0, 0, 0, 1, 44, 128),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(OUT, name), "wb") as handle:
            handle.write(data)


if __name__ == "__main__":
    main()
