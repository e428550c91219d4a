#!/usr/bin/env python3
"""Writes the demo folder's sample files (demo/files): tiny but valid JPEG, MP3, PDF and PNG
files and a text file, in nested folders. Run from anywhere; the output is deterministic."""

import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo", "files")


def huffman_codes(bits, values):
    """Canonical codes of a JPEG Huffman table: symbol -> (code, length)."""
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(bits[length - 1]):
            codes[values[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


class BitWriter:
    def __init__(self):
        self.data, self.acc, self.count = bytearray(), 0, 0

    def put(self, value, length):
        for i in range(length - 1, -1, -1):
            self.acc = self.acc << 1 | (value >> i & 1)
            self.count += 1
            if self.count == 8:
                self.data.append(self.acc)
                if self.acc == 0xFF:
                    self.data.append(0)  # byte stuffing
                self.acc, self.count = 0, 0

    def flush(self):
        while self.count:
            self.put(1, 1)
        return bytes(self.data)


def segment(marker, payload):
    return struct.pack(">BBH", 0xFF, marker, len(payload) + 2) + payload


def jpeg(block_colours):
    """A baseline colour JPEG made of flat 8x8 blocks; block_colours is rows of (r, g, b)."""
    rows, cols = len(block_colours), len(block_colours[0])
    dc_bits = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
    dc_values = list(range(12))
    ac_bits = [1] + [0] * 15  # one symbol: end of block
    dc_codes, ac_codes = huffman_codes(dc_bits, dc_values), huffman_codes(ac_bits, [0])

    out = bytearray(b"\xFF\xD8")
    out += segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    out += segment(0xDB, b"\x00" + b"\x01" * 64)  # quantisation by 1
    out += segment(0xC0, struct.pack(">BHHB", 8, rows * 8, cols * 8, 3) + b"\x01\x11\x00\x02\x11\x00\x03\x11\x00")
    out += segment(0xC4, b"\x00" + bytes(dc_bits) + bytes(dc_values))
    out += segment(0xC4, b"\x10" + bytes(ac_bits) + b"\x00")
    out += segment(0xDA, b"\x03\x01\x00\x02\x00\x03\x00\x00\x3F\x00")

    writer, previous = BitWriter(), [0, 0, 0]
    for row in block_colours:
        for r, g, b in row:
            y = 0.299 * r + 0.587 * g + 0.114 * b
            cb = 128 - 0.168736 * r - 0.331264 * g + 0.5 * b
            cr = 128 + 0.5 * r - 0.418688 * g - 0.081312 * b
            for component, level in enumerate((y, cb, cr)):
                dc = int(round(8 * (level - 128)))  # DCT of a flat block: 8 x (level - 128)
                diff = dc - previous[component]
                previous[component] = dc
                category = abs(diff).bit_length()
                code, length = dc_codes[category]
                writer.put(code, length)
                if category:
                    writer.put(diff if diff > 0 else diff + (1 << category) - 1, category)
                code, length = ac_codes[0]
                writer.put(code, length)
    out += writer.flush() + b"\xFF\xD9"
    return bytes(out)


def gradient(top, bottom, rows=4, cols=4):
    return [[tuple(int(t + (b - t) * y / (rows - 1)) for t, b in zip(top, bottom))] * cols for y in range(rows)]


def mp3(frames):
    """MPEG-1 Layer III, 128 kbit/s, 44.1 kHz, mono frames of silence (empty side information)."""
    frame = b"\xFF\xFB\x90\xC0" + bytes(417 - 4)
    return frame * frames


def pdf(title, line):
    text = f"BT /F1 24 Tf 72 720 Td ({title}) Tj 0 -36 Td /F1 12 Tf ({line}) Tj ET".encode()
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
        b"/Resources << /Font << /F1 5 0 R >> >> >>",
        b"<< /Length %d >>\nstream\n" % len(text) + text + b"\nendstream",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    ]
    out, offsets = bytearray(b"%PDF-1.4\n"), []
    for number, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    out += b"".join(b"%010d 00000 n \n" % offset for offset in offsets)
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    return bytes(out)


def png(width, height, colour):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\x00" + bytes(colour) * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


FILES = {
    "photos/sunset.jpg": jpeg(gradient((250, 140, 40), (90, 30, 110))),
    "photos/2024/harbour.jpg": jpeg(gradient((120, 190, 240), (20, 60, 120))),
    "photos/2024/summer/meadow.jpg": jpeg(gradient((200, 230, 120), (40, 120, 30))),
    "music/chime.mp3": mp3(20),
    "music/live/encore.mp3": mp3(10),
    "docs/guide.pdf": pdf("Brindle guide", "A folder listing for your web site."),
    "docs/Report.PDF": pdf("Report", "Extensions match without regard to case."),
    "docs/notes.txt": b"Text files are not listed unless the file types name txt.\n",
    "images/logo.png": png(16, 16, (244, 210, 110)),
    "readme.pdf": pdf("Read me", "Open the folders to see more files."),
}


def main():
    for name, data in FILES.items():
        path = os.path.join(ROOT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as file:
            file.write(data)


if __name__ == "__main__":
    main()
