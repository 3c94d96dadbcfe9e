#!/usr/bin/env python3
"""The one layout of every JSON file under assets/, hand-edited or generated: a value that fits
on one line of 100 characters stays on one line; anything longer opens up one level, an object
a member a line and a list an item a line, so a scene reads object by object. A list of plain
values (numbers, names, keys like [0.5, [12, -4]]) that holds no object fills its lines
instead. Keys keep their order.

    python3 tools/format_json.py FILE|FOLDER...          # rewrite in place
    python3 tools/format_json.py --check FILE|FOLDER...  # exit 1 naming the files not laid out so

A folder stands for every .json file below it. The generator (tools/art/) writes through
`write` here, so what it writes is already in this layout."""
import json
import os
import sys

WIDTH = 100


def _flat(value):
    return json.dumps(value, ensure_ascii=False)


def _holds_object(value):
    if isinstance(value, dict):
        return True
    return isinstance(value, list) and any(_holds_object(item) for item in value)


def dump(value, indent=0, lead=0):
    """`value` as text, its later lines indented by `indent`; `lead` is what stands before it
    on its first line."""
    flat = _flat(value)
    if indent + lead + len(flat) <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = []
        for key, item in value.items():
            name = _flat(key) + ": "
            items.append(pad + name + dump(item, indent + 2, len(name)))
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    flats = [_flat(item) for item in value]
    if not _holds_object(value) and all(len(pad) + len(item) + 1 <= WIDTH for item in flats):
        lines, line = [], ""
        for item in flats:
            if line and len(pad) + len(line) + 2 + len(item) + 1 > WIDTH:
                lines.append(line + ",")
                line = ""
            line = f"{line}, {item}" if line else item
        lines.append(line)
        return "[\n" + "\n".join(pad + line for line in lines) + "\n" + " " * indent + "]"
    items = [pad + dump(item, indent + 2) for item in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def text(value):
    """The whole file's text for `value`."""
    return dump(value) + "\n"


def formatted(source):
    return text(json.loads(source))


def write(path, value):
    with open(path, "w", encoding="utf-8") as out:
        out.write(text(value))


def json_files(names):
    """The files named, a folder standing for every .json file below it, in a fixed order."""
    for name in names:
        if not os.path.isdir(name):
            yield name
            continue
        for folder, dirs, files in os.walk(name):
            dirs.sort()
            for file in sorted(files):
                if file.endswith(".json"):
                    yield os.path.join(folder, file)


def main(args):
    check = "--check" in args
    changed = []
    for name in json_files(a for a in args if a != "--check"):
        with open(name, encoding="utf-8") as f:
            source = f.read()
        try:
            out = formatted(source)
        except json.JSONDecodeError as error:
            print(f"{name}: not JSON: {error}")
            return 1
        if out != source:
            changed.append(name)
            if not check:
                with open(name, "w", encoding="utf-8") as f:
                    f.write(out)
    if check and changed:
        print("not laid out as tools/format_json.py writes JSON (run it on them): "
              + " ".join(changed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
