"""Heard as a screen reader hears it: the program with accessibility on, on a session
bus and the accessibility bus of its own, read through AT-SPI (pyatspi) while the
keys are real. After a listing the focus is on the listing; zoomed in, the
timeline's tree holds level 3 bars named with their level and end; after 99x as the
chart's latitude its message is read with its text, and its change is an event; the
collection window is a window and its count reads "2 charts"."""
import tempfile

import desktop
import reader as atspi

LISTING = "Major and Sub Period Releasings"
MESSAGE = "'99x' is not a valid latitude"


def fill(desk, accelerator, text):
    """Types text into the field whose label's accelerator is given, as a keyboard
    user does."""
    desk.key(accelerator, "ctrl+a", "BackSpace")
    desk.type(text)


def check_listing_takes_the_focus(desk, reader, main):
    desk.activate(main)
    reader.pump()
    desk.key("space")
    heard = reader.wait(lambda: reader.focused and reader.focused[-1][0] == LISTING)
    last = reader.focused[-1] if reader.focused else None
    desk.check(heard, f"after the listing the focus is on {last}, not on the listing")


def check_timeline_bars(desk, reader, main):
    desk.activate(main)
    desk.key("ctrl+l")
    timeline = desk.wait_window("Timeline")
    desk.activate(timeline)
    frame = reader.wait(lambda: reader.window("Timeline"))
    view = frame and reader.find(frame, "Timeline", skip_lists=False,
                                 role=reader.pyatspi.ROLE_LIST)
    desk.check(view is not None, "the timeline view is not in the tree")

    def level3_bars():
        view.clearCache()
        names = [view.getChildAtIndex(i).name for i in range(view.childCount)]
        return [name for name in names if " L3 begins " in name] or None

    bars = None
    for _ in range(60):
        desk.key("ctrl+equal", delay=0.05)
        bars = reader.wait(level3_bars, 0.3)
        if bars:
            break
    bars = bars or reader.wait(level3_bars)
    desk.check(bars, f"zoomed in, the tree holds no level 3 bar ({view.childCount} children)")
    desk.check(all("; ends " in name for name in bars),
               f"a level 3 bar without its end: {bars[:3]}")
    desk.key("ctrl+w")


def check_latitude_message(desk, reader, main):
    desk.activate(main)
    desk.key("ctrl+k")
    desk.wait_window("Start from Chart")
    chart = reader.wait(lambda: reader.window("Start from Chart"))
    desk.check(chart is not None, "the chart window is not in the tree")
    desk.check(chart.getRole() == reader.pyatspi.ROLE_FRAME,
               f"the chart window is a {chart.getRoleName()}, not a frame")
    fill(desk, "alt+l", "99x")
    message = reader.wait(lambda: reader.find(chart, "Chart message"))
    desk.check(message is not None, "no label named 'Chart message'")
    read = reader.wait(lambda: message.clearCache() or message.description == MESSAGE)
    desk.check(read, f"the message reads '{message.description}'")
    heard = reader.wait(lambda: ("Chart message", MESSAGE) in reader.descriptions)
    desk.check(heard, f"no event told of the message: {reader.descriptions[-3:]}")
    # The field typed in is described by it, which a screen reader speaks.
    heard = reader.wait(lambda: ("Latitude", MESSAGE) in reader.descriptions)
    desk.check(heard, f"the latitude field was not described by the message: "
                      f"{reader.descriptions[-3:]}")
    return chart


def check_collection(desk, reader, chart):
    # New (Alt+W), then the name (Alt+N), the date (New leaves it empty: the month
    # by Alt+M and type-ahead, Alt+D, Alt+Y), the time (Alt+T), latitude (Alt+L) and
    # longitude (Alt+O), which give the nearest place's zone, saved by Ctrl+S; then
    # Charts (Alt+H).
    for name in ("Ada", "Bea"):
        desk.key("alt+w")
        fill(desk, "alt+n", name)
        desk.key("alt+m")
        desk.type("Jan")
        for accelerator, text in (("alt+d", "1"), ("alt+y", "2000"), ("alt+t", "12:00"),
                                  ("alt+l", "51 30 N"), ("alt+o", "0 07 W")):
            fill(desk, accelerator, text)
        desk.key("ctrl+s")
        desk.check(desktop.wait_until(lambda: desk.windows("Start from Chart - " + name), 10),
                   f"the chart {name} was not saved")
    desk.key("alt+h")
    desk.wait_window("Chart Collection")
    charts = reader.wait(lambda: reader.window("Chart Collection"))
    desk.check(charts is not None, "the collection window is not in the tree")
    desk.check(charts.getRole() in (reader.pyatspi.ROLE_FRAME, reader.pyatspi.ROLE_DIALOG),
               f"the collection window is a {charts.getRoleName()}, not a window")
    count = reader.find(charts, "Chart count")
    desk.check(count is not None, "no label named 'Chart count'")
    read = reader.wait(lambda: count.clearCache() or count.description == "2 charts")
    desk.check(read, f"the chart count reads '{count.description}'")


def test(desk):
    buses = desk.start_accessibility()
    pyatspi, glib = atspi.import_pyatspi(buses)
    reader = atspi.Reader(pyatspi, glib)
    data = tempfile.mkdtemp(dir=desk.workdir)
    main = desk.start_program(dict(buses, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                   XDG_DATA_HOME=data))
    desk.check(reader.wait(lambda: reader.window(desktop.MAIN_TITLE)),
               "the program is not on the accessibility bus")
    check_listing_takes_the_focus(desk, reader, main)
    check_timeline_bars(desk, reader, main)
    chart = check_latitude_message(desk, reader, main)
    check_collection(desk, reader, chart)


desktop.run(test)
