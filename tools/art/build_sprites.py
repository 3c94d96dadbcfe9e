#!/usr/bin/env python3
"""Writes every sprite of the game under assets/sprites, the characters' prefabs under
assets/prefabs/characters and their shared clips in assets/animations. Run from anywhere:

    python3 tools/art/build_sprites.py

A sprite module is any module in shared/ or levels/ with a `sprites()` function returning
{sprite id: Sprite}; they are found by looking, so a new level only adds its module. A level's
module (levels/level07.py) draws only ids under its own folder (level07/...). Rerunning writes
the same files again; an SVG that no module draws any more is removed."""
import importlib
import json
import os
import pkgutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))

import format_json  # noqa: E402
from characters import clips  # noqa: E402
from characters.prefab import prefab  # noqa: E402
from characters.skins import all_skins  # noqa: E402
from levels import level_clips  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
SPRITES = os.path.join(ASSETS, "sprites")
SPRITE_PACKAGES = ("shared", "levels")
LIBRARY = "humanoid"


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


def write_clips():
    """The shared clip library and every level's own, and their entries in the manifest."""
    folder = os.path.join(ASSETS, "animations")
    os.makedirs(folder, exist_ok=True)
    libraries = {LIBRARY: clips.library_json(), **level_clips.libraries()}
    for name, library in libraries.items():
        format_json.write(os.path.join(folder, name + ".json"), library)
    return libraries


def write_characters(libraries):
    """A prefab per skin, and the entries of the prefabs and clip libraries in the manifest."""
    library = libraries[LIBRARY]
    folder = os.path.join(ASSETS, "prefabs", "characters")
    os.makedirs(folder, exist_ok=True)
    skins = all_skins()
    for skin in skins:
        format_json.write(os.path.join(folder, skin.name + ".json"),
                       prefab(skin, LIBRARY, list(library["clips"])))
    manifest_path = os.path.join(ASSETS, "manifest.json")
    with open(manifest_path, encoding="utf-8") as source:
        manifest = json.load(source)
    prefabs = manifest.setdefault("prefabs", {})
    for name in [name for name in prefabs if name.startswith("characters/")]:
        del prefabs[name]
    for skin in skins:
        prefabs[f"characters/{skin.name}"] = f"prefabs/characters/{skin.name}.json"
    animations = manifest.setdefault("animations", {})
    for name in libraries:
        animations[name] = f"animations/{name}.json"
    format_json.write(manifest_path, manifest)
    return skins


def main():
    sprites = collect_sprites()
    write_sprites(sprites)
    libraries = write_clips()
    skins = write_characters(libraries)
    print(f"{len(sprites)} sprites written to {SPRITES}; {len(skins)} character prefabs; "
          f"{len(libraries)} clip libraries ({', '.join(libraries)})")


if __name__ == "__main__":
    main()
