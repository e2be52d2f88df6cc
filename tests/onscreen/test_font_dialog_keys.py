"""The font dialog under the keyboard: Escape cancels it, Return confirms it, from
the field that has the focus when it opens and from the size field; confirming
without a change leaves the list's lines exactly as they were drawn. With Qt's
own platform theme and, where it is installed, the GTK one (which Qt picks by
itself on GNOME)."""
import os

import desktop

GTK_THEME_PLUGIN = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqgtk3.so"

FONT_DIALOG_TITLE = "Font"


def list_area(desk, main):
    x, y, width, height = desk.geometry(main)
    return desk.screen().region(x + width // 2, y + 30, width // 2 - 20, height // 3)


def open_font_dialog(desk, main):
    desk.activate(main)
    desk.key("alt+e", "f")
    return desk.wait_window(FONT_DIALOG_TITLE)


def test(desk):
    themes = [None] + (["gtk3"] if os.path.exists(GTK_THEME_PLUGIN) else [])
    for theme in themes:
        main = desk.start_program({"QT_QPA_PLATFORMTHEME": theme} if theme else {})
        desk.activate(main)
        desk.key("Return")
        drawn = desktop.wait_until(lambda: list_area(desk, main))
        for keys in (["Escape"], ["Return"], ["alt+s", "Escape"], ["alt+s", "Return"]):
            open_font_dialog(desk, main)
            desk.key(*keys)
            what = f"{' '.join(keys)} (theme {theme or 'Qt'})"
            desk.check(desk.wait_gone(FONT_DIALOG_TITLE), f"{what} left the font dialog open")
            # The list repaints where the dialog was: give it the moment.
            desk.check(desktop.wait_until(lambda: list_area(desk, main) == drawn, 3),
                       f"{what} changed the list's font")
        desk.stop_program()


desktop.run(test)
