#!/usr/bin/env python3
"""Fails when a source file includes a header from a layer above its own.

The layers, bottom up: data (the tables), battle (the rules), opponent (the computer player),
res (the pictures and fonts), ui/screen (screen services over Qt), ui/windows (the game's
windows), app (program start). A file may include headers of its own layer and of the layers
its layer builds on; the rules and the computer player (data, battle, opponent) include no Qt
header at all. The tests belong to the layer they test (TESTS)
and follow the same rule. Every include counts: quoted or angled, spelt from the repository
root or relative to the file ("../battle/Bout.h"). A Qt header is told by where it lives
under Qt's headers folder, so lower-case ones (<qglobal.h>) count too.

Usage: check_layers.py REPOSITORY_ROOT QT_HEADERS_FOLDER
"""
import os
import pathlib
import re
import sys

# Each layer's folder and the layers (by folder) whose headers its files may include. The
# generated version header ("brawl/Version.h") counts as a layer of its own at the bottom.
ALLOWED = {
    "data": {"data"},
    "battle": {"battle", "data"},
    "opponent": {"opponent", "battle", "data"},
    "res": {"res", "data"},
    "ui/screen": {"ui/screen", "res", "brawl"},
    "ui/windows": {"ui/windows", "ui/screen", "opponent", "battle", "data", "res", "brawl"},
    "app": {"app", "ui/windows", "ui/screen", "opponent", "brawl"},
}
# The layers that are the rules of the game: the C++ standard library only.
NO_QT = {"data", "battle", "opponent"}
# The test folders and the layer each one tests. Every C++ file under tests/ must sit in one
# of them, so that a new folder cannot escape the check.
TESTS = {
    "tests/support/core": "battle",
    "tests/core": "battle",
    "tests/fuzz": "battle",
    "tests/opponent": "opponent",
    "tests/res": "res",
    "tests/support/screen": "ui/screen",
    "tests/ui/screen": "ui/screen",
    "tests/wayland": "ui/screen",
    "tests/x11": "ui/screen",
    "tests/support/windows": "ui/windows",
    "tests/ui/windows": "ui/windows",
    "tests/look": "ui/windows",
    "tests/scale": "ui/windows",
    "tests/monkey": "ui/windows",
    "tests/valgrind": "ui/windows",
    "tests/layout": "ui/windows",
    "tests/app": "app",
    "tests/e2e": "app",
}

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)', re.M)
SOURCES = (".h", ".cpp")


def folder_of(path, table):
    """The longest folder of `table` that holds the repository path, or None."""
    for folder in sorted(table, key=len, reverse=True):
        if path == folder or path.startswith(folder + "/"):
            return folder
    return None


def layer_of(path):
    """The layer a repository path belongs to (a test folder counts as the layer it tests)."""
    test = folder_of(path, TESTS)
    return TESTS[test] if test else folder_of(path, ALLOWED)


class Checker:
    def __init__(self, root, qt_headers):
        self.root = root
        self.qt_headers = qt_headers
        # Qt's module folders (QtCore, QtGui, ...): a header directly in one of them is Qt's.
        self.qt_modules = [p for p in qt_headers.iterdir() if p.is_dir()]
        # The first folder of a spelling that names the repository's own headers.
        self.own = {p.name for p in root.iterdir() if p.is_dir()} | {"brawl"}

    def is_qt(self, header):
        """Whether `header`, as included, is one of Qt's (<QString>, <qglobal.h>,
        <QtCore/qstring.h>)."""
        if header.startswith("Q") or (self.qt_headers / header).is_file():
            return True
        return any((module / header).is_file() for module in self.qt_modules)

    def target(self, source, header, quoted):
        """The repository path `header` names from `source`, or None for a system header.
        A quoted include is looked up beside the file first, as the compiler does."""
        if quoted:
            beside = os.path.normpath(os.path.join(os.path.dirname(source), header))
            if not beside.startswith("..") and (self.root / beside).is_file():
                return beside
        if header.split("/")[0] in self.own:
            return os.path.normpath(header)
        return None

    def violations(self):
        """Yields one line for every include that reaches outside the file's layers."""
        for source in sorted(self.root.rglob("*")):
            if source.suffix not in SOURCES or not source.is_file():
                continue
            relative = source.relative_to(self.root).as_posix()
            # Build folders kept in the tree (build*/, as .gitignore has them) are no source.
            if relative.split("/")[0].startswith("build"):
                continue
            layer = layer_of(relative)
            if layer is None:
                if relative.startswith("tests/"):
                    yield f"{relative}: a test folder with no layer in check_layers.py TESTS"
                continue
            text = source.read_text(encoding="utf-8")
            for quoted, angled in INCLUDE.findall(text):
                header = quoted or angled
                spelt = f'"{header}"' if quoted else f"<{header}>"
                path = self.target(relative, header, bool(quoted))
                if path is not None:
                    reached = layer_of(path) or path.split("/")[0]
                    if reached not in ALLOWED[layer]:
                        yield f"{relative}: #include {spelt} reaches the layer {reached}"
                elif layer in NO_QT and self.is_qt(header):
                    yield f"{relative}: #include {spelt} brings Qt into the rules"


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    found = list(Checker(root, pathlib.Path(sys.argv[2])).violations())
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} file(s) or include(s) outside the layers")
        return 1
    print("every include stays within its layer or below")
    return 0


if __name__ == "__main__":
    sys.exit(main())
