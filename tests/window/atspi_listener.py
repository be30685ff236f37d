#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Skyballer developers
# SPDX-License-Identifier: MIT
"""Listens to the game over AT-SPI as a screen reader does, until ended.

For every event the game sends (focus, selection, text, names, children,
notifications) it reads the source as a screen reader would: name, role,
description, states, actions, value, and a text's caret, selection and the
line around it run of text attributes by run. What it reads is thrown away:
it is there so that the game's accessibility code answers under random
input. Exits 1 if the accessibility bus cannot be reached.
"""
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Debian 12's bindings mark the interface getters deprecated; they still work.
warnings.filterwarnings("ignore", category=DeprecationWarning)

EVENTS = ["object:state-changed", "object:text-selection-changed", "object:text-caret-moved",
          "object:text-changed", "object:property-change", "object:children-changed",
          "object:visible-data-changed", "window:activate", "focus:"]


def read_text(text):
    count = text.get_character_count()
    text.get_caret_offset()
    for index in range(text.get_n_selections()):
        text.get_selection(index)
    offset = 0
    while offset < count:
        run = text.get_attribute_run(offset, False)
        offset = max(run.end_offset, offset + 1)
    text.get_text(0, count)
    if count:
        text.get_text_at_offset(count - 1, Atspi.TextBoundaryType.LINE_START)
        text.get_character_extents(0, Atspi.CoordType.SCREEN)


def read(accessible):
    accessible.clear_cache()
    accessible.get_name()
    accessible.get_role_name()
    accessible.get_description()
    accessible.get_state_set()
    for index in range(accessible.get_child_count()):
        accessible.get_child_at_index(index)
    action = accessible.get_action_iface()
    if action is not None:
        for index in range(action.get_n_actions()):
            action.get_action_name(index)
            action.get_action_description(index)
    value = accessible.get_value_iface()
    if value is not None:
        value.get_current_value()
    text = accessible.get_text_iface()
    if text is not None:
        read_text(text)


def heard(event):
    try:
        read(event.source)
    except GLib.GError:
        # The control may be gone, or the game busy with a shot.
        pass


def main():
    if Atspi.get_desktop(0) is None:
        return 1
    listener = Atspi.EventListener.new(heard)
    for event in EVENTS:
        listener.register(event)
    Atspi.event_main()
    return 0


if __name__ == "__main__":
    sys.exit(main())
