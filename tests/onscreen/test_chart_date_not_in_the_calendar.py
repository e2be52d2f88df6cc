"""Dates the calendar does not have, typed in the chart window. The user types 30
February 2001, then 10 October 1582 (a day the Gregorian reform left out): the
window's message says the date is not in the calendar, "&Use" starts no listing
and "&Save" keeps nothing. Typed as 15 October 1582, the date is taken: the message
goes, "&Save" keeps the chart and "&Use" starts the listing."""
import desktop
import reader as atspi

CHART = desktop.CHART_TITLE
LISTING = "Major and Sub Period Releasings"


def check_refused(desk, reader, message, listing, wanted):
    desk.check(reader.description(message, wanted) == wanted,
               f"the chart window's message reads '{message.description}', not '{wanted}'")
    before = reader.lines(listing)
    desk.key("alt+u")
    desk.check(not desktop.wait_until(lambda: reader.lines(listing) != before, 1.5),
               f"Use started a listing from {wanted}")
    desk.check(desk.windows(CHART), "Use closed the chart window")
    desk.check(reader.description(message) == wanted,
               f"after Use the message reads '{message.description}'")
    said = reader.box_after(desk, ["ctrl+s"])
    desk.check(wanted in said, f"Save said '{said}'")
    desk.answer("Return")
    # A chart kept gives the window its name as title.
    desk.check(desk.windows(CHART), f"Save kept the chart of {wanted}")


def test(desk):
    reader, main = atspi.start_reading(desk)
    listing = reader.part(desktop.MAIN_TITLE, LISTING)
    desk.open_chart_window(main)
    desk.key("alt+w")
    message = reader.part(CHART, "Chart message")
    desktop.type_chart(desk, "Unborn", "Feb", "30", "2001", latitude="51 30 N",
                       longitude="0 07 W")
    check_refused(desk, reader, message, listing, "February 30, 2001 is not a date of the calendar")
    desk.key("alt+m")
    desk.type("Oct")
    desk.fill("alt+d", "10")
    desk.fill("alt+y", "1582")
    check_refused(desk, reader, message, listing, "October 10, 1582 is not a date of the calendar")
    desk.fill("alt+d", "15")
    desk.check(reader.description(message, "") == "",
               f"15 October 1582 reads '{message.description}'")
    desk.key("ctrl+s")
    desk.check(desktop.wait_until(lambda: desk.windows(f"{CHART} - Unborn"), 5),
               "Save did not keep the chart of 15 October 1582")
    before = reader.lines(listing)
    desk.key("alt+u")
    desk.check(desk.wait_gone(f"{CHART} - Unborn"), "Use left the chart window open")
    desk.check(reader.wait(lambda: reader.lines(listing) != before), "Use started no listing")
    desk.check(desk.program_alive(), "the program ended")


desktop.run(test)
