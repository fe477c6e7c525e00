#!/usr/bin/env bash
# Makes data/icons/sekvora.ico, the Windows program's icon, from data/icons/scalable/sekvora.svg:
# the sizes Windows shows (16 to 256 pixels), each rendered by rsvg-convert (Debian's
# librsvg2-bin) and stored as PNG in the icon file, as Windows Vista and later read it.
# Run it after changing the SVG; the build takes the committed .ico.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v rsvg-convert >/dev/null || { echo "needs rsvg-convert (apt-get install librsvg2-bin)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sizes=(16 20 24 32 40 48 64 256)
for size in "${sizes[@]}"; do
  rsvg-convert -w "$size" -h "$size" data/icons/scalable/sekvora.svg -o "$work/$size.png"
done
python3 - "$work" data/icons/sekvora.ico "${sizes[@]}" <<'PY'
import struct, sys
work, target, sizes = sys.argv[1], sys.argv[2], [int(s) for s in sys.argv[3:]]
images = [open(f"{work}/{s}.png", "rb").read() for s in sizes]
header = struct.pack("<HHH", 0, 1, len(images))  # reserved, type 1 (icon), count
offset = len(header) + 16 * len(images)
entries, data = b"", b""
for size, png in zip(sizes, images):
    # width and height 0 stand for 256; no palette; 1 plane; 32 bits a pixel
    entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(png), offset)
    offset += len(png)
    data += png
open(target, "wb").write(header + entries + data)
PY
echo "wrote data/icons/sekvora.ico (${sizes[*]} pixels)"
