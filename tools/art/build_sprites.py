#!/usr/bin/env python3
"""Writes every sprite of the game under assets/sprites. Run from anywhere:

    python3 tools/art/build_sprites.py

Sprites are plain SVG; rerunning overwrites them with the same drawings."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import character_sprites  # noqa: E402
import ui_sprites  # noqa: E402
import level01_sprites  # noqa: E402
import menu_sprites  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sprites"))


def main():
    sprites = {}
    for module in (character_sprites, ui_sprites, level01_sprites, menu_sprites):
        for sprite_id, sprite in module.sprites().items():
            if sprite_id in sprites:
                raise SystemExit(f"sprite {sprite_id} is drawn twice")
            sprites[sprite_id] = sprite
    for sprite_id, sprite in sorted(sprites.items()):
        path = os.path.join(OUT, sprite_id + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(sprite.text())
    print(f"{len(sprites)} sprites written to {OUT}")


if __name__ == "__main__":
    main()
