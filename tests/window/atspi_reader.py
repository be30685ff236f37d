#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Skyballer developers
# SPDX-License-Identifier: MIT
"""Reads the running game over AT-SPI as a screen reader does.

atspi_reader.py tree           prints every accessible of the game as JSON:
                               role, name, description, showing, actions
atspi_reader.py do NAME INDEX  runs action INDEX of the accessible NAME
atspi_reader.py line NAME      focuses the text NAME and prints the line a
                               screen reader speaks of it: its text taken
                               run of text attributes by run, as Orca does
Exits 1 while the game is not on the accessibility bus yet.
"""
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def game():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_name().lower() == "skyballer":
            return application
    return None


def walk(accessible):
    # Cached values would hide what changed since the last read.
    accessible.clear_cache()
    yield accessible
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            yield from walk(child)


def actions(accessible):
    action = accessible.get_action_iface()
    if action is None:
        return []
    return [{"name": action.get_action_name(i), "description": action.get_action_description(i)}
            for i in range(action.get_n_actions())]


def facts(accessible):
    return {
        "role": accessible.get_role_name(),
        "name": accessible.get_name(),
        "description": accessible.get_description(),
        "showing": accessible.get_state_set().contains(Atspi.StateType.SHOWING),
        "actions": actions(accessible),
    }


def spoken_line(accessible):
    text = accessible.get_text_iface()
    count = text.get_character_count()
    # Orca 43 walks the attribute runs from the start and speaks from the
    # first run's start to the last run's end.
    runs = []
    offset = 0
    while offset < count:
        run = text.get_attribute_run(offset, False)
        runs.append((max(run.start_offset, offset), run.end_offset))
        offset = max(run.end_offset, offset + 1)
    if not runs:
        return ""
    return text.get_text(runs[0][0], runs[-1][1])


def main(arguments):
    application = game()
    if application is None:
        return 1
    if arguments[:1] == ["tree"]:
        print(json.dumps([facts(accessible) for accessible in walk(application)], ensure_ascii=False))
        return 0
    if arguments[:1] == ["do"] and len(arguments) == 3:
        for accessible in walk(application):
            if accessible.get_name() == arguments[1]:
                return 0 if accessible.get_action_iface().do_action(int(arguments[2])) else 1
        return 1
    if arguments[:1] == ["line"] and len(arguments) == 2:
        for accessible in walk(application):
            if accessible.get_name() == arguments[1] and accessible.get_role_name() == "text":
                accessible.get_component_iface().grab_focus()
                print(json.dumps({"line": spoken_line(accessible)}, ensure_ascii=False))
                return 0
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
