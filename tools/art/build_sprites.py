#!/usr/bin/env python3
"""Writes every generated file of the game: the sprites under assets/sprites, the characters'
prefabs under assets/prefabs/characters, the shared clips and every level's own in
assets/animations (levels/level_clips.py), and their entries in the manifest. Run from anywhere:

    python3 tools/art/build_sprites.py           # write them
    python3 tools/art/build_sprites.py --check   # write nothing; name the files that would
                                                 # change, and fail if there are any

A sprite module is any module in shared/ or levels/ with a `sprites()` function returning
{sprite id: Sprite}; they are found by looking, so a new level only adds its module. A level's
module (levels/level07.py) draws only ids under its own folder (level07/...). Rerunning writes
the same files again; an SVG that no module draws any more is removed. JSON is written in the
layout of tools/format_json.py."""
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


def sprite_files(sprites):
    return {os.path.join(SPRITES, sprite_id + ".svg"): sprite.text()
            for sprite_id, sprite in sorted(sprites.items())}


def stale_sprites(sprites):
    """The SVGs under assets/sprites that no module draws: everything there is generated."""
    stale = []
    for folder, _dirs, files in os.walk(SPRITES):
        for file in sorted(files):
            sprite_id = os.path.relpath(os.path.join(folder, file), SPRITES)[:-len(".svg")]
            if file.endswith(".svg") and sprite_id.replace(os.sep, "/") not in sprites:
                stale.append(os.path.join(folder, file))
    return stale


def clip_libraries():
    """{name: library}: the shared clips and every level's own."""
    return {LIBRARY: clips.library_json(), **level_clips.libraries()}


def character_files(libraries):
    """A prefab per skin, the clip libraries, and the manifest with their entries."""
    files = {os.path.join(ASSETS, "animations", name + ".json"): format_json.text(library)
             for name, library in libraries.items()}
    skins = all_skins()
    for skin in skins:
        path = os.path.join(ASSETS, "prefabs", "characters", skin.name + ".json")
        files[path] = format_json.text(prefab(skin, LIBRARY, list(libraries[LIBRARY]["clips"])))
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
    files[manifest_path] = format_json.text(manifest)
    return files, skins


def read(path):
    try:
        with open(path, encoding="utf-8") as source:
            return source.read()
    except FileNotFoundError:
        return None


def write(files, stale):
    for path, text in files.items():
        if read(path) != text:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)
    for path in stale:
        os.remove(path)
    for folder, _dirs, _files in os.walk(SPRITES, topdown=False):
        if not os.listdir(folder):
            os.rmdir(folder)


def check(files, stale):
    """The files that differ from what would be written, each with why; nothing is written."""
    out = []
    for path, text in files.items():
        found = read(path)
        if found != text:
            out.append((path, "missing" if found is None else "differs"))
    return out + [(path, "drawn by no module") for path in stale]


def main(args):
    if args not in ([], ["--check"]):
        raise SystemExit("usage: build_sprites.py [--check]")
    sprites = collect_sprites()
    libraries = clip_libraries()
    files, skins = character_files(libraries)
    files.update(sprite_files(sprites))
    stale = stale_sprites(sprites)
    if args == ["--check"]:
        wrong = check(files, stale)
        root = os.path.dirname(ASSETS)
        for path, why in wrong:
            print(f"{os.path.relpath(path, root)}: {why}")
        if wrong:
            print(f"{len(wrong)} generated files are not as tools/art/build_sprites.py writes "
                  "them: change the code there and rerun it, never the files by hand")
            return 1
        return 0
    write(files, stale)
    print(f"{len(sprites)} sprites written to {SPRITES}; {len(skins)} character prefabs; "
          f"{len(libraries)} clip libraries ({', '.join(libraries)})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
