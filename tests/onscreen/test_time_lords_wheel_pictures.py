"""The time lords' window on a real display: a chart used from the chart window, Ctrl+J
opens the window for it, and its wheel is photographed in the light palette and, in a
second run, in a dark one (a style sheet given to the program). Each picture is kept
in the artifacts folder (time_lords_wheel_light.png, time_lords_wheel_dark.png); the
wheel must show its ground in the palette's lightness, and glyphs in the fire and
water colours of their signs on it."""
import os

import desktop

DARK_STYLE = """TChartWheel { background-color: #2a2a2a; color: #eeeeee; }
QWidget { background-color: #353535; color: #eeeeee; }
"""


def photograph_wheel(desk, arguments, name, artifacts):
    desk.program_process = desk._spawn([desk.program] + arguments, "program")
    main = desk.wait_window(desktop.MAIN_TITLE)
    desk.activate(main)
    desk.key("ctrl+k")
    chart = desk.wait_window("Start from Chart")
    desk.activate(chart)
    desk.key("alt+n", "ctrl+a")
    desk.type("Sky")
    # A chart has no zone until one is given: Universal Time by its zone field (Alt+Z).
    desk.key("alt+z")
    desk.type("Universal")
    desk.key("alt+u")
    desk.activate(desk.wait_window(desktop.MAIN_TITLE))
    desk.key("ctrl+j")
    lords = desk.wait_window("Time Lords - Sky")
    desk.activate(lords)
    x, y, width, height = desk.geometry(lords)
    screen = desk.screen()
    desk.check(x >= 0 and x + width <= screen.width, f"the window leaves the screen: {x}, {width}")
    # The wheel fills the right half above its row of buttons.
    box = (x + width // 2 + 8, y + 8, width // 2 - 16, height - 60)
    os.makedirs(artifacts, exist_ok=True)
    screen.save_png(os.path.join(artifacts, f"time_lords_wheel_{name}.png"), box)
    pixels = screen.region(*box)
    desk.stop_program()
    return pixels


def lightness(pixel):
    return sum(pixel) / 3


def test(desk):
    artifacts = desk.artifacts
    light = photograph_wheel(desk, [], "light", artifacts)
    style = os.path.join(desk.workdir, "dark.qss")
    with open(style, "w") as sheet:
        sheet.write(DARK_STYLE)
    dark = photograph_wheel(desk, ["-stylesheet", style], "dark", artifacts)
    for name, pixels, ground in (("light", light, lambda l: l > 200),
                                 ("dark", dark, lambda l: l < 80)):
        grounds = sorted(lightness(p) for p in pixels)
        desk.check(ground(grounds[len(grounds) // 2]),
                   f"the {name} wheel's ground is {grounds[len(grounds) // 2]:.0f} light")
        reds = sum(1 for r, g, b in pixels if r > g + 60 and r > b + 60)
        blues = sum(1 for r, g, b in pixels if b > r + 60 and b > g + 20)
        desk.check(reds > 50 and blues > 50,
                   f"the {name} wheel shows {reds} fire and {blues} water pixels")


desktop.run(test)
