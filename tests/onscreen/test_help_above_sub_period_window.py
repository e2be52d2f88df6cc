"""With the stay-on-top sub-period window shown, the help viewer opened from the
main window's Help menu stands above it, where the user can read it, the first
time and when it is asked for again; once that window is closed, the viewer asked
for again is an ordinary window that the main window can cover."""
import desktop

HELP_TITLE = "Zodiacal Orvanel Help: Contents"


def check_above(desk, viewer, window, when):
    above = lambda order: viewer in order and window in order and order.index(viewer) > order.index(window)
    desk.check(desktop.wait_until(lambda: above(desk.stacking()), 2),
               f"the help viewer opened beneath the sub-period window {when}")


def test(desk):
    main = desk.start_program()
    sub_periods = desktop.show_sub_periods(desk, main)
    desk.activate(main)
    desk.key("alt+h", "c")
    viewer = desk.wait_window(HELP_TITLE)
    check_above(desk, viewer, sub_periods, "the first time")
    desk.key("Escape")
    desk.activate(main)
    desk.key("alt+h", "c")
    check_above(desk, desk.wait_window(HELP_TITLE), sub_periods, "the second time")
    desk.key("Escape")
    desk.activate(sub_periods)
    desk.key("alt+o", "x")
    desk.check(desk.wait_gone(desktop.SUB_PERIOD_TITLE), "the sub-period window did not close")
    desk.activate(main)
    desk.key("alt+h", "c")
    viewer = desk.wait_window(HELP_TITLE)
    desk.activate(main)
    below = lambda order: viewer in order and main in order and order.index(main) > order.index(viewer)
    desk.check(desktop.wait_until(lambda: below(desk.stacking()), 2),
               "the help viewer stayed on top of the main window after the sub-period window closed")


desktop.run(test)
