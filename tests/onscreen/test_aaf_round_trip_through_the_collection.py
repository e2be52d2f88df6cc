"""An AAF file round trip as a user makes it: "&Import ..." in the collection window
takes a file of three records (a sex given, a first name unknown, a sex unknown);
a chart opened from the list shows its sex in the chart window and is saved again,
another's unknown sex is chosen there by keyboard and saved; "E&xport ..." writes
every chart, and each comes back with its names, its "*" and its sex."""
import os
import re
import tempfile

import desktop

COLLECTION = "Chart Collection"
CHART = "Start from Chart"

RECORDS = ("#A93:Einstein,Albert,m,14.3.1879,11:30,Ulm,D\r\n"
           "#B93:*,48n24,9e59,1he,0\r\n"
           "#A93:Curie,*,f,7.11.1867,12:00,Warsaw,PL\r\n"
           "#B93:*,52n15,21e00,1he,0\r\n"
           "#A93:Lovelace,Ada,*,10.12.1815,12:00,London,GB\r\n"
           "#B93:*,51n30,0w07,0he,0\r\n")


def choose_file(desk, title, path):
    """Types path into the file dialog of that title and takes it."""
    desk.activate(desk.wait_window(title))
    desk.key("ctrl+a")
    desk.type(path)
    desk.key("Return")
    desk.check(desk.wait_gone(title, 5), f"the dialog '{title}' stayed open")


def open_chart(desk, collection, name, title):
    """Finds the chart by name in the collection window and opens it."""
    desk.activate(collection)
    desk.key("alt+f", "ctrl+a")
    desk.type(name)
    desk.key("alt+o")
    chart = desk.wait_window(f"{CHART} - {title}")
    desk.activate(chart)
    return chart


def exported_records(path):
    """The first three fields (surname, first name, type) of each #A93 record."""
    desktop.wait_until(lambda: os.path.exists(path), 5)
    with open(path, encoding="utf-8") as file:
        text = file.read()
    return sorted(",".join(match.split(",")[:3]) for match in re.findall(r"^#A93:(.*)$", text,
                                                                          re.MULTILINE))


def test(desk):
    data = tempfile.mkdtemp(dir=desk.workdir)
    source = os.path.join(desk.workdir, "three.aaf")
    with open(source, "w", encoding="utf-8", newline="") as file:
        file.write(RECORDS)
    main = desk.start_program(dict(XDG_DATA_HOME=data))
    desk.activate(main)
    desk.key("ctrl+o")
    collection = desk.wait_window(COLLECTION)
    desk.activate(collection)
    desk.key("alt+i")
    choose_file(desk, "Import Charts", source)
    # The chart window shows the stored sex; saved unchanged, it keeps it.
    open_chart(desk, collection, "Einstein", "Einstein, Albert")
    desk.key("ctrl+s")
    # An unknown sex chosen by its label's key and type-ahead.
    open_chart(desk, collection, "Lovelace", "Lovelace, Ada")
    desk.key("alt+x")
    desk.type("Fe")
    desk.key("ctrl+s")
    desk.activate(collection)
    desk.key("alt+f", "ctrl+a", "BackSpace")
    exported = os.path.join(desk.workdir, "exported.aaf")
    desk.key("alt+x")
    choose_file(desk, "Export Charts", exported)
    records = exported_records(exported)
    desk.check(records == ["Curie,*,f", "Einstein,Albert,m", "Lovelace,Ada,f"],
               f"the exported records begin {records}")
    desk.check(desk.program_alive(), "the program ended")


desktop.run(test)
