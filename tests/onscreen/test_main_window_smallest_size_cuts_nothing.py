"""The main window shrunk as far as the window manager lets it (openbox keeps it to
the least size the program gives): every caption and field still shows whole.
Each part the program names on the accessibility bus (labels, fields, buttons,
group boxes, menus) must lie within the window, and the ink of its own text (dark
pixels in its place, not in its children's) must be what it was at the designed
size, so a caption cut at its own edge or at the window's is found. The listing
scrolls and is left out, with the scroll bars."""
import re

import desktop
import reader as atspi

DARK = 100  # text is drawn darker than this in every channel; frames are lighter


def own_ink(screen, box, children, client):
    """Dark pixels of box, within the client area, outside the boxes of children."""
    x, y, width, height = box
    cx, cy, cwidth, cheight = client
    count = 0
    for py in range(max(y, cy), min(y + height, cy + cheight)):
        for px in range(max(x, cx), min(x + width, cx + cwidth)):
            if max(screen.pixel(px, py)) < DARK and not any(
                    bx <= px < bx + bw and by <= py < by + bh for bx, by, bw, bh in children):
                count += 1
    return count


def parts_seen(desk, heard, frame, window):
    """Each part's (role, name, place, ink of its own) by its path in the tree."""
    pyatspi = heard.pyatspi
    scrolling = {pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_SCROLL_BAR}
    parts = heard.showing_parts(frame, leave_out=scrolling)
    boxes = {path: heard.extents(node) for node, path in parts}
    client = desk.geometry(window)
    screen = desk.screen()
    seen = {}
    for node, path in parts[1:]:
        box = boxes[path]
        if box is None or node.getRole() in scrolling:
            continue
        children = [b for p, b in boxes.items() if b and len(p) > len(path) and
                    p[:len(path)] == path]
        seen[path] = (node.getRoleName(), node.name, box,
                      own_ink(screen, box, children, client))
    return seen


def least_size(desk, window):
    hints = desk.x("xprop", "-id", str(window), "WM_NORMAL_HINTS")
    match = re.search(r"minimum size: (\d+) by (\d+)", hints)
    desk.check(match, f"the window gives no least size: {hints}")
    return int(match.group(1)), int(match.group(2))


def inside(box, area):
    x, y, width, height = box
    ax, ay, awidth, aheight = area
    return ax <= x and ay <= y and x + width <= ax + awidth and y + height <= ay + aheight


def test(desk):
    buses = desk.start_accessibility()
    pyatspi, glib = atspi.import_pyatspi(buses)
    heard = atspi.Reader(pyatspi, glib)
    main = desk.start_program(dict(buses, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    frame = heard.wait(lambda: heard.window(desktop.MAIN_TITLE))
    desk.check(frame is not None, "the main window is not on the accessibility bus")
    # Off the window, the pointer lights up no button and sets no hint.
    desk.x("xdotool", "mousemove", "0", "0")
    heard.pump(0.5)
    designed = parts_seen(desk, heard, frame, main)
    desk.x("xdotool", "windowsize", str(main), "1", "1")
    smallest = least_size(desk, main)
    shrunk = desktop.wait_until(lambda: desk.geometry(main)[2:] == smallest, 5)
    desk.check(shrunk, f"the window is {desk.geometry(main)[2:]}, not its least {smallest}")
    heard.pump(0.5)
    small = parts_seen(desk, heard, frame, main)
    client = desk.geometry(main)
    for path, (role, name, box, ink) in designed.items():
        desk.check(path in small, f"the {role} '{name}' no longer shows at {smallest}")
        _, _, small_box, small_ink = small[path]
        desk.check(inside(small_box, client),
                   f"at {smallest} the {role} '{name}' at {small_box} leaves the window {client}")
        desk.check(small_ink == ink,
                   f"at {smallest} the {role} '{name}' shows {small_ink} dark pixels, not {ink}")


desktop.run(test)
