"""The font dialog under the keyboard: Escape cancels it, Return confirms it, from
the field that has the focus when it opens and from the size field; confirming
without a change leaves the list's lines exactly as they were drawn."""
import desktop

FONT_DIALOG_TITLE = "Font"


def list_area(desk, main):
    x, y, width, height = desk.geometry(main)
    return desk.screen().region(x + width // 2, y + 30, width // 2 - 20, height // 3)


def open_font_dialog(desk, main):
    desk.activate(main)
    desk.key("alt+e", "f")
    return desk.wait_window(FONT_DIALOG_TITLE)


def test(desk):
    main = desk.start_program()
    desk.activate(main)
    desk.key("Return")
    drawn = desktop.wait_until(lambda: list_area(desk, main))
    for keys in (["Escape"], ["Return"], ["alt+s", "Escape"], ["alt+s", "Return"]):
        open_font_dialog(desk, main)
        desk.key(*keys)
        desk.check(desk.wait_gone(FONT_DIALOG_TITLE), f"{' '.join(keys)} left the font dialog open")
        # The list repaints where the dialog was: give it the moment.
        desk.check(desktop.wait_until(lambda: list_area(desk, main) == drawn, 3),
                   f"{' '.join(keys)} changed the list's font")


desktop.run(test)
