"""Print with Heading as a user does it where no printer is set up: Ctrl+P opens the
print dialog, which offers a PDF file as its target; Return prints, and the file
holds the heading of what the listing was computed from and numbered pages."""
import glob
import os
import re
import subprocess

import desktop

PRINT_DIALOG_TITLE = "Print"


def printed_files(desk):
    return glob.glob(os.path.join(desk.workdir, "**", "*.pdf"), recursive=True)


def test(desk):
    main = desk.start_program()
    desk.activate(main)
    desk.key("alt+l")
    desk.key("ctrl+p")
    dialog = desk.wait_window(PRINT_DIALOG_TITLE)
    desk.check(dialog, "Ctrl+P opened no print dialog")
    desk.activate(dialog)
    desk.key("Return")
    desk.check(desk.wait_gone(PRINT_DIALOG_TITLE), "Return left the print dialog open")
    desk.check(desktop.wait_until(lambda: printed_files(desk), 10), "no PDF file was printed")
    pdf = printed_files(desk)[0]
    desktop.wait_until(lambda: os.path.getsize(pdf) > 0 and subprocess.run(
        ["pdftotext", pdf, "-"], capture_output=True).returncode == 0, 5)
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                          text=True).stdout
    lines = [" ".join(line.split()) for line in text.splitlines() if line.strip()]
    desk.check(lines[:4] == ["Chart: Time Lords", "Start: Aries, start sign chosen by hand",
                             "Year type: Valens", "Loose bond in major: Always"],
               f"the printout's heading reads {lines[:4]}")
    pages = int(re.search(r"^Pages:\s+(\d+)", subprocess.run(
        ["pdfinfo", pdf], capture_output=True, text=True).stdout, re.M).group(1))
    desk.check(f"Page 1 of {pages}" in lines,
               f"the printout's first page is not numbered 1 of {pages}")
    desk.stop_program()


desktop.run(test)
