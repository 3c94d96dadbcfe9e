#!/usr/bin/env python3
"""Draws one sample backdrop for each scenery helper, to see what the kit offers before
drawing a level (never shipped):

    python3 tools/art/samples.py [--out /tmp/tightspot-samples]

Writes the SVGs there, and PNGs beside them (and all.png, the lot side by side) when
rsvg-convert is installed (Debian's librsvg2-bin)."""
import argparse
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from draw.palette import SAND, SAND_DARK  # noqa: E402
from draw.svg import Sprite  # noqa: E402
from scenery import floors, jungle, room, sky, street, walls, water  # noqa: E402


def backdrop():
    return Sprite(1080, 1920)


def samples():
    out = {}
    s = backdrop()
    walls.stone(s, (0, 0, 1080, 480), seed=3)
    walls.brick(s, (0, 480, 1080, 960), seed=3)
    walls.tiles(s, (0, 960, 1080, 1440), checker="#c8dde3")
    walls.wallpaper(s, (0, 1440, 540, 1920), kind="dots")
    walls.wallpaper(s, (540, 1440, 1080, 1920), kind="diamonds")
    out["walls"] = s
    s = backdrop()
    floors.tiles(s, (0, 0, 1080, 640))
    floors.flagstones(s, (0, 640, 1080, 1280), seed=2)
    floors.planks(s, (0, 1280, 1080, 1920), seed=2)
    out["floors"] = s
    s = backdrop()
    sky.day(s, (0, 0, 1080, 640), sun=(860, 180), clouds=3, seed=2)
    sky.dusk(s, (0, 640, 1080, 1280), sun=(300, 1180), seed=3)
    sky.night(s, (0, 1280, 1080, 1920), moon=(800, 1450), seed=2)
    out["skies"] = s
    out["space"] = sky.space(backdrop(), seed=4)
    s = backdrop()
    room.interior(s, floor_y=1262, seed=2)
    room.window(s, (110, 420, 470, 860), outside="day")
    room.door(s, (640, 720, 920, 1240))
    room.hanging_lamp(s, 540, 0, cord=120)
    room.floor_lamp(s, 980, 1240)
    room.clock(s, 300, 250)
    room.picture(s, (650, 360, 900, 560))
    out["room"] = s
    s = backdrop()
    room.interior(s, floor_y=1200, wallpaper="#cfe3d4", pattern="#b7d3be", kind="diamonds",
                  floor="tiles")
    room.window(s, (120, 380, 560, 820), outside="night", curtains=None, bars=True)
    room.door(s, (680, 680, 960, 1180), open_=True)
    out["room_night"] = s
    out["street"] = street.street(backdrop(), seed=2)
    out["street_night"] = street.street(backdrop(), time="night", houses=2, seed=5)
    out["jungle"] = jungle.jungle(backdrop(), seed=2)
    s = backdrop()
    sky.day(s, (0, 0, 1080, 900), clouds=2, seed=6)
    water.water(s, (0, 900, 1080, 1920), kind="sea", seed=2)
    jungle.ground(s, (0, 1450, 1080, 1920), earth=SAND, dark=SAND_DARK, grass="#c9b26a", seed=2)
    jungle.palm(s, 220, 1520, seed=2)
    water.wave_front(s, 1760)
    out["sea"] = s
    s = backdrop()
    sky.day(s, (0, 0, 1080, 700), clouds=2, seed=8)
    jungle.far_canopy(s, (0, 300, 1080, 800), seed=3)
    jungle.ground(s, (0, 760, 1080, 1000), seed=3)
    water.water(s, (0, 1000, 1080, 1500), seed=3)
    jungle.ground(s, (0, 1500, 1080, 1920), seed=4)
    out["river"] = s
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default="/tmp/tightspot-samples")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    pictures = []
    for name, sprite in samples().items():
        svg = os.path.join(args.out, name + ".svg")
        with open(svg, "w", encoding="utf-8") as out:
            out.write(sprite.text())
        if shutil.which("rsvg-convert"):
            png = os.path.join(args.out, name + ".png")
            subprocess.run(["rsvg-convert", "-w", "360", "-o", png, svg], check=True)
            pictures.append(png)
    if pictures and shutil.which("convert"):
        subprocess.run(["convert", *pictures, "+append", os.path.join(args.out, "all.png")],
                       check=True)
    print(f"samples in {args.out}")


if __name__ == "__main__":
    main()
