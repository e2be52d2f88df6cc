"""Delete in the chart collection, by keyboard. The user saves two charts from the
chart window, opens "Charts ...", goes to the list and on to the last chart, and
presses Delete: the question asked is the "&Delete" button's; No keeps the chart,
Yes deletes it, the count then reads "1 chart" and the other chart is left."""
import desktop
import reader as atspi

COLLECTION = "Chart Collection"
CHART = desktop.CHART_TITLE


def save_chart(desk, name):
    desk.key("alt+w")
    desktop.type_chart(desk, name, "Jan", "1", "2000", latitude="51 30 N", longitude="0 07 W")
    desk.key("ctrl+s")
    desk.check(desktop.wait_until(lambda: desk.windows(f"{CHART} - {name}"), 10),
               f"the chart {name} was not saved")


def test(desk):
    reader, main = atspi.start_reading(desk)
    desk.open_chart_window(main)
    for name in ("Ada", "Bea"):
        save_chart(desk, name)
    desk.key("alt+h")
    collection = desk.wait_window(COLLECTION)
    desk.activate(collection)
    count = reader.part(COLLECTION, "Chart count")
    desk.check(reader.description(count, "2 charts") == "2 charts",
               f"with two charts saved the count reads '{count.description}'")
    # From the search field to the list, then to its last chart (Ctrl+End: End
    # alone goes to the row's last column).
    desk.key("Tab", "ctrl+End")
    by_key = reader.box_after(desk, ["Delete"])
    desk.check("Bea" in by_key, f"Delete on Bea asks '{by_key}'")
    desk.answer("alt+n")
    # Given the moment a deletion would take to show in the count.
    desk.check(reader.description(count, "1 chart", timeout=1.5) == "2 charts",
               f"No deleted a chart: the count reads '{count.description}'")
    by_button = reader.box_after(desk, ["alt+d"])
    desk.check(by_key == by_button, f"Delete asks '{by_key}', the button '{by_button}'")
    desk.answer("alt+n")
    desk.activate(collection)
    desk.key("alt+f", "Tab", "ctrl+End")
    reader.box_after(desk, ["Delete"])
    desk.answer("alt+y")
    desk.check(reader.description(count, "1 chart") == "1 chart",
               f"after Yes the count reads '{count.description}'")
    charts = reader.part(COLLECTION, "Charts", reader.pyatspi.ROLE_TABLE)
    left = [cell for cell in reader.lines(charts) if cell in ("Ada", "Bea")]
    desk.check(left == ["Ada"], f"after Bea's deletion the list holds {left}")
    desk.check(desk.program_alive(), "the program ended")


desktop.run(test)
