"""The chart window as the user left it comes back after a restart: moved and sized
under the window manager, another zodiac and another Lot chosen by the keys, closed,
the program ended by its Exit button and started again, the chart window opens where it
was, at its size, showing the same choices."""
import time

import desktop

QUESTION_TITLE = "Zodiacal Orvanel 1.1"


def picture(desk, geometry):
    """The pixels of the window's left half (its fields and choices; the right half
    tells what the chart lacks once the user has changed anything), the name field
    focused with its text selected."""
    desk.key("alt+n", "ctrl+a")
    time.sleep(0.4)
    screen = desk.screen()
    x, y, width, height = geometry
    return screen.region(x, y, width * 45 // 100, min(height, screen.height - y))


def end_program(desk, main):
    """Exit, answering No to the question on the chart's unsaved changes (the
    choices made count as changes)."""
    desk.activate(main)
    desk.key("alt+x")
    question = desktop.wait_until(lambda: desk.windows(QUESTION_TITLE), 3)
    if question:
        desk.activate(question[0])
        desk.key("alt+n")
    desk.check(desktop.wait_until(lambda: not desk.program_alive(), 10),
               "the program did not end by its Exit button")


def test(desk):
    main, chart = desk.start_with_chart_window()
    desk.x("xdotool", "windowsize", str(chart), "900", "660")
    desk.x("xdotool", "windowmove", str(chart), "41", "37")
    kept = desktop.settled(lambda: desk.geometry(chart))
    defaults = picture(desk, kept)
    # From the longitude the Tab key reaches the zodiac, then the Lot; the arrows choose.
    desk.key("alt+o", "Tab", "Down", "Down", "Tab", "Down", "Down", "Down")
    chosen = picture(desk, kept)
    changed = [i for i, (a, b) in enumerate(zip(defaults, chosen)) if a != b]
    desk.check(len(changed) > 20, "choosing another zodiac and Lot changed nothing on the screen")
    desk.key("Escape")
    desk.check(desk.wait_gone(desktop.CHART_TITLE), "Escape left the chart window open")
    end_program(desk, main)

    main, chart = desk.start_with_chart_window()
    again = desktop.settled(lambda: desk.geometry(chart))
    desk.check(again == kept, f"the chart window came back at {again}, not at {kept}")
    restored = picture(desk, again)
    same = sum(1 for i in changed if restored[i] == chosen[i])
    desk.check(same >= 0.95 * len(changed),
               f"the choices came back on {same} of {len(changed)} changed pixels only")
    end_program(desk, main)


desktop.run(test)
