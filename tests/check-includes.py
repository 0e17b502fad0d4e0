#!/usr/bin/env python3
"""Includes go down the rooms' graph, as the CMake files of src/ draw it.

A room is a folder of src/ whose CMakeLists.txt defines a target; it holds its
files and those of folders below it without targets of their own. Every
#include "room/..." of a file names its own room or one that its room's
targets link, directly or through other rooms; a Qt header needs a link to Qt.
And every link goes down LAYERS, so that no room includes one above it.

Usage: check-includes.py SRC_DIR"""

import re
import sys
from pathlib import Path

# The rooms from the bottom up; "Qt" stands for Qt6::*. A room links, and so
# includes, only rooms of earlier lines. A new room is placed here.
LAYERS = [
    ["generator/compose", "sheet/model"],
    ["generator/seeded", "sheet/run"],
    ["generator/sets"],
    ["cli", "library", "python"],
    ["web", "Qt"],
    ["web/page"], # the page's core holds the web core's name sets
    ["sheet/qt", "ui/look", "ui/commands"],
    ["ui/editor", "ui/output", "ui/start"],
    ["ui/windows"],
    ["ui"],
]
LAYER = {room: level for level, rooms in enumerate(LAYERS) for room in rooms}

TARGET = re.compile(r"^\s*(?:add_library|add_executable|qt_add_executable|pybind11_add_module)"
                    r"\(\s*([\w-]+)", re.M)
LINKS = re.compile(r"^\s*target_link_libraries\(\s*([\w-]+)([^)]*)\)", re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<(Q\w*)[/>])', re.M)


def read_graph(src):
    """Each target's room, and the rooms each room links directly."""
    room_of = {}
    linked = {}
    # What every room links (the include path, the release's name), which the
    # web build, a project of its own, defines again for itself.
    shared = set(TARGET.findall((src / "CMakeLists.txt").read_text()))
    for cmake in src.rglob("CMakeLists.txt"):
        text = cmake.read_text()
        room = cmake.parent.relative_to(src).as_posix()
        if room == ".":
            continue
        for target in TARGET.findall(text):
            if target not in shared:
                room_of[target] = room
        for target, names in LINKS.findall(text):
            linked.setdefault(target, []).extend(names.split())
    links = {room: set() for room in room_of.values()}
    for target, names in linked.items():
        for name in names:
            other = "Qt" if name.startswith("Qt6::") else room_of.get(name)
            if other and other != room_of[target]:
                links[room_of[target]].add(other)
    return links


def below(room, links):
    """The rooms a room links, directly or through others."""
    seen, todo = set(), [room]
    while todo:
        for other in links.get(todo.pop(), ()):
            if other not in seen:
                seen.add(other)
                todo.append(other)
    return seen


def room_of_path(path, rooms):
    """The deepest room holding a path of src/ ("generator/seeded/X.h")."""
    parts = Path(path).parent.parts
    for n in range(len(parts), -1, -1):
        if "/".join(parts[:n]) in rooms:
            return "/".join(parts[:n])
    return None


def faults(src):
    links = read_graph(src)
    found = [f"{room}: a room LAYERS does not place" for room in links if room not in LAYER]
    found += [f"{room} links {other}, a room above it" for room, others in links.items()
              for other in others if LAYER.get(other, -1) >= LAYER.get(room, 0)]
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".cpp", ".h"):
            continue
        name = file.relative_to(src).as_posix()
        room = room_of_path(name, links)
        reachable = below(room, links) | {room}
        for header, qt in INCLUDE.findall(file.read_text()):
            other = "Qt" if qt else room_of_path(header, links) if (src / header).is_file() else None
            if other and other not in reachable:
                found.append(f"{name} includes {header or qt}, but {room} does not link {other}")
    return found


if __name__ == "__main__":
    found = faults(Path(sys.argv[1]))
    print("\n".join(found) or "every include goes down the rooms' graph")
    sys.exit(1 if found else 0)
