"""Checks that a screenshot of a network page shows the network: prints the
share of its pixels that are not white and how many show the colour of the
nodes of layer 1, and fails when the page is nearly blank or no node is
drawn (its text alone gives no such pixels). Reads 8-bit RGB or RGBA PNG
files as Chromium writes them."""
import struct
import sys
import zlib


def pixels_not_white(path):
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
            # #4e79a7, the colour of layer 1, within a little smoothing
            if abs(r - 0x4E) < 8 and abs(g - 0x79) < 8 and abs(b - 0xA7) < 8:
                layer_one += 1
        previous = row
    return not_white / (width * height), layer_one


share, layer_one = pixels_not_white(sys.argv[1])
print(f"{sys.argv[1]}: {share:.1%} of the pixels not white, {layer_one} of layer 1's colour")
sys.exit(0 if share >= 0.01 and layer_one >= 500 else 1)
