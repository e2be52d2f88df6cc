"""A long invalid time typed into the chart window (300 digits, under a real
window manager) leaves the window as wide as it was, and once the time is mended
the window is as it was."""
import desktop


def test(desk):
    _, chart = desk.start_with_chart_window()
    before = desktop.settled(lambda: desk.outer_geometry(chart))
    desk.key("alt+t", "ctrl+a")
    desk.type("1234567890" * 30)
    during = desktop.settled(lambda: desk.outer_geometry(chart))
    desk.check(during[2] == before[2],
               f"300 digits in the time made the window {during[2]} px wide, not {before[2]}")
    desk.check(during[3] <= before[3],
               f"300 digits in the time made the window {during[3]} px high, not {before[3]}")
    desk.key("ctrl+a")
    desk.type("12:00")
    after = desktop.settled(lambda: desk.outer_geometry(chart))
    desk.check(after == before, f"mended, the window is at {after}, not at {before}")
    desk.check(desk.program_alive(), "the program ended")


desktop.run(test)
