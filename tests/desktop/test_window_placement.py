"""The main and sub-period windows keep their designed outer heights and sit in
the screen's centre by their outer size, frame included; the task bar names the
program by its title."""
import desktop

MAIN_OUTER_HEIGHT = 480
SUB_PERIOD_OUTER_HEIGHT = 479


def check_centred(desk, window, height, name):
    x, y, width, outer_height = desk.outer_geometry(window)
    desk.check(outer_height == height, f"the {name} is {outer_height} px high outside, not {height}")
    centre = ((desktop.SCREEN_WIDTH - width) // 2, (desktop.SCREEN_HEIGHT - height) // 2)
    desk.check((x, y) == centre, f"the {name}'s frame is at {(x, y)}, the centre is {centre}")


def test(desk):
    main = desk.start_program()
    check_centred(desk, main, MAIN_OUTER_HEIGHT, "main window")
    icon_text = desk.property(main, "_NET_WM_ICON_NAME")
    desk.check(icon_text == desktop.ERROR_BOX_TITLE, f"the task bar shows {icon_text!r}")
    sub_periods = desktop.show_sub_periods(desk, main)
    check_centred(desk, sub_periods, SUB_PERIOD_OUTER_HEIGHT, "sub-period window")


desktop.run(test)
