#!/usr/bin/env python3
"""Fails when a compiled file opened a header from a layer above its own.

It reads what the compiler itself recorded, not the text of the includes: for every object
file of a Ninja build, tests included, the list of every file the compiler opened to make it
(`ninja -t deps`, kept from the compiler's dependency files). Each opened file is followed to
where it really lies, through the include roots' links and any "..", and mapped to its layer,
so no spelling of an include (a macro, a digraph, a comment or a line break inside it, a path
out of the checkout and back in, #include_next, any file ending) changes the verdict.

The layers, bottom up: data (the tables), battle (the rules), opponent (the computer player),
protocol (the network game's messages and sessions), network/link (its connections: sockets,
join code, encryption), network (the module that holds them, loaded only for a network game,
and its loader), res (the pictures and fonts), ui/screen
(screen services over Qt, itself in rooms: access, design, desktop, controls, form, program),
ui/windows (the game's windows), ui/network (the network window and the games that join the
network's links to the sessions and the battle window), ui/pads (gamepads as keyboards), app
(program start);
network/discovery (finding network games through Avahi and forwarding the router's port, on
Qt's D-Bus module; it stands on the protocol for its version alone);
res/generator, the program that draws the pictures, stands apart, and opponent/generator, the
program that works out the hard computer's table of moves, stands on the computer player alone.
A file may open headers of its own layer and of the layers below it; the rules, the computer
player, its generator and the protocol (data, battle, opponent, opponent/generator, protocol)
open no Qt header at all. A header outside the checkout and its build folder must be a system
one (the standard library, Qt, GoogleTest).

Usage: check_layers.py BUILD_FOLDER SOURCE_FOLDER QT_HEADERS_FOLDER
"""
import os
import pathlib
import subprocess
import sys

# Each layer's folder and the layers (by folder) it builds on directly; a file may open the
# headers of every layer reached from its own through this table. The generated version
# header (generated/brawl/Version.h in the build folder) is the layer "brawl" at the bottom.
BUILDS_ON = {
    "brawl": set(),
    "data": set(),
    "battle": {"data"},
    "opponent": {"battle"},
    "opponent/generator": {"opponent"},
    "protocol": {"battle"},
    # The network game's connections (network/link, over Qt's network module and Botan) and
    # the module that holds them with the loader the game links (network).
    "network/link": {"protocol"},
    "network": {"network/link", "network/discovery"},
    "res/generator": {"data"},
    "res": {"data"},
    # The screen services' rooms, bottom up; "ui/screen" itself is the library as a whole.
    "ui/screen/access": set(),
    "ui/screen/design": set(),
    "ui/screen/desktop": {"ui/screen/design", "brawl"},
    "ui/screen/controls": {"ui/screen/access", "ui/screen/desktop"},
    "ui/screen/form": {"ui/screen/controls", "res"},
    "ui/screen/program": {"ui/screen/form", "res", "brawl"},
    "ui/screen": {"ui/screen/program"},
    "ui/windows": {"ui/screen", "opponent", "battle", "res"},
    "ui/network": {"ui/windows", "network", "protocol"},
    "ui/pads": {"ui/windows"},
    "network/discovery": {"protocol"},
    "app": {"ui/pads", "ui/network", "ui/windows", "brawl"},
    # The benchmarks time the rules and the whole program, and measure the computer against the
    # exact solution of the fight.
    "bench": {"app", "opponent/generator"},
}
# The layers that are the rules of the game, the computer's generator and the protocol: the
# C++ standard library only.
NO_QT = {"data", "battle", "opponent", "opponent/generator", "protocol"}
# The test folders and the layers each one tests. Every object built from tests/ must come
# from one of them, so that a new folder cannot escape the check.
TESTS = {
    "tests/support/battle": {"battle"},
    "tests/support/main": {"ui/screen/program"},
    "tests/support/x11": {"ui/screen"},
    "tests/data": {"data"},
    "tests/battle": {"battle"},
    "tests/slow/fuzz": {"battle", "protocol"},
    "tests/support/protocol": {"protocol"},
    "tests/protocol": {"protocol"},
    "tests/network": {"network", "network/link"},
    "tests/opponent": {"opponent", "opponent/generator"},
    "tests/res": {"res", "res/generator"},
    "tests/support/screen": {"ui/screen"},
    "tests/ui/screen": {"ui/screen"},
    "tests/slow/wayland": {"ui/screen"},
    "tests/slow/x11": {"ui/screen"},
    "tests/support/windows": {"ui/windows"},
    "tests/ui/windows": {"ui/windows"},
    "tests/ui/pads": {"ui/pads"},
    "tests/slow/pads": {"ui/pads"},
    "tests/slow/look": {"ui/windows"},
    "tests/slow/scale": {"ui/windows"},
    "tests/slow/monkey": {"ui/windows"},
    "tests/slow/valgrind": {"ui/windows"},
    "tests/layout": {"ui/windows", "ui/network"},
    "tests/app": {"app"},
    "tests/slow/e2e": {"app"},
    "tests/network/discovery": {"network/discovery"},
    "tests/slow/network": {"network", "network/discovery"},
}
# Where a generated file of the build folder belongs, besides the folder it is generated in.
GENERATED = {"generated/brawl": "brawl"}
# The system's headers: the compiler's, the standard library's, Qt's and other libraries'.
SYSTEM = ("/usr/include/", "/usr/lib/", "/usr/local/include/")


def folder_of(path, folders):
    """The longest of `folders` that holds the relative path, or None."""
    for folder in sorted(folders, key=len, reverse=True):
        if path == folder or path.startswith(folder + "/"):
            return folder
    return None


def below(layers):
    """The layers `layers` stand on, themselves included."""
    reached, todo = set(), list(layers)
    while todo:
        layer = todo.pop()
        if layer not in reached:
            reached.add(layer)
            todo.extend(BUILDS_ON[layer])
    return reached


def ninja(build, *tool):
    """The output of a ninja tool run in the build folder."""
    return subprocess.run(["ninja", "-C", str(build), "-t", *tool], check=True,
                          capture_output=True, text=True).stdout


def compiled_objects(build):
    """Every object file the build makes from C or C++ source."""
    objects = set()
    for line in ninja(build, "targets", "all").splitlines():
        output, _, rule = line.rpartition(": ")
        if rule.startswith(("CXX_COMPILER", "C_COMPILER")):
            objects.add(output)
    return objects


def recorded_deps(build):
    """Each object's files as the compiler opened them, its source first."""
    deps, current = {}, None
    for line in ninja(build, "deps").splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            current = line.split(": #deps")[0]
            deps[current] = [] if "(VALID)" in line else None
        elif current is not None and deps[current] is not None:
            deps[current].append(line.strip())
    return deps


class Checker:
    def __init__(self, build, source, qt_headers):
        self.build = build
        self.source = source
        self.qt_headers = qt_headers

    def place(self, opened):
        """Where the file the compiler opened really lies: ("layer", name), ("test", folder),
        ("qt", None), ("system", None) or ("outside", None) for anything else."""
        real = pathlib.Path(os.path.realpath(self.build / opened))
        if not real.exists():
            # Ninja keeps paths with ".." taken out as text, so "data/../battle/X.h" behind an
            # include root's link is recorded as a path that leads nowhere.
            return "outside", "no such file: a '..' after a link of an include root"
        for tree in (self.build, self.source):  # the build folder may lie in the checkout
            if real.is_relative_to(tree):
                relative = real.relative_to(tree).as_posix()
                generated = folder_of(relative, GENERATED)
                if tree == self.build and generated:
                    return "layer", GENERATED[generated]
                test = folder_of(relative, TESTS)
                if test:
                    return "test", test
                layer = folder_of(relative, BUILDS_ON)
                return ("layer", layer) if layer else ("outside", relative)
        if real.is_relative_to(self.qt_headers):
            return "qt", None
        if str(real).startswith(SYSTEM):
            return "system", None
        return "outside", str(real)

    def layers_of(self, kind, name):
        """The layers a source file's place stands for."""
        return TESTS[name] if kind == "test" else {name}

    def violations(self):
        """Yields one line for every object not yet built and every header it may not open."""
        deps = recorded_deps(self.build)
        for obj in sorted(compiled_objects(self.build)):
            files = deps.get(obj)
            if not files:
                yield f"{obj}: no record of what the compiler opened (build everything first)"
                continue
            kind, name = self.place(files[0])
            if kind not in ("layer", "test"):
                yield f"{obj}: built from {files[0]}, which belongs to no layer in check_layers.py"
                continue
            own = self.layers_of(kind, name)
            allowed = below(own)
            for opened in files[1:]:
                where, what = self.place(opened)
                if where == "qt" and own & NO_QT:
                    yield f"{files[0]}: opened {opened}, bringing Qt into the rules"
                elif where == "outside":
                    yield f"{files[0]}: opened {opened}, which lies outside every layer ({what})"
                elif where == "test" and kind == "layer":
                    yield f"{files[0]}: opened {opened}, a file of the tests"
                elif where in ("layer", "test") and not self.layers_of(where, what) <= allowed:
                    yield f"{files[0]}: opened {opened}, of the layer {what}, above its own"


def main():
    build, source, qt_headers = (pathlib.Path(a).resolve() for a in sys.argv[1:4])
    found = sorted(set(Checker(build, source, qt_headers).violations()))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} header(s) opened outside the layers")
        return 1
    print(f"each of the {len(compiled_objects(build))} compiled files opened only headers of its "
          "own layer or below")
    return 0


if __name__ == "__main__":
    sys.exit(main())
