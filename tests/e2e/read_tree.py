# SPDX-License-Identifier: MIT
"""Prints what a screen reader reads of one program: the accessible tree of
its application, one object a line, indented by depth, as
  role 'name' {states} [description] =value
Usage: read_tree.py PID [--press NAME]
With --press it first does the first action of the object named NAME (a
screen reader's "click"), then prints the tree.
"""
import sys
import time

import pyatspi

WATCHED = ("selected", "focused")


def role(node):
    """The role by pyatspi's constant for it (ROLE_PUSH_BUTTON reads "push
    button"), not by the names libatspi gives it, which its versions respell
    (2.56 calls the push button "button")."""
    return str(pyatspi.Role(int(node.getRole()))).removeprefix("ROLE_").lower().replace("_", " ")


def line(node):
    parts = [role(node), repr(node.name)]
    states = node.getState()
    shown = [s for s in WATCHED if states.contains(getattr(pyatspi, "STATE_" + s.upper()))]
    if shown:
        parts.append("{%s}" % ",".join(shown))
    if node.description:
        parts.append("[%s]" % node.description)
    try:
        parts.append("=%g" % node.queryValue().currentValue)
    except NotImplementedError:
        pass
    return " ".join(parts)


def walk(node, depth, out):
    out.append("  " * depth + line(node))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)


def find(node, name):
    if node.name == name:
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        found = find(child, name) if child is not None else None
        if found is not None:
            return found
    return None


def press(app, name):
    node = find(app, name)
    if node is None:
        print("nothing named %r" % name, file=sys.stderr)
        return False
    action = node.queryAction()
    if action.nActions < 1 or not action.doAction(0):
        print("%r has no action to do" % name, file=sys.stderr)
        return False
    time.sleep(0.3)
    return True


def main():
    pid = int(sys.argv[1])
    pressed = sys.argv[3] if len(sys.argv) > 3 and sys.argv[2] == "--press" else None
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is not None and app.get_process_id() == pid and app.childCount:
                if pressed is not None and not press(app, pressed):
                    return 1
                out = []
                walk(app, 0, out)
                print("\n".join(out))
                return 0
        time.sleep(0.1)
    print("no application with pid %d on the accessibility bus" % pid, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
