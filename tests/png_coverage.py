"""Checks that a screenshot of a network page shows the network: prints the
share of its pixels that are not white and how many show a colour (by
default #4e79a7, that of the nodes of layer 1), and fails when the page is
nearly blank or the colour shows on fewer pixels than asked (the page's text
alone gives none). With --more-than OTHER.png the colour must also cover more
pixels than in that screenshot, as a plan enlarged by the zoom does. Reads
8-bit RGB or RGBA PNG files as Chromium writes them.
    png_coverage.py PAGE.png [--colour RRGGBB] [--at-least N] [--more-than OTHER.png]"""
import argparse
import struct
import sys
import zlib


def pixels_not_white(path, wanted):
    with open(path, "rb") as file:
        data = file.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG file")
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        sys.exit(f"{path}: unexpected PNG format {depth} {colour} {interlace}")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    previous = bytearray(stride)
    not_white = 0
    layer_one = 0
    pos = 0
    for _ in range(height):
        kind = raw[pos]
        row = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            upper_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else upper_left
                row[i] = (row[i] + predictor) & 0xFF
        for x in range(width):
            r, g, b = row[x * channels:x * channels + 3]
            if r < 240 or g < 240 or b < 240:
                not_white += 1
            # the colour asked for, within a little smoothing
            if abs(r - wanted[0]) < 8 and abs(g - wanted[1]) < 8 and abs(b - wanted[2]) < 8:
                layer_one += 1
        previous = row
    return not_white / (width * height), layer_one


parser = argparse.ArgumentParser()
parser.add_argument("png")
parser.add_argument("--colour", default="4e79a7")
parser.add_argument("--at-least", type=int, default=500)
parser.add_argument("--more-than")
arguments = parser.parse_args()
colour = bytes.fromhex(arguments.colour)
share, count = pixels_not_white(arguments.png, colour)
print(f"{arguments.png}: {share:.1%} of the pixels not white, {count} of #{arguments.colour}")
ok = share >= 0.01 and count >= arguments.at_least
if arguments.more_than:
    _, other = pixels_not_white(arguments.more_than, colour)
    print(f"{arguments.more_than}: {other} of #{arguments.colour}")
    ok = ok and count > other
sys.exit(0 if ok else 1)
