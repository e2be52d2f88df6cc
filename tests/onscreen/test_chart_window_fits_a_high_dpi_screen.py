"""The chart window on a 1600 x 1000 screen, at 96 DPI and on a desktop set to 144
DPI (Xft.dpi, which Qt 6 turns into a scale of 1.5): its frame lies within the
screen, its buttons show inside it, and at 144 DPI "Close" is reached with the
mouse where the program says it is. At 96 DPI the inputs need no scroll bar. Each
window is photographed (chart_window_96_dpi.png, chart_window_144_dpi.png in the
artifacts folder)."""
import os

import desktop
import reader as atspi

SCREEN = (1600, 1000)
CHART_TITLE = "Start from Chart"
BUTTONS = ("Save", "New", "Charts", "Use", "Close")


def open_chart_window(desk, heard, buses):
    main = desk.start_program(dict(buses, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    desk.activate(main)
    desk.key("ctrl+k")
    window = desk.wait_window(CHART_TITLE)
    frame = heard.wait(lambda: heard.window(CHART_TITLE))
    desk.check(frame is not None, "the chart window is not on the accessibility bus")
    return window, frame


def inside(box, area):
    x, y, width, height = box
    left, top, area_width, area_height = area
    return (left <= x and top <= y and x + width <= left + area_width and
            y + height <= top + area_height)


def check_buttons_show(desk, heard, frame, dpi):
    parts = heard.showing_parts(frame)
    area = heard.extents(frame)
    for name in BUTTONS:
        found = [node for node, _ in parts if node.name == name and
                 node.getRole() == heard.pyatspi.ROLE_PUSH_BUTTON]
        desk.check(found, f"at {dpi} DPI the button {name} does not show")
        box = heard.extents(found[0])
        desk.check(inside(box, area), f"at {dpi} DPI {name} at {box} is outside the window {area}")
    return parts


def photograph(desk, window, dpi):
    os.makedirs(desk.artifacts, exist_ok=True)
    desk.screen().save_png(os.path.join(desk.artifacts, f"chart_window_{dpi}_dpi.png"),
                           desk.outer_geometry(window))


def check_window(desk, heard, buses, dpi):
    desk.set_dpi(dpi)
    window, frame = open_chart_window(desk, heard, buses)
    outer = desk.outer_geometry(window)
    desk.check(inside(outer, (0, 0) + SCREEN),
               f"at {dpi} DPI the chart window's frame {outer} leaves the screen")
    parts = check_buttons_show(desk, heard, frame, dpi)
    photograph(desk, window, dpi)
    return window, frame, parts


def click_close(desk, heard, window, frame):
    """Clicks Close at the place the program gives, turned from its logical pixels
    into the screen's by the window's scale."""
    x, y, width, _ = desk.geometry(window)
    left, top, logical_width, _ = heard.extents(frame)
    scale = width / logical_width
    close = heard.find(frame, "Close", role=heard.pyatspi.ROLE_PUSH_BUTTON)
    bx, by, bwidth, bheight = heard.extents(close)
    desk.click(window, round((bx - left + bwidth / 2) * scale),
               round((by - top + bheight / 2) * scale))
    desk.check(desk.wait_gone(CHART_TITLE), "a click on Close at 144 DPI left the window open")


def inputs_scroll_bars(heard, parts):
    """The scroll bars that show outside the table and the wheel."""
    roles = {heard.pyatspi.ROLE_TABLE, heard.pyatspi.ROLE_LIST}
    views = [heard.extents(node) for node, _ in parts if node.getRole() in roles]
    return [node for node, _ in parts if node.getRole() == heard.pyatspi.ROLE_SCROLL_BAR and
            not any(inside(heard.extents(node), view) for view in views)]


def test(desk):
    buses = desk.start_accessibility()
    pyatspi, glib = atspi.import_pyatspi(buses)
    heard = atspi.Reader(pyatspi, glib)
    _, _, parts = check_window(desk, heard, buses, 96)
    desk.check(not inputs_scroll_bars(heard, parts), "at 96 DPI the inputs need a scroll bar")
    desk.stop_program()
    window, frame, _ = check_window(desk, heard, buses, 144)
    click_close(desk, heard, window, frame)


desktop.run(test, size=SCREEN)
