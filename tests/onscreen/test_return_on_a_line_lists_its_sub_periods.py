"""The keyboard's way to a line's level 3 and 4 periods. After "&List Orvanel" the
user presses Return on the listing's first (header) line, and nothing opens; on a
major line, and the sub-period window lists that period's level 3 periods, the
first of them in the line's sign from the line's date; then on a sub line, and the
window lists that one's. "List Sub Periods of This &Line" (Ctrl+E) on the next line
lists it alike, and a double-click on the sub line lists what Return listed."""
import re

import desktop
import reader as atspi

LISTING = "Major and Sub Period Releasings"
LEVEL3_LISTING = "Level 3 and 4 Sub Periods"


def keyboard_line(reader, listing):
    """The line with the keyboard's focus (the current one, selected or not)."""
    listing.clearCache()
    for item in (listing.getChildAtIndex(i) for i in range(listing.childCount)):
        if item.getState().contains(reader.pyatspi.STATE_FOCUSED):
            return item
    raise desktop.Failure("no line of the listing has the focus")


def sign_and_date(line):
    """('Taurus', '3/28/2028') of '        Taurus sub begins 3/28/2028' and of
    'Taurus L3 begins 3/28/2028, 07:50 pm'."""
    match = re.match(r"\s*(\S+) .*\bbegins? ([^,]+)", line)
    return match.groups() if match else (line, None)


def level3_lines(desk, reader, listed_before):
    """The sub-period window's lines once they differ from listed_before."""
    desk.wait_window(desktop.SUB_PERIOD_TITLE)
    listing = reader.part(desktop.SUB_PERIOD_TITLE, LEVEL3_LISTING)
    reader.wait(lambda: reader.lines(listing) != listed_before)
    return reader.lines(listing)


def check_lists_line(desk, line, lines):
    first_level3 = next((text for text in lines if " L3 begins " in text), None)
    desk.check(first_level3 is not None, f"the sub-period window lists no level 3 line: {lines[:4]}")
    desk.check(sign_and_date(first_level3) == sign_and_date(line),
               f"'{line.strip()}' listed periods from '{first_level3}'")


def on_line(desk, reader, main, listing, keys):
    """Goes by keys to a line of the main listing; returns its text."""
    desk.activate(main)
    desk.key(*keys)
    return keyboard_line(reader, listing).name


def test(desk):
    reader, main = atspi.start_reading(desk)
    desk.activate(main)
    desk.key("alt+l")
    listing = reader.part(desktop.MAIN_TITLE, LISTING)
    desk.check(reader.wait(lambda: len(reader.lines(listing)) > 10), "the listing is empty")
    header = on_line(desk, reader, main, listing, ["Home"])
    desk.check(header.startswith(LISTING), f"the first line is '{header}'")
    desk.key("Return")
    desk.check(not desktop.wait_until(lambda: desk.windows(desktop.SUB_PERIOD_TITLE), 1.5),
               "Return on the header line opened the sub-period window")
    major = on_line(desk, reader, main, listing, ["Down"] * 3)
    desk.check(" major " in major, f"the fourth line is '{major}', not a major period")
    desk.key("Return")
    by_return = level3_lines(desk, reader, [])
    check_lists_line(desk, major, by_return)
    sub = on_line(desk, reader, main, listing, ["Down"])
    desk.check(" sub begins " in sub, f"the fifth line is '{sub}', not a sub period")
    desk.key("Return")
    by_return = level3_lines(desk, reader, by_return)
    check_lists_line(desk, sub, by_return)
    next_sub = on_line(desk, reader, main, listing, ["Down"])
    desk.key("ctrl+e")
    by_command = level3_lines(desk, reader, by_return)
    check_lists_line(desk, next_sub, by_command)
    # The mouse on the sub line Return listed: the same periods. The sub-period
    # window, centred on the screen, covers the line's left part.
    item = next(listing.getChildAtIndex(i) for i in range(listing.childCount)
                if listing.getChildAtIndex(i).name == sub)
    x, y, width, height = reader.extents(item)
    left, top, _, _ = desk.geometry(main)
    desk.click(main, x - left + width - 20, y - top + height // 2, repeat=2)
    by_click = level3_lines(desk, reader, by_command)
    desk.check(by_click == by_return,
               f"a double-click on '{sub.strip()}' listed {by_click[3:5]}, Return {by_return[3:5]}")
    desk.check(desk.program_alive(), "the program ended")


desktop.run(test)
