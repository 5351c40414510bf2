#!/usr/bin/env python3
"""Checks the screenshots of `elvarin --self-test --screenshots DOSSIER`, byte by byte.

Each of the thirteen files the self-test writes must be there, a PNG of its fixed shape: the
signature, one IHDR (8-bit RGB, the window's size), exactly one IDAT, IEND; valid CRCs; a
zlib stream 78 01 of stored blocks (65,535 bytes but the last, BFINAL on the last only, NLEN
the complement of LEN) whose Adler-32 is right; filter 0 on every row. Exit status 0 when all
hold, 1 otherwise.

Usage: check_screenshots.py DOSSIER
"""
import os
import struct
import sys
import zlib

MAIN = (1180, 760)
SETTINGS = (720, 600)
# File name: (width, height in device pixels).
SCREENSHOTS = {
    "01-principale.png": MAIN,
    "02-panneau-detail.png": MAIN,
    "03-menu-contextuel.png": MAIN,
    "04-recherche.png": MAIN,
    "05-theme-sombre.png": MAIN,
    "06-dictionnaire.png": (860, 640),
    "07-parametres.png": SETTINGS,
    "08-dictionnaire-personnel.png": SETTINGS,
    "08b-regles-avancees.png": SETTINGS,
    "08c-integration.png": SETTINGS,
    "09-a-propos.png": (560, 560),
    "10-confirmation.png": MAIN,
    "11-hidpi-x2.png": (2360, 1520),
}
SIGNATURE = b"\x89PNG\r\n\x1a\n"
MAX_BLOCK = 65535


def chunks(data):
    """The (type, data) of each chunk after the signature; raises ValueError on a fault."""
    out = []
    at = len(SIGNATURE)
    while at < len(data):
        if len(data) - at < 12:
            raise ValueError(f"chunk tronqué à l'octet {at}")
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        if len(body) != length or len(data) < at + 12 + length:
            raise ValueError(f"chunk {kind!r} tronqué")
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        if zlib.crc32(kind + body) != crc:
            raise ValueError(f"CRC faux du chunk {kind.decode('latin-1')}")
        out.append((kind, body))
        at += 12 + length
    return out


def stored_blocks(stream):
    """The raw data of a zlib stream of stored blocks; raises ValueError on anything else."""
    if stream[:2] != b"\x78\x01":
        raise ValueError(f"en-tête zlib {stream[:2].hex()} au lieu de 7801")
    raw = bytearray()
    at = 2
    while True:
        if len(stream) - at < 5:
            raise ValueError("bloc tronqué")
        head = stream[at]
        length, nlength = struct.unpack("<HH", stream[at + 1:at + 5])
        if head not in (0, 1):
            raise ValueError(f"bloc autre que « stocké » (octet {head:#x})")
        if length ^ 0xFFFF != nlength:
            raise ValueError("NLEN n'est pas le complément de LEN")
        at += 5
        raw += stream[at:at + length]
        at += length
        if head == 1:
            break
        if length != MAX_BLOCK:
            raise ValueError(f"bloc intermédiaire de {length} octets")
    if len(stream) - at != 4:
        raise ValueError("octets après le bloc final")
    (adler,) = struct.unpack(">I", stream[at:])
    if zlib.adler32(bytes(raw)) != adler:
        raise ValueError("Adler-32 faux")
    return bytes(raw)


def check(path, width, height):
    """Raises ValueError on the first fault of the file."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(SIGNATURE):
        raise ValueError("signature PNG absente")
    found = chunks(data)
    kinds = [kind for kind, _ in found]
    if kinds != [b"IHDR", b"IDAT", b"IEND"]:
        raise ValueError(f"chunks {[k.decode('latin-1') for k in kinds]} au lieu de IHDR, IDAT, IEND")
    header = found[0][1]
    if header != struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0):
        got = struct.unpack(">II", header[:8]) if len(header) >= 8 else header
        raise ValueError(f"IHDR inattendu (taille {got}, attendu {width} × {height}, RGB 8 bits)")
    raw = stored_blocks(found[1][1])
    row = width * 3 + 1
    if len(raw) != row * height:
        raise ValueError(f"{len(raw)} octets d'image au lieu de {row * height}")
    for y in range(height):
        if raw[y * row] != 0:
            raise ValueError(f"filtre {raw[y * row]} sur la ligne {y}")
    if zlib.decompress(found[1][1]) != raw:
        raise ValueError("zlib ne relit pas le flux")


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    folder = argv[1]
    faults = 0
    for name, (width, height) in SCREENSHOTS.items():
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            print(f"  [ÉCHEC] {name} : absent")
            faults += 1
            continue
        try:
            check(path, width, height)
            print(f"  [ok]    {name} ({width} × {height})")
        except (OSError, ValueError) as fault:
            print(f"  [ÉCHEC] {name} : {fault}")
            faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
