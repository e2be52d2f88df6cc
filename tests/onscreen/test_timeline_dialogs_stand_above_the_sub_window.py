"""The timeline's save dialog opens above the stay-on-top sub-period window: with
the level 3 and 4 periods of a timeline period shown, "Save Timeline As ..." stands
on top of both, and Escape closes it with the program still running."""
import desktop

DIALOG_TITLE = "Save Timeline As"


def test(desk):
    main = desk.start_program()
    desk.activate(main)
    desk.key("Return")
    desk.key("ctrl+l")
    timeline = desk.wait_window("Timeline")
    desk.activate(timeline)
    desk.key("Home", "Return")
    sub = desk.wait_window(desktop.SUB_PERIOD_TITLE)
    desk.activate(timeline)
    desk.key("ctrl+shift+s")
    dialog = desk.wait_window(DIALOG_TITLE)
    order = desk.stacking()
    desk.check(dialog in order and sub in order, f"unmanaged windows: {order}")
    desk.check(order.index(dialog) > order.index(sub),
               "the stay-on-top sub-period window covers the save dialog")
    desk.activate(dialog)
    desk.key("Escape")
    desk.check(desk.wait_gone(DIALOG_TITLE), "Escape did not close the save dialog")
    desk.check(desk.program_alive(), "the program ended")


desktop.run(test)
