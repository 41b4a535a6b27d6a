# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears of the running program, read through the accessibility bus.

Usage: screen_reader_client.py PROCESS_ID MAIN_WINDOW_ID TRACK_FOLDER

Walks the program's accessible tree and checks each control's role, name and value, then
presses keys as a user of the keyboard alone would (through xdotool, so they arrive from the
X server) and follows the focus events a screen reader is told of: a Tab cycle through every
page, a refused character, the list's pop-up menu and a prompt. Ends with status 0 when all
was as expected, 1 otherwise, 77 when the accessibility bus cannot be reached.
"""

import subprocess
import sys
import time

SKIP = 77

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as missing:
    print(f"SKIPPED: no AT-SPI client library ({missing})")
    sys.exit(SKIP)

PATIENCE = 30
WINDOW_ROLES = {"frame", "window", "dialog"}

# The controls a user meets on Tab from the page buttons on, page by page, as (role, name).
PAGE_CONTROLS = [
    [("text", "Name"), ("text", "Author"), ("text", "Folder")],
    [("slider", "World"), ("slider", "Model"), ("slider", "Instance")],
    [("slider", "Distance"), ("slider", "Fog Start"), ("push button", "Select Fog Color"),
     ("text", "Vert Fog Start"), ("text", "Vert Fog End")],
    [("table cell", "NAME")],
]
PAGE_NAMES = ["Name", "Light", "Fog", "Attributes"]
AFTER_THE_PAGE = [("push button", "Save and Rename"), ("push button", "Update from Attributes"),
                  ("push button", "About"), ("push button", "Exit"), ("combo box", "Drive"),
                  ("list", "Folders")]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print(f"FAILED: {what}", flush=True)
    return condition


def give_up(what):
    print(f"FAILED: {what}", flush=True)
    sys.exit(1)


class Listener:
    """Keeps the focus and description events of the program, in the order they came."""

    def __init__(self):
        self.events = []
        self.context = GLib.MainContext.default()
        pyatspi.Registry.registerEventListener(
            self.heard, "object:state-changed:focused",
            "object:property-change:accessible-description")

    def heard(self, event):
        try:
            source = event.source
            # The event carries no text of its own; the description is asked for as it comes.
            said = source.description if "description" in event.type else ""
            self.events.append((event.type, source.getRoleName(), source.name, event.detail1,
                                said))
        except Exception:  # an object gone before it could be asked about
            pass

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.context.pending():
                self.context.iteration(False)
            time.sleep(0.02)

    def focus_gained(self):
        return [(role, name) for kind, role, name, gained, _ in self.events
                if kind.startswith("object:state-changed:focused") and gained == 1]

    def wait_focus(self, expected, seconds=PATIENCE):
        """Waits until the last focus event names `expected`; returns every focus gained."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.pump(0.05)
            gained = self.focus_gained()
            if gained and gained[-1] == expected:
                # Later events of the same key press arrive within a moment; let them come.
                self.pump(0.2)
                return self.focus_gained()
        return self.focus_gained()

    def clear(self):
        self.events.clear()


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", "40", *keys], check=True, timeout=20)


def find_application(process_id):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            try:
                if application is not None and application.get_process_id() == process_id:
                    return application
            except Exception:
                continue
        time.sleep(0.2)
    give_up(f"the program (process {process_id}) never joined the accessibility bus")


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


def states(node):
    return {pyatspi.stateToString(state) for state in node.getState().getStates()}


def text_of(node):
    text = node.queryText()
    return text.getText(0, -1)


def walk_tree(application, tracks):
    windows = [child for child in descendants(application) if child.getRoleName() in WINDOW_ROLES]
    check([(w.getRoleName(), w.name) for w in windows] == [("frame", "Trackloom")],
          f"one window-like object, the window itself: {[(w.getRoleName(), w.name) for w in windows]}")
    if windows:
        check("active" in states(windows[0]), "the window is active")
    controls = {}
    for node in descendants(application):
        controls.setdefault((node.getRoleName(), node.name), node)

    def control(role, name):
        node = controls.get((role, name))
        check(node is not None, f"a {role} named {name!r}")
        return node

    for role, name, value in [
        ("text", "Name", "Harbour Lights"), ("text", "Author", "Mira Olsen"),
        ("text", "Folder", "Harbour"), ("text", "Vert Fog Start", "-20.5"),
        ("text", "Vert Fog End", "140"),
    ]:
        node = control(role, name)
        if node is not None:
            check(text_of(node) == value, f"{name} holds {value!r}, not {text_of(node)!r}")
    for name, value in [("World", 35), ("Model", 60), ("Instance", 55), ("Distance", 6500),
                        ("Fog Start", 3200)]:
        node = control("slider", name)
        if node is not None:
            shown = node.queryValue().currentValue
            check(shown == value, f"slider {name} says {value}, not {shown}")
    for index, name in enumerate(PAGE_NAMES):
        button = control("radio button", name)
        if button is not None:
            check(("checked" in states(button)) == (index == 0),
                  f"only the shown page's button is checked ({name}: {states(button)})")
        control("panel", f"{name} page")
    select = control("push button", "Select Fog Color")
    if select is not None:
        check(select.description == "Now red 12, green 18, blue 40",
              f"Select Fog Color says the colour: {select.description!r}")
    swatch = control("image", "Fog Color")
    if swatch is not None:
        check(swatch.description == "red 12, green 18, blue 40",
              f"the swatch says its colour: {swatch.description!r}")
    drive = control("combo box", "Drive")
    if drive is not None:
        chosen = [item.name for item in descendants(drive) if "selected" in states(item)]
        check(len(chosen) == 1 and tracks.startswith(chosen[0]),
              f"the drive chooser's chosen drive holds {tracks}: {chosen}")
    folders = control("list", "Folders")
    if folders is not None:
        check("focused" in states(folders), "the window opens with the keyboard in the folder list")
        chosen = [item.name for item in descendants(folders) if "selected" in states(item)]
        check(chosen == ["Harbour"], f"the folder list has Harbour selected: {chosen}")
    control("tree", "Attributes")
    for name in ["Save and Rename", "Update from Attributes", "About", "Exit"]:
        control("push button", name)


def tab_to(listener, expected):
    listener.clear()
    press("Tab")
    gained = listener.wait_focus(expected)
    # Every later step would be off by this one.
    if not check(gained and gained[-1] == expected, f"Tab reaches {expected}: heard {gained}"):
        give_up(f"{len(failures)} checks failed; the Tab cycle stops here")


def tab_cycle(listener, window_id):
    for page, controls in enumerate(PAGE_CONTROLS):
        tab_to(listener, ("radio button", PAGE_NAMES[max(page - 1, 0)]))
        if page > 0:
            listener.clear()
            press("Right")
            gained = listener.wait_focus(("radio button", PAGE_NAMES[page]))
            check(gained[-1:] == [("radio button", PAGE_NAMES[page])],
                  f"Right chooses the {PAGE_NAMES[page]} page: heard {gained}")
        for expected in controls:
            tab_to(listener, expected)
            if expected == ("text", "Name"):
                refused_character(listener)
            if expected == ("table cell", "NAME"):
                attribute_list(listener, window_id)
        for expected in AFTER_THE_PAGE:
            tab_to(listener, expected)


def refused_character(listener):
    listener.clear()
    press("semicolon")

    def said_refusal():
        return any("Refused" in data and ";" in data
                   for kind, role, name, _, data in listener.events
                   if kind.startswith("object:property-change:accessible-description")
                   and (role, name) == ("text", "Name"))

    # A busy machine delays the event; waiting for it, not for a fixed time, keeps the test fair.
    deadline = time.monotonic() + PATIENCE
    while not said_refusal() and time.monotonic() < deadline:
        listener.pump(0.1)
    check(said_refusal(), f"a refused semicolon in Name is said with its reason: {listener.events}")


def attribute_list(listener, window_id):
    listener.clear()
    press("Menu")
    gained = listener.wait_focus(("menu item", "Edit Value"))
    check(gained[-1:] == [("menu item", "Edit Value")],
          f"the menu opens on its first entry: heard {gained}")
    listener.clear()
    press("Escape")
    gained = listener.wait_focus(("table cell", "NAME"))
    check(gained[-1:] == [("table cell", "NAME")], f"Escape returns to the row: heard {gained}")
    listener.clear()
    press("Return")
    gained = listener.wait_focus(("text", "New value for NAME?"))
    check(gained[-1:] == [("text", "New value for NAME?")],
          f"Return edits the selected row's value in a field named by its prompt: heard {gained}")
    listener.clear()
    press("Escape")
    listener.wait_focus(("table cell", "NAME"))
    deadline = time.monotonic() + PATIENCE
    focused = ""
    while time.monotonic() < deadline:
        focused = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True,
                                 timeout=20).stdout.strip()
        if focused == window_id:
            break
        listener.pump(0.1)
    check(focused == window_id,
          f"the keyboard is back in the window after the prompt (X focus {focused})")
    gained = listener.focus_gained()
    check(gained[-1:] in ([("table cell", "NAME")], [("tree", "Attributes")]),
          f"the screen reader is back in the list after the prompt: heard {gained}")


def main():
    process_id, window_id, tracks = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    try:
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as refused:
        print(f"SKIPPED: the accessibility bus does not answer ({refused})")
        return SKIP
    listener = Listener()
    application = find_application(process_id)
    walk_tree(application, tracks)
    tab_cycle(listener, window_id)
    if failures:
        print(f"{len(failures)} checks failed")
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
