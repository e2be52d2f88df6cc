"""Reads an iCalendar file with the icalendar package and prints, one line per
event, its SUMMARY, DTSTART, DTEND, DESCRIPTION and the Julian Day number of
DTSTART's (Gregorian) date, joined by tabs; then the calendar's name on a
line starting with 'NAME', and the calendar's description on a line starting with
'DESCRIPTION' where it has one."""
import sys

import icalendar

with open(sys.argv[1], "rb") as source:
    calendar = icalendar.Calendar.from_ical(source.read())
for event in calendar.walk("VEVENT"):
    fields = [str(event["SUMMARY"]), event["DTSTART"].dt.isoformat(),
              event["DTEND"].dt.isoformat(), str(event.get("DESCRIPTION", "")),
              str(event["DTSTART"].dt.toordinal() + 1721425)]
    print("\t".join(fields))
print("NAME\t" + str(calendar["X-WR-CALNAME"]))
if "DESCRIPTION" in calendar:
    # The calendar's own description, its lines joined by " | ".
    print("DESCRIPTION\t" + " | ".join(str(calendar["DESCRIPTION"]).splitlines()))
