#!/usr/bin/env python3
"""A contact sheet of generated sprites, for looking at them side by side (never shipped):

    python3 tools/art/sheet.py characters/girl/ props/ --out /tmp/sheet.png [--grey] [--scale 0.5]

Each argument is the start of sprite ids ("characters/cop/face_", "props/"). --under draws
one sprite beneath every cell, centred (a head under its faces). The sheet is an SVG
that nests the sprites' files; with an --out ending in .png it is rasterised by rsvg-convert
(Debian's librsvg2-bin), which draws a little more than the game does: check the final look in
the game itself (tightspot --screenshot). --grey shows the sheet in greyscale, to check that a
picture still reads without its colours."""
import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SPRITES = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sprites"))


def sprite_ids(patterns):
    every = []
    for folder, _dirs, files in os.walk(SPRITES):
        for file in files:
            if file.endswith(".svg"):
                every.append(os.path.relpath(os.path.join(folder, file), SPRITES)[:-4]
                             .replace(os.sep, "/"))
    chosen = []
    for pattern in patterns:
        chosen += sorted(i for i in every if i.startswith(pattern))
    return chosen


def read(sprite_id):
    with open(os.path.join(SPRITES, sprite_id + ".svg"), encoding="utf-8") as svg:
        text = svg.read().strip()
    w, h = (float(v) for v in re.search(r'width="([\d.]+)" height="([\d.]+)"', text).groups())
    return text, w, h


def nested(text, x, y, w, h):
    return re.sub(r'^<svg xmlns="[^"]*" width="[^"]*" height="[^"]*"',
                  f'<svg x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}"', text)


def sheet(ids, scale, columns, grey, under=None):
    cells, x, y, row_height, width = [], 20, 20, 0, 0
    limit = columns * 400
    for sprite_id in ids:
        text, w, h = read(sprite_id)
        w, h = w * scale, h * scale
        if x + w > limit and x > 20:
            x, y, row_height = 20, y + row_height + 50, 0
        base = ""
        if under:
            base_text, bw, bh = read(under)
            bw, bh = bw * scale, bh * scale
            base = nested(base_text, x + (w - bw) / 2, y + (h - bh) / 2, bw, bh)
        cells.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#d8d0c4"/>' + base +
                     nested(text, x, y, w, h) +
                     f'<text x="{x}" y="{y + h + 18}" font-size="14" font-family="sans-serif">'
                     f"{sprite_id}</text>")
        x += w + 30
        row_height = max(row_height, h)
        width = max(width, x)
    height = y + row_height + 40
    grey_filter = ('<filter id="grey"><feColorMatrix type="saturate" values="0"/></filter>'
                   if grey else "")
    body = f'<g filter="url(#grey)">{"".join(cells)}</g>' if grey else "".join(cells)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            f'<defs>{grey_filter}</defs><rect width="100%" height="100%" fill="#f4efe6"/>'
            f"{body}</svg>\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("ids", nargs="+")
    parser.add_argument("--out", default="/tmp/sheet.png")
    parser.add_argument("--scale", type=float, default=0.5)
    parser.add_argument("--columns", type=int, default=5)
    parser.add_argument("--grey", action="store_true")
    parser.add_argument("--under")
    args = parser.parse_args()
    ids = sprite_ids(args.ids)
    if not ids:
        sys.exit("no sprite matches")
    text = sheet(ids, args.scale, args.columns, args.grey, args.under)
    if args.out.endswith(".png"):
        subprocess.run(["rsvg-convert", "-o", args.out], input=text.encode(), check=True)
    else:
        with open(args.out, "w", encoding="utf-8") as out:
            out.write(text)
    print(f"{len(ids)} sprites on {args.out}")


if __name__ == "__main__":
    main()
