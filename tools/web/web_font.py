#!/usr/bin/env python3
"""Copies a TrueType font for the page without the tables browsers refuse.

Browsers check downloaded fonts strictly: Debian's NanumGothic carries the empty TSI tables of
the program it was hinted with (private, never used for drawing), and Chromium refuses the whole
font for them. The copy leaves out the TSI tables and any empty table; every other table is kept
byte for byte, and the checksums are made again.

    web_font.py SOURCE.ttf TARGET.ttf
"""
import struct
import sys


def checksum(data: bytes) -> int:
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def strip(font: bytes) -> bytes:
    version, count = struct.unpack(">IH", font[:6])
    tables = []
    for i in range(count):
        tag, _, offset, length = struct.unpack(">4sIII", font[12 + 16 * i : 28 + 16 * i])
        if tag.startswith(b"TSI") or length == 0:
            continue
        tables.append((tag, font[offset : offset + length]))
    tables.sort(key=lambda t: t[0])
    count = len(tables)
    power = 1
    while power * 2 <= count:
        power *= 2
    header = struct.pack(">IHHHH", version, count, power * 16, power.bit_length() - 1, count * 16 - power * 16)
    offset = 12 + 16 * count
    directory, body = b"", b""
    for tag, data in tables:
        if tag == b"head":
            data = data[:8] + b"\0\0\0\0" + data[12:]  # the whole font's adjustment, made below
        directory += struct.pack(">4sIII", tag, checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    result = bytearray(header + directory + body)
    adjustment = (0xB1B0AFBA - checksum(bytes(result))) & 0xFFFFFFFF
    for i in range(count):
        tag, _, head_offset, _ = struct.unpack(">4sIII", result[12 + 16 * i : 28 + 16 * i])
        if tag == b"head":
            result[head_offset + 8 : head_offset + 12] = struct.pack(">I", adjustment)
    return bytes(result)


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    with open(sys.argv[1], "rb") as source:
        font = source.read()
    if font[:4] not in (b"\0\1\0\0", b"true"):
        print(f"{sys.argv[1]}: not a TrueType font", file=sys.stderr)
        return 1
    with open(sys.argv[2], "wb") as target:
        target.write(strip(font))
    return 0


if __name__ == "__main__":
    sys.exit(main())
