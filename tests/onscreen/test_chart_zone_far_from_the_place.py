"""A chart typed by keyboard in the chart window with a zone its coordinates' nearest
place does not keep (São Paulo's clock for a birth in New York): "&Use" asks before
it starts from the chart, No leaves the chart window as it was, Yes starts the
listing in the zone chosen (the Time Lords window names the chart). "Ne&w" after
that chart leaves nothing "&Use" could start from, and the zone field is empty until
one is given."""
import tempfile

import desktop

CHART = "Start from Chart"


def type_field(desk, accelerator, text):
    desk.key(accelerator, "ctrl+a", "BackSpace")
    desk.type(text)


def type_chart(desk, name):
    type_field(desk, "alt+n", name)
    # The month and the zone are lists: type-ahead picks the entry.
    desk.key("alt+m")
    desk.type("Jan")
    for accelerator, text in (("alt+d", "1"), ("alt+y", "2000"), ("alt+t", "12:00")):
        type_field(desk, accelerator, text)
    desk.key("alt+z")
    desk.type("America/Sao")
    type_field(desk, "alt+l", "40 43 N")
    type_field(desk, "alt+o", "73 59 W")


def test(desk):
    data = tempfile.mkdtemp(dir=desk.workdir)
    main = desk.start_program(dict(XDG_DATA_HOME=data))
    desk.activate(main)
    desk.key("ctrl+k")
    desk.activate(desk.wait_window(CHART))
    type_chart(desk, "Far")
    desk.key("alt+u")
    desk.wait_window(desktop.ERROR_BOX_TITLE)
    desk.key("alt+n")
    desk.check(desk.wait_gone(desktop.ERROR_BOX_TITLE), "No left the question open")
    desk.check(desk.windows(CHART), "No closed the chart window")
    desk.check(not desk.windows("Time Lords - Far"), "No started from the chart")
    desk.key("alt+u")
    desk.wait_window(desktop.ERROR_BOX_TITLE)
    desk.key("alt+y")
    desk.check(desk.wait_gone(CHART), "Yes did not start from the chart")
    desk.activate(desk.wait_window(desktop.MAIN_TITLE))
    desk.key("ctrl+j")
    desk.check(desktop.wait_until(lambda: desk.windows("Time Lords - Far"), 10),
               "the listing did not start from the chart Far")
    desk.key("ctrl+w")
    # New after the chart (its changes not saved: No), then Use: nothing to start from.
    desk.activate(desk.wait_window(desktop.MAIN_TITLE))
    desk.key("ctrl+k")
    desk.activate(desk.wait_window(CHART))
    desk.key("alt+w")
    desk.wait_window(desktop.ERROR_BOX_TITLE)
    desk.key("alt+n")
    desk.check(desk.wait_gone(desktop.ERROR_BOX_TITLE), "No left the question open")
    desk.key("alt+u")
    desk.check(not desktop.wait_until(lambda: desk.windows(desktop.ERROR_BOX_TITLE), 1.0),
               "Use after New asked a question")
    desk.check(desk.windows(CHART), "Use after New started from an empty chart")
    desk.check(desk.program_alive(), "the program ended")


desktop.run(test)
