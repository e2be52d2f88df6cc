"""Space on the focused command button twice: lists, then clears; the program
goes on (the focus never falls to E&xit)."""
import desktop


def test(desk):
    main = desk.start_program()
    desk.activate(main)
    desk.key("space", "space")
    desk.check(desktop.wait_until(lambda: not desk.program_alive(), 1.5) is None,
               "two presses of Space ended the program")
    desk.key("space", "space")
    desk.check(desk.program_alive(), "four presses of Space ended the program")


desktop.run(test)
