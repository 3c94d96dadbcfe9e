#!/usr/bin/env python3
"""Writes every sprite of the game under assets/sprites. Run from anywhere:

    python3 tools/art/build_sprites.py

A sprite module is any module in shared/ or levels/ with a `sprites()` function returning
{sprite id: Sprite}; they are found by looking, so a new level only adds its module. A level's
module (levels/level07.py) draws only ids under its own folder (level07/...). Rerunning writes
the same files again; an SVG that no module draws any more is removed."""
import importlib
import os
import pkgutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
SPRITES = os.path.join(ASSETS, "sprites")
SPRITE_PACKAGES = ("shared", "levels")


def sprite_modules():
    """Every sprite module, in a fixed order: the shared ones, then the levels by name."""
    for package in SPRITE_PACKAGES:
        folder = os.path.join(HERE, package)
        for info in sorted(pkgutil.iter_modules([folder]), key=lambda found: found.name):
            module = importlib.import_module(f"{package}.{info.name}")
            if hasattr(module, "sprites"):
                yield package, info.name, module


def collect_sprites():
    sprites, drawn_by = {}, {}
    for package, name, module in sprite_modules():
        where = f"{package}/{name}.py"
        for sprite_id, sprite in module.sprites().items():
            if package == "levels" and not sprite_id.startswith(name + "/"):
                raise SystemExit(f"{where} draws {sprite_id}: a level draws only {name}/...")
            if sprite_id in sprites:
                raise SystemExit(f"sprite {sprite_id} is drawn twice: by {drawn_by[sprite_id]} "
                                 f"and by {where}")
            sprites[sprite_id] = sprite
            drawn_by[sprite_id] = where
    return sprites


def write_sprites(sprites):
    for sprite_id, sprite in sorted(sprites.items()):
        path = os.path.join(SPRITES, sprite_id + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(sprite.text())
    # Everything in the folder is generated: what is no longer drawn goes.
    for folder, _dirs, files in os.walk(SPRITES, topdown=False):
        for file in files:
            sprite_id = os.path.relpath(os.path.join(folder, file), SPRITES)[:-len(".svg")]
            if file.endswith(".svg") and sprite_id.replace(os.sep, "/") not in sprites:
                os.remove(os.path.join(folder, file))
        if not os.listdir(folder):
            os.rmdir(folder)


def main():
    sprites = collect_sprites()
    write_sprites(sprites)
    print(f"{len(sprites)} sprites written to {SPRITES}")


if __name__ == "__main__":
    main()
