"""A level-4 line is drawn whole, never cut with "...": the Sagittarius line of the
Aries period from 1 January 2000 at 0:00 ("Sagittarius L4 begins 1/28/2000,
02:00 am") ends in the letters of "am" at the designed font, and at 16 pt once the
list is scrolled fully right. A cut line would end in the three dots of an ellipsis
instead, which stand no higher than a dot."""
import desktop

SAGITTARIUS_ROW = 12  # 3 header lines, the Aries L3 line, 8 level-4 lines before it
LOWEST_LETTER = 4     # pixels: an "m" stands this high at least, a dot of "..." never


def dark(pixel):
    return max(pixel) < 110


def list_area(desk, sub):
    """The sub window's list as (left, top, right, bottom) on the screen: from the
    first white row under the menu bar, without the vertical scroll bar."""
    x, y, width, height = desk.geometry(sub)
    screen = desk.screen()
    top = next(row for row in range(y, y + height)
               if all(screen.pixel(x + 8 + k, row) == (255, 255, 255) for k in range(3)))
    return x + 2, top, x + width - 24, y + height - 24


def ink_rows(screen, left, right, top, bottom):
    return [row for row in range(top, bottom)
            if any(dark(screen.pixel(column, row)) for column in range(left, right))]


def sagittarius_band(desk, sub):
    """The screen rows of the Sagittarius line, found from the header lines' tops
    (both capitals), which give the line height."""
    left, top, right, bottom = list_area(desk, sub)
    rows = ink_rows(desk.screen(), left, right, top, bottom)
    desk.check(rows, "the sub-period list shows nothing")
    second = next(row for row in rows if row > rows[0] + 1 and row - 1 not in rows)
    height = second - rows[0]
    first = rows[0] + SAGITTARIUS_ROW * height - 2
    return range(first, first + height)


def line_end_height(desk, sub, band):
    """How high the last drawn glyph of the line in band stands."""
    left, top, right, bottom = list_area(desk, sub)
    screen = desk.screen()
    columns = [column for column in range(left, right)
               if any(dark(screen.pixel(column, row)) for row in band)]
    desk.check(columns, "the Sagittarius line is not in sight")
    last = columns[-1]
    desk.check(last < right - 2, "the Sagittarius line runs into the list's edge")
    return max(len([row for row in band if dark(screen.pixel(column, row))])
               for column in (last, last - 1))


def enter_start_and_list_sub_periods(desk, main):
    desk.activate(main)
    desk.key("alt+m", "Home", "alt+d", "ctrl+a")
    desk.type("1")
    desk.key("Tab", "ctrl+a")
    desk.type("2000")
    desk.key("Tab", "ctrl+a")
    desk.type("0:00:00")
    desk.key("alt+l")
    x, y, width, height = desk.geometry(main)
    desk.click(main, width * 3 // 4, height // 2)
    desk.key("Home", "Down", "Down", "Down")
    # "&List Sub Periods" follows the selection when the pointer moves over the list.
    desk.x("xdotool", "mousemove_relative", "3", "3")
    desk.key("shift+F10", "Return")
    return desk.wait_window(desktop.SUB_PERIOD_TITLE)


def test(desk):
    main = desk.start_program()
    sub = enter_start_and_list_sub_periods(desk, main)
    desk.check(line_end_height(desk, sub, sagittarius_band(desk, sub)) >= LOWEST_LETTER,
               "at the designed font the Sagittarius L4 line ends in dots, cut")
    desk.activate(main)
    desk.key("alt+e", "f")
    desk.wait_window("Font")
    desk.key("alt+s", "ctrl+a")
    desk.type("16")
    desk.key("Return")
    desk.check(desk.wait_gone("Font"), "the font dialog stayed open")
    band = sagittarius_band(desk, sub)
    x, y, width, height = desk.geometry(sub)
    desk.x("xdotool", "mousemove", "--window", str(sub), str(width // 2), str(height // 2),
           "click", "--repeat", "40", "--delay", "20", "7")
    desk.check(line_end_height(desk, sub, band) >= LOWEST_LETTER,
               "at 16 pt, scrolled fully right, the Sagittarius L4 line ends in dots, cut")


desktop.run(test)
