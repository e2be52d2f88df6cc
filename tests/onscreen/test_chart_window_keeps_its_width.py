"""A long invalid time typed into the chart window (300 digits, under a real
window manager) leaves the window as wide as it was, and once the time is mended
the window is as it was."""
import desktop

CHART_TITLE = "Start from Chart"


def settled(desk, window):
    """The window's outer geometry once it has stopped changing."""
    last = [None]

    def same():
        now = desk.outer_geometry(window)
        stable = now == last[0]
        last[0] = now
        return stable

    desktop.wait_until(same, 3, step=0.3)
    return last[0]


def test(desk):
    main = desk.start_program()
    desk.activate(main)
    desk.key("ctrl+k")
    chart = desk.wait_window(CHART_TITLE)
    desk.activate(chart)
    before = settled(desk, chart)
    desk.key("alt+t", "ctrl+a")
    desk.type("1234567890" * 30)
    during = settled(desk, chart)
    desk.check(during[2] == before[2],
               f"300 digits in the time made the window {during[2]} px wide, not {before[2]}")
    desk.check(during[3] <= before[3],
               f"300 digits in the time made the window {during[3]} px high, not {before[3]}")
    desk.key("ctrl+a")
    desk.type("12:00")
    after = settled(desk, chart)
    desk.check(after == before, f"mended, the window is at {after}, not at {before}")
    desk.check(desk.program_alive(), "the program ended")


desktop.run(test)
