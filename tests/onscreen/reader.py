"""What a screen reader asks of the program through AT-SPI (pyatspi), for the tests
that read the program as assistive technology does: start the accessibility bus
with desk.start_accessibility(), then

    pyatspi, glib = reader.import_pyatspi(buses)
    heard = reader.Reader(pyatspi, glib)

or, for a test that only reads the program's windows, start_reading(desk), which
starts the bus, the reader and the program in one.
"""
import os
import tempfile
import time

import desktop


def import_pyatspi(buses):
    # libatspi finds its bus when it is first imported.
    os.environ.update(buses)
    try:
        import pyatspi
        from gi.repository import GLib
    except ImportError as error:
        raise desktop.Skipped(f"pyatspi cannot be imported ({error})")
    return pyatspi, GLib


def start_reading(desk, environment=None):
    """The accessibility bus, a reader on it, and the program with accessibility on,
    its charts kept in a folder of the test's own; returns (reader, main window)."""
    buses = desk.start_accessibility()
    pyatspi, glib = import_pyatspi(buses)
    heard = Reader(pyatspi, glib)
    data = tempfile.mkdtemp(dir=desk.workdir)
    main = desk.start_program(dict(buses, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                   XDG_DATA_HOME=data, **(environment or {})))
    desk.check(heard.wait(lambda: heard.window(desktop.MAIN_TITLE)),
               "the program is not on the accessibility bus")
    return heard, main


class Reader:
    """What a screen reader asks of the program, and the events it hears."""

    def __init__(self, pyatspi, glib):
        self.pyatspi = pyatspi
        self.glib = glib
        self.focused = []
        self.descriptions = []
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(
            self._on_description, "object:property-change:accessible-description")

    def _on_focus(self, event):
        try:
            if event.detail1:
                self.focused.append((event.source.name, event.source.getRoleName()))
        except self.glib.Error:
            pass  # an object gone before its event was read

    def _on_description(self, event):
        # Qt 6.4 sends the object itself, not its new description, as the event's data.
        try:
            event.source.clearCache()
            self.descriptions.append((event.source.name, event.source.description))
        except self.glib.Error:
            pass

    def pump(self, seconds=0.3):
        deadline = time.monotonic() + seconds
        context = self.glib.MainContext.default()
        while time.monotonic() < deadline:
            while context.iteration(False):
                pass
            time.sleep(0.02)

    def wait(self, condition, timeout=8.0):
        deadline = time.monotonic() + timeout
        while True:
            self.pump(0.1)
            value = condition()
            if value or time.monotonic() > deadline:
                return value or None

    def window(self, title):
        """The top-level object of the program named title, or None."""
        desk = self.pyatspi.Registry.getDesktop(0)
        for app in (desk.getChildAtIndex(i) for i in range(desk.childCount)):
            if app is None:
                continue
            app.clearCache()
            for window in (app.getChildAtIndex(i) for i in range(app.childCount)):
                if window is not None and window.name == title:
                    return window
        return None

    def find(self, root, name, skip_lists=True, role=None):
        """The first object under root named name, of role where given (breadth
        first)."""
        queue = [root]
        while queue:
            node = queue.pop(0)
            if node is None:
                continue
            node.clearCache()
            if node.name == name and role in (None, node.getRole()):
                return node
            if skip_lists and node.getRole() in (self.pyatspi.ROLE_LIST,
                                                 self.pyatspi.ROLE_TABLE):
                continue
            queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        return None

    def extents(self, node):
        """(x, y, width, height) of node on the screen in the program's own (logical)
        pixels, or None for an object without a place of its own."""
        try:
            box = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            return None
        return box.x, box.y, box.width, box.height

    def showing_parts(self, root, leave_out=()):
        """The objects under root that show on the screen, breadth first, each as
        (node, its path of child indexes from root); of an object whose role is
        in leave_out, what it holds is left out."""
        parts = []
        queue = [(root, ())]
        while queue:
            node, path = queue.pop(0)
            if node is None:
                continue
            node.clearCache()
            if not node.getState().contains(self.pyatspi.STATE_SHOWING):
                continue
            parts.append((node, path))
            if node.getRole() in leave_out:
                continue
            queue.extend((node.getChildAtIndex(i), path + (i,)) for i in range(node.childCount))
        return parts

    def part(self, title, name, role=None):
        """The object named name in the window titled title, once both are in the
        tree; raises Failure where either is not."""
        window = self.wait(lambda: self.window(title))
        if window is None:
            raise desktop.Failure(f"the window '{title}' is not in the tree")
        found = self.wait(lambda: self.find(window, name, skip_lists=False, role=role))
        if found is None:
            raise desktop.Failure(f"no '{name}' in the window '{title}'")
        return found

    def lines(self, listing):
        """The texts of a list's lines, as a screen reader reads them."""
        listing.clearCache()
        return [listing.getChildAtIndex(i).name for i in range(listing.childCount)]

    def description(self, node, wanted=None, timeout=5.0):
        """node's description: once it is wanted where that is given (the last one
        read where it never is)."""
        read = lambda: node.clearCache() or node.description
        if wanted is not None:
            self.wait(lambda: read() == wanted, timeout)
        return read()

    def box_after(self, desk, keys, title=desktop.ERROR_BOX_TITLE):
        """The text of the message box that keys open: its labels' names, joined."""
        desk.key(*keys)
        desk.wait_window(title)
        box = self.wait(lambda: self.window(title))
        if box is None:
            raise desktop.Failure(f"the box '{title}' is not in the tree")
        texts = [node.name for node, _ in self.showing_parts(box)
                 if node.getRole() == self.pyatspi.ROLE_LABEL and node.name]
        return " ".join(texts)
