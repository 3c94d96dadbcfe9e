"""Every character skin: each module here defines SKIN, and is found by looking."""
import importlib
import os
import pkgutil


def all_skins():
    folder = os.path.dirname(os.path.abspath(__file__))
    names = sorted(info.name for info in pkgutil.iter_modules([folder]))
    return [importlib.import_module(f"{__name__}.{name}").SKIN for name in names]


def skin(name):
    return importlib.import_module(f"{__name__}.{name}").SKIN
