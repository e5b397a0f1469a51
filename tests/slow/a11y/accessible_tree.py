"""The program's accessible tree as a screen reader finds it through AT-SPI, for the readers
of the tests beside this file."""
import pyatspi

PROGRAM = "brawlQuasar"


def program():
    """The program's application on the accessibility bus, or None before it is there."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PROGRAM:
            return app
    return None


def walk(node):
    """`node` and every accessible below it, depth first."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)
