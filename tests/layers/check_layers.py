#!/usr/bin/env python3
"""Fails when a source file includes a header from a layer above its own.

The layers, bottom up: data (the tables), battle (the rules), res (the pictures and fonts),
ui/screen (screen services over Qt), ui/windows (the game's windows), app (program start).
A file may include headers of its own layer and of the layers its layer builds on; the rules
(data, battle) include no Qt header at all. Usage: check_layers.py REPOSITORY_ROOT
"""
import pathlib
import re
import sys

# Each layer's folder and the layers (by folder) whose headers its files may include. The
# generated version header ("brawl/Version.h") counts as a layer of its own at the bottom.
ALLOWED = {
    "data": {"data"},
    "battle": {"battle", "data"},
    "res": {"res", "data"},
    "ui/screen": {"ui/screen", "res", "brawl"},
    "ui/windows": {"ui/windows", "ui/screen", "battle", "data", "res", "brawl"},
    "app": {"app", "ui/windows", "ui/screen", "brawl"},
}
# The layers that are the rules of the game: the C++ standard library only.
NO_QT = {"data", "battle"}

QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ANGLED = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.M)


def layer_of(path):
    """The layer a repository path belongs to, or None for folders outside the layers."""
    for layer in sorted(ALLOWED, key=len, reverse=True):
        if path == layer or path.startswith(layer + "/"):
            return layer
    return None


def violations(root):
    """Yields "file: include" for every include that reaches outside the file's layers."""
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".h", ".cpp") or not source.is_file():
            continue
        relative = source.relative_to(root).as_posix()
        layer = layer_of(relative)
        if layer is None:
            continue
        text = source.read_text(encoding="utf-8")
        for header in QUOTED.findall(text):
            # A header named without a folder sits beside the file.
            target = layer if "/" not in header else layer_of(header) or header.split("/")[0]
            if target not in ALLOWED[layer]:
                yield f"{relative}: #include \"{header}\" reaches the layer {target}"
        if layer in NO_QT:
            for header in ANGLED.findall(text):
                if header.startswith("Q"):
                    yield f"{relative}: #include <{header}> brings Qt into the rules"


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    found = list(violations(root))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) reach above their layer")
        return 1
    print("every include stays within its layer or below")
    return 0


if __name__ == "__main__":
    sys.exit(main())
