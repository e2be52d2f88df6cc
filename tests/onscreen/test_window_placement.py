"""The main and sub-period windows keep their designed outer heights and sit in
the screen's centre by their outer size, frame included; the task bar names the
program by its title."""
import desktop

MAIN_OUTER_HEIGHT = 480
SUB_PERIOD_OUTER_HEIGHT = 479


def centred(outer, height):
    x, y, width, outer_height = outer
    centre = ((desktop.SCREEN_WIDTH - width) // 2, (desktop.SCREEN_HEIGHT - height) // 2)
    return outer_height == height and (x, y) == centre


def check_centred(desk, window, height, name):
    # The window settles once the window manager has framed it.
    desktop.wait_until(lambda: centred(desk.outer_geometry(window), height), 3)
    x, y, width, outer_height = desk.outer_geometry(window)
    desk.check(outer_height == height, f"the {name} is {outer_height} px high outside, not {height}")
    desk.check(centred((x, y, width, outer_height), height),
               f"the {name}'s frame is at {(x, y)}, not in the centre for {width} x {height}")


def test(desk):
    main = desk.start_program()
    check_centred(desk, main, MAIN_OUTER_HEIGHT, "main window")
    icon_text = desk.property(main, "_NET_WM_ICON_NAME")
    desk.check(icon_text == desktop.ERROR_BOX_TITLE, f"the task bar shows {icon_text!r}")
    sub_periods = desktop.show_sub_periods(desk, main)
    check_centred(desk, sub_periods, SUB_PERIOD_OUTER_HEIGHT, "sub-period window")


desktop.run(test)
