#!/usr/bin/env python3
"""Builds resources/KVSKAT09.KTO from resources/kontotekster.txt, or with two arguments an
account texts file from another source (resources/virkkontotekster.txt gives KVVIRK09.KTO).

The file: one 256-byte record per text (length byte, Windows-1252 characters), then the index of
6-byte entries (signed 16-bit number, signed 32-bit byte position) ascending by number, then the
count as a signed 16-bit integer; all little-endian.
"""
import os
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))
res = os.path.join(here, "..", "resources")
source = os.path.join(res, "kontotekster.txt")
target = os.path.join(res, "KVSKAT09.KTO")
if len(sys.argv) == 3:
    source, target = sys.argv[1], sys.argv[2]
texts = []
with open(source, encoding="utf-8") as f:
    for line in f:
        line = line.rstrip("\r\n")
        if not line or line.startswith("#") or "\t" not in line:
            continue
        nr, text = line.split("\t", 1)
        texts.append((int(nr), text.encode("cp1252")))

out = bytearray()
index = {}
for nr, b in texts:
    if len(b) > 255:
        sys.exit(f"text {nr} is longer than 255 characters")
    if not -32768 <= nr <= 32767:
        sys.exit(f"text number {nr} does not fit 16 bits")
    index[nr] = len(out)
    out += bytes([len(b)]) + b + bytes(255 - len(b))
for nr in sorted(index):
    out += struct.pack("<hi", nr, index[nr])
out += struct.pack("<h", len(texts))
with open(target, "wb") as f:
    f.write(out)
