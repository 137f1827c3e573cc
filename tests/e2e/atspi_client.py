#!/usr/bin/python3
"""An AT-SPI client for the end-to-end accessibility test: it reads Huebench's
accessibility tree over the AT-SPI bus as a screen reader does (pyatspi) and
acts on it. Every wait is for a condition, with a deadline.

Commands (each prints what it saw and exits 1 with "FAIL: ..." on a fault):
  tree                      the window, its sliders, caption buttons and names
  set-value NAME VALUE TEXT sets slider NAME through its value interface and
                            waits until the label it controls shows TEXT
  press NAME [ACTION]       runs a caption button's action (Press by default)
  focus-keys KEY COUNT      presses KEY COUNT times (xdotool), printing each
                            control (or menu item) that reports taking the
                            focus after each press
  announcement KEYS PREFIX  presses KEYS (xdotool) and waits until a
                            notification announces a message that begins
                            with PREFIX; prints it
  panel NAME-PREFIX         prints the name of the colour panel so named
  names ROLE                prints the names of the window's objects of ROLE
                            ("push button"), one a line

HUEBENCH_E2E_TITLE names the window where it is not the English title.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = os.environ.get("HUEBENCH_E2E_TITLE", "Huebench 2 / Color coordinates")
# Seconds for any condition, times the run's patience as tools/e2ecommon.sh has it.
DEADLINE = 15.0 * float(os.environ.get("E2E_PATIENCE", "3"))


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(condition, what, seconds=DEADLINE):
    """Runs the event loop until condition() returns a true value."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    wake = GLib.timeout_add(50, lambda: True)
    try:
        while time.monotonic() < end:
            result = condition()
            if result:
                return result
            context.iteration(True)
        result = condition()
        if result:
            return result
    finally:
        GLib.source_remove(wake)
    fail("timed out waiting for " + what)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None:
            continue
        for j in range(app.childCount):
            w = app.getChildAtIndex(j)
            if w is not None and w.name == TITLE:
                return w
    return None


def window():
    return wait_for(find_window, "the window '%s' on the AT-SPI bus" % TITLE)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def targets(node, relation):
    found = []
    for r in node.getRelationSet():
        if r.getRelationType() == relation:
            found += [r.getTarget(i) for i in range(r.getNTargets())]
    return found


def by_role(root, role):
    return [n for n in walk(root) if n.getRole() == role]


def one(root, role, name):
    matches = [n for n in by_role(root, role) if n.name == name]
    if len(matches) != 1:
        fail("%d objects of role %s named %r, expected one" % (len(matches), role, name))
    return matches[0]


def action_names(node):
    a = node.queryAction()
    return [a.getName(i) for i in range(a.nActions)]


# The sliders as their labels name them, page by page.
SLIDERS = [
    "Red", "Green", "Blue", "Brightness", "Cyan", "Magenta", "Yellow", "Black",
    "Hue", "Saturation", "Value", "R'", "G'", "B'", "Gamma", "Y", "Pb", "Pr",
    "CIE x", "CIE y", "CIE Y", "Sun radiation wavelength in nanometres",
    "Temperature of black body in kelvins",
]


def cmd_tree():
    w = window()
    if w.getRole() != pyatspi.ROLE_FRAME:
        fail("the window's role is %s, not frame" % w.getRoleName())
    sliders = by_role(w, pyatspi.ROLE_SLIDER)
    names = [s.name for s in sliders]
    print("sliders:", names)
    if sorted(names) != sorted(SLIDERS):
        fail("slider names %r, expected %r" % (names, SLIDERS))
    for s in sliders:
        labels = targets(s, pyatspi.RELATION_LABELLED_BY)
        if len(labels) != 1 or labels[0].getRole() != pyatspi.ROLE_LABEL or not labels[0].name:
            fail("slider %r has no labelled-by relation to a label" % s.name)
        values = targets(s, pyatspi.RELATION_CONTROLLER_FOR)
        if len(values) != 1 or values[0].getRole() != pyatspi.ROLE_LABEL:
            fail("slider %r controls no value label" % s.name)
    gamma = one(w, pyatspi.ROLE_SLIDER, "Gamma").queryValue()
    print("Gamma: value %r, %r..%r, step %r" % (gamma.currentValue, gamma.minimumValue,
                                                 gamma.maximumValue, gamma.minimumIncrement))
    if abs(gamma.currentValue - 0.45) > 1e-9 or abs(gamma.maximumValue - 3.0) > 1e-9:
        fail("the gamma slider does not report 0.45 of 0.01..3")
    # The caption buttons are the window's own children.
    buttons = {}
    for i in range(w.childCount):
        c = w.getChildAtIndex(i)
        if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(c):
            buttons[c.name] = c
    print("caption buttons:", {n: (enabled(b), action_names(b)) for n, b in buttons.items()})
    for name, on in (("Minimize", True), ("Maximize", False), ("Close", True), ("Window menu", True)):
        if name not in buttons:
            fail("no caption button %r" % name)
        if enabled(buttons[name]) != on:
            fail("caption button %r is %s" % (name, "disabled" if on else "enabled"))
        extent = buttons[name].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if extent.width <= 0 or extent.height <= 0:
            fail("caption button %r has no place on the screen" % name)
    if "Press" not in action_names(buttons["Minimize"]):
        fail("the Minimize button has no Press action")
    if "ShowMenu" not in action_names(buttons["Window menu"]):
        fail("the window menu button has no ShowMenu action")
    groups = [n.name for n in by_role(w, pyatspi.ROLE_PANEL)]
    if "Display" not in groups:
        fail("no group named Display among %r" % groups)
    dialog = one(w, pyatspi.ROLE_PUSH_BUTTON, "Standard color dialog")
    print("colour dialog button description:", dialog.description)
    if "Windows" in dialog.description or "colour-selection dialog" not in dialog.description:
        fail("the colour dialog button's description %r" % dialog.description)
    print("tree OK")


def cmd_set_value(name, value, text):
    w = window()
    slider = one(w, pyatspi.ROLE_SLIDER, name)
    label = targets(slider, pyatspi.RELATION_CONTROLLER_FOR)[0]
    slider.queryValue().currentValue = float(value)
    wait_for(lambda: label.name == text, "the label of %r to show %r (shows %r)" % (name, text, label.name))
    current = slider.queryValue().currentValue
    print("%s: value %r, label %r" % (name, current, label.name))
    if abs(current - float(text)) > 1e-9:
        fail("slider %r reports %r while its label shows %r" % (name, current, text))


def cmd_press(name, action="Press"):
    w = window()
    button = [c for c in (w.getChildAtIndex(i) for i in range(w.childCount)) if c.name == name]
    if not button:
        fail("no caption button %r" % name)
    names = action_names(button[0])
    if action not in names:
        fail("button %r has no action %r (%r)" % (name, action, names))
    if not button[0].queryAction().doAction(names.index(action)):
        fail("the %r action of %r failed" % (action, name))
    print("pressed %r (%s)" % (name, action))


def describe(node):
    return "%s:%s" % (node.getRoleName(), node.name)


def cmd_focus_keys(key, count):
    window()
    focused = []

    def on_focus(event):
        if event.detail1 == 1:
            focused.append(describe(event.source))

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    for i in range(int(count)):
        before = len(focused)
        subprocess.run(["xdotool", "key", key], check=True)
        wait_for(lambda: len(focused) > before, "a focus change after %s %d" % (key, i + 1))
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    for f in focused:
        print(f)


def cmd_announcement(keys, prefix):
    window()
    heard = []

    def on_event(event):
        source = event.source
        if source is not None and source.getRole() == pyatspi.ROLE_NOTIFICATION and showing(source):
            heard.append(source.name)

    for kind in ("object:state-changed:showing", "object:property-change:accessible-name"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    subprocess.run(["xdotool", "key", keys], check=True)
    message = wait_for(lambda: next((h for h in heard if h.startswith(prefix)), None),
                       "a notification beginning %r" % prefix)
    print(message)


def cmd_panel(prefix):
    w = window()
    names = [n.name for n in by_role(w, pyatspi.ROLE_PANEL) if n.name.startswith(prefix + " colour ")]
    if len(names) != 1:
        fail("%d panels named %r..." % (len(names), prefix))
    print(names[0])


def cmd_names(role):
    for node in walk(window()):
        if node.getRoleName() == role:
            print(node.name)


COMMANDS = {
    "tree": cmd_tree,
    "set-value": cmd_set_value,
    "press": cmd_press,
    "focus-keys": cmd_focus_keys,
    "announcement": cmd_announcement,
    "panel": cmd_panel,
    "names": cmd_names,
}

if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] not in COMMANDS:
        fail("usage: atspi_client.py %s ..." % "|".join(COMMANDS))
    COMMANDS[sys.argv[1]](*sys.argv[2:])
