"""Return and keypad Enter press the focused push button: "&List Orvanel" has the
focus at start, Return lists; the focus is then on the listing, Tab takes it to
"&Clear List" (the first enabled control), keypad Enter clears."""
import desktop


def list_area(desk, main):
    # The list fills the window's right part; its lines start at its top left.
    x, y, width, height = desk.geometry(main)
    return desk.screen().region(x + width * 3 // 5, y + 30, width // 5, height // 3)


def test(desk):
    main = desk.start_program()
    desk.activate(main)
    empty = list_area(desk, main)
    desk.key("Return")
    listed = desktop.wait_until(lambda: list_area(desk, main) != empty and list_area(desk, main))
    desk.check(listed, "Return on the focused List Orvanel listed nothing")
    desk.key("Tab", "KP_Enter")
    cleared = desktop.wait_until(lambda: list_area(desk, main) != listed)
    desk.check(cleared, "keypad Enter on the focused Clear List did not clear the list")
    desk.check(desk.program_alive(), "the program ended")


desktop.run(test)
