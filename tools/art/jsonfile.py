"""Writes generated JSON so that people can read it: an object or list that fits on a line stays
on one line (a key [0.5, [12, -4]], a short track), anything longer is broken over lines."""
import json

WIDTH = 100


def dumps(value, indent=0):
    flat = json.dumps(value, separators=(", ", ": "))
    if len(flat) + indent <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return flat
    inner = " " * (indent + 2)
    if isinstance(value, dict):
        items = [f"{inner}{json.dumps(key)}: {dumps(item, indent + 2)}"
                 for key, item in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [inner + dumps(item, indent + 2) for item in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write(path, value):
    with open(path, "w", encoding="utf-8") as out:
        out.write(dumps(value) + "\n")
