"""What a screen reader finds of a running `rvab` on the accessibility bus. Run with the Python that Debian's
python3-pyatspi is installed for, on the desktop's bus:

    accessible_tree.py tree                   prints the tree of accessible objects as JSON
    accessible_tree.py act ROLE NAME ACTION   runs an action of the first object of that role and name
    accessible_tree.py select ROLE NAME ROW   selects a row of the first list or table of that role and name
"""

import json
import sys

import pyatspi


def program():
    found = [app for app in pyatspi.Registry.getDesktop(0) if app is not None and app.name == "rvab"]
    return found[0] if found else None


def node(accessible):
    try:
        action = accessible.queryAction()
        actions = [action.getName(index) for index in range(action.nActions)]
    except NotImplementedError:
        actions = []
    states = accessible.getState().getStates()
    children = (accessible.getChildAtIndex(index) for index in range(accessible.childCount))
    return {
        "role": accessible.getRoleName(),
        "name": accessible.name,
        "states": sorted(pyatspi.stateToString(state) for state in states),
        "actions": actions,
        "children": [node(child) for child in children if child is not None],
    }


def find(accessible, role, name):
    if accessible.getRoleName() == role and accessible.name == name:
        return accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None and (found := find(child, role, name)) is not None:
            return found
    return None


def select(target, row):
    """As a screen reader selects: through the selection, or where the bridge offers none, the table's rows."""
    try:
        return target.querySelection().selectChild(row)
    except NotImplementedError:
        return target.queryTable().addRowSelection(row)


def main(command, *arguments):
    app = program()
    if command == "tree":
        print(json.dumps(node(app) if app else None))
        return 0
    role, name, what = arguments
    target = find(app, role, name) if app else None
    if target is None:
        print(f"no {role} named {name!r}", file=sys.stderr)
        return 1
    if command == "select":
        return 0 if select(target, int(what)) else 1
    actions = target.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    actions.doAction(names.index(what))
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
