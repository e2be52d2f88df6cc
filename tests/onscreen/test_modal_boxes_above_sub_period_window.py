"""With the stay-on-top sub-period window shown, the error box and the font
dialog of the main window open above it, where the user can answer them, and
the main window is active again after each."""
import desktop


def check_above(desk, box, window, name):
    above = lambda order: box in order and window in order and order.index(box) > order.index(window)
    desk.check(desktop.wait_until(lambda: above(desk.stacking()), 2),
               f"the {name} opened beneath the sub-period window")


def check_active_again(desk, main, name):
    desk.check(desktop.wait_until(lambda: desk.active_window() == main, 2),
               f"after the {name} the main window is not active again")


def test(desk):
    main = desk.start_program()
    sub_periods = desktop.show_sub_periods(desk, main)
    desk.activate(main)
    desk.key("alt+d", "Tab", "Tab", "ctrl+a")
    desk.type("x")
    desk.key("alt+s")
    check_above(desk, desk.wait_window(desktop.ERROR_BOX_TITLE), sub_periods, "error box")
    desk.key("Return")
    desk.check(desk.wait_gone(desktop.ERROR_BOX_TITLE), "Return left the error box open")
    check_active_again(desk, main, "error box")
    desk.key("alt+e", "f")
    check_above(desk, desk.wait_window("Font"), sub_periods, "font dialog")
    desk.key("Escape")
    check_active_again(desk, main, "font dialog")



desktop.run(test)
