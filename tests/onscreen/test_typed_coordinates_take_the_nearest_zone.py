"""A new chart with no zone chosen. The user presses "Ne&w" and types a birth date
and time alone: the message names the coordinates still missing, "&Use" starts
nothing and "&Save" says the chart has no zone yet, keeping nothing. Then the user
types the latitude and longitude of Paris: the chart takes the nearest place's
zone and says so beside the coordinates, reads the zone's offset, and "&Use"
starts the listing."""
import desktop
import reader as atspi

CHART = desktop.CHART_TITLE
LISTING = "Major and Sub Period Releasings"
NO_LATITUDE = "'' is not a valid latitude"
NO_ZONE = "The chart has no time zone yet: choose the birth place or a time zone."
TAKEN = " (its zone taken, as no zone was chosen)"


def test(desk):
    reader, main = atspi.start_reading(desk)
    listing = reader.part(desktop.MAIN_TITLE, LISTING)
    desk.open_chart_window(main)
    desk.key("alt+w")
    desktop.type_chart(desk, "Lutetia", "Jan", "1", "2000")
    message = reader.part(CHART, "Chart message")
    desk.check(reader.description(message, NO_LATITUDE) == NO_LATITUDE,
               f"without coordinates the message reads '{message.description}'")
    before = reader.lines(listing)
    desk.key("alt+u")
    desk.check(not desktop.wait_until(lambda: reader.lines(listing) != before, 1.5),
               "Use started a listing from a chart with no place and no zone")
    desk.check(reader.description(message) == NO_LATITUDE,
               f"after Use the message reads '{message.description}'")
    said = reader.box_after(desk, ["ctrl+s"])
    desk.check(said == NO_ZONE, f"Save without a zone said '{said}'")
    desk.answer("Return")
    # A chart kept gives the window its name as title.
    desk.check(desk.windows(CHART), "Save kept a chart with no zone")
    desk.fill("alt+l", "48 52 N")
    desk.fill("alt+o", "2 21 E")
    nearest = reader.part(CHART, "Nearest place")
    reader.wait(lambda: reader.description(nearest).endswith(TAKEN))
    said = reader.description(nearest)
    desk.check(said.startswith("Nearest place: Paris") and said.endswith("Europe/Paris" + TAKEN),
               f"beside the coordinates: '{said}'")
    offset = reader.part(CHART, "Offset from Universal Time")
    reader.wait(lambda: "+01" in reader.description(offset))
    desk.check("+01" in reader.description(offset),
               f"in Paris's zone the offset reads '{offset.description}'")
    desk.check(reader.description(message, "") == "",
               f"with the zone taken the message reads '{message.description}'")
    desk.key("alt+u")
    desk.check(desk.wait_gone(CHART), "Use left the chart window open")
    desk.check(reader.wait(lambda: reader.lines(listing) != before), "Use started no listing")
    desk.check(desk.program_alive(), "the program ended")


desktop.run(test)
