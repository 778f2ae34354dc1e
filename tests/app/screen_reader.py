"""Reads the running program as a screen reader does, over AT-SPI: finds the main window's four
buttons by name and role, presses "关于" through its accessible action, sees the About window
appear, closes it with its "OK" button the same way, and at last presses "退出".

    screen_reader.py PID

Run with Debian's /usr/bin/python3, which has pyatspi. Exits 0 when all holds, 1 otherwise.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

MAIN_WINDOW = "Varnek文件分割器 V1.0"
ABOUT_WINDOW = "About Varnek Filesplit"
# Name, access key and tooltip of each of the main window's buttons.
MAIN_BUTTONS = [
    ("打开文件", "Alt+打", "Open the file to Split"),
    ("分割文件", "Alt+分", "OK"),
    ("关于", "Alt+关", "Version information"),
    ("退出", "Alt+退", "Quit"),
]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def pump():
    """Lets the bus deliver what it has for us."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, seconds=60):
    """The first true answer of probe, asked until the time runs out (a sanitizer build starts
    slowly); fails saying what did not come."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        try:
            answer = probe()
        except GLib.GError:
            answer = None  # an object that went away while we looked
        if answer:
            return answer
        time.sleep(0.1)
    fail(what + " did not come within %d s" % seconds)


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def find(accessible, name, role):
    """The first object below accessible, in tree order, with that name and role."""
    for child in children(accessible):
        if child is None:
            continue
        if child.name == name and child.getRole() == role:
            return child
        found = find(child, name, role)
        if found is not None:
            return found
    return None


def window_named(app, name):
    for window in children(app):
        if window is not None and window.name == name:
            return window
    return None


def press(button):
    """Triggers the button's "Press" action, as a screen reader's activate command does."""
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("'%s' offers no Press action, only %s" % (button.name, names))
    if not action.doAction(names.index("Press")):
        fail("'%s' refused its Press action" % button.name)


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)

    def program():
        for app in children(desktop):
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    app = wait_for("the program on the accessibility bus", program)
    main_window = wait_for("the main window", lambda: window_named(app, MAIN_WINDOW))

    for name, shortcut, description in MAIN_BUTTONS:
        button = find(main_window, name, pyatspi.ROLE_PUSH_BUTTON)
        if button is None:
            fail("no push button named '%s' in the main window" % name)
        states = button.getState()
        for state in (pyatspi.STATE_ENABLED, pyatspi.STATE_FOCUSABLE, pyatspi.STATE_SHOWING):
            if not states.contains(state):
                fail("'%s' is not %s" % (name, state.value_nick))
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            fail("'%s' offers no Press action, only %s" % (name, names))
        binding = action.getKeyBinding(names.index("Press"))
        if binding != shortcut:
            fail("'%s' gives the key '%s', not '%s'" % (name, binding, shortcut))
        if button.description != description:
            fail("'%s' is described as '%s', not '%s'" % (name, button.description, description))
        print("found push button '%s', %s, '%s'" % (name, binding, description))

    press(find(main_window, "关于", pyatspi.ROLE_PUSH_BUTTON))
    about = wait_for("the About window", lambda: window_named(app, ABOUT_WINDOW))
    print("pressed '关于': '%s' appeared as a %s" % (about.name, about.getRoleName()))
    ok = wait_for("About's OK button", lambda: find(about, "OK", pyatspi.ROLE_PUSH_BUTTON))

    press(ok)
    wait_for("About to close", lambda: window_named(app, ABOUT_WINDOW) is None)
    print("pressed 'OK': the About window is gone")

    # The program ends; the caller sees that it did.
    press(find(main_window, "退出", pyatspi.ROLE_PUSH_BUTTON))
    print("pressed '退出'")


if __name__ == "__main__":
    main()
