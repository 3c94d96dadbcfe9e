#!/usr/bin/env python3
"""Formats scene, prefab and animation files the way the assets are written: a value that fits
on one line of 100 characters stays on one line, anything longer opens up one level, so a scene
reads object by object. Keys keep their order.

    python3 tools/format_json.py FILE...        # rewrite in place
    python3 tools/format_json.py --check FILE... # exit 1 if any file would change"""
import json
import sys

WIDTH = 100


def dump(value, indent=0, lead=0):
    """`value` as text, its later lines indented by `indent`; `lead` is what stands before it
    on its first line."""
    flat = json.dumps(value, ensure_ascii=False)
    if indent + lead + len(flat) <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = []
        for key, item in value.items():
            name = json.dumps(key, ensure_ascii=False) + ": "
            items.append(pad + name + dump(item, indent + 2, len(name)))
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dump(item, indent + 2) for item in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def formatted(text):
    return dump(json.loads(text)) + "\n"


def main(args):
    check = "--check" in args
    changed = []
    for name in (a for a in args if a != "--check"):
        with open(name, encoding="utf-8") as f:
            text = f.read()
        out = formatted(text)
        if out != text:
            changed.append(name)
            if not check:
                with open(name, "w", encoding="utf-8") as f:
                    f.write(out)
    if check and changed:
        print("not formatted: " + " ".join(changed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
