"""A private X desktop for one test: Xvfb on a free display, the openbox window
manager, and the real program, driven by real key and mouse events (xdotool).

    import desktop

    def test(desk):
        main = desk.start_program()
        desk.key("alt+o", "l")
        desk.check(desk.program_alive(), "the program ended")

    desktop.run(test)

run() skips the test (exit 77) when a tool is missing, gives it a time limit, saves
a screenshot into the artifacts folder when it fails, and always stops everything
it started.
"""
import argparse
import ctypes
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import traceback
import zlib

SKIP = 77
SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 768
MAIN_TITLE = "Zodiacal Orvanel 1.11"
CHART_TITLE = "Start from Chart"
SUB_PERIOD_TITLE = "View Level 3 and 4 Sub Periods:"
ERROR_BOX_TITLE = "Zodiacal Orvanel 1.1"
TOOLS = ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo")
TIME_LIMIT = 90
AT_SPI_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class Failure(Exception):
    pass


class Skipped(Exception):
    """The test cannot run here: a service it needs does not start."""


def _die_with_parent():
    # Children end with the test even when it is killed outright.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def settled(read, timeout=3.0):
    """What read() returns once it has stopped changing (a window's geometry while the
    window manager and the program still move it)."""
    last = [None]

    def same():
        now = read()
        stable = now == last[0]
        last[0] = now
        return stable

    wait_until(same, timeout, step=0.3)
    return last[0]


def wait_until(condition, timeout=5.0, step=0.05):
    """condition()'s first true value, or None after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() > deadline:
            return value or None
        time.sleep(step)


class Desktop:
    def __init__(self, program, workdir, size=(SCREEN_WIDTH, SCREEN_HEIGHT), dpi=96):
        self.program = program
        self.workdir = workdir
        self.size = size
        self.dpi = dpi
        self.processes = []
        self.program_process = None
        self.display = None

    # --- starting and stopping -------------------------------------------------
    def start(self):
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                     f"{self.size[0]}x{self.size[1]}x24", "-dpi", str(self.dpi), "-nolisten", "tcp",
                     "-fbdir", self.workdir], pass_fds=(write_end,), log="xvfb")
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.display = ":" + number
        self._spawn(["openbox", "--sm-disable"], log="openbox")
        if not wait_until(self._window_manager_running, 20):
            raise Failure("openbox did not start")
        if self.dpi != 96:
            self.set_dpi(self.dpi)

    def set_dpi(self, dpi):
        """Sets the desktop's DPI for programs started from now on: a desktop says it
        in the X resources (Xft.dpi), where Qt reads it."""
        self.x("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
               f"Xft.dpi:\t{dpi}\n")

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def _environment(self, extra=None):
        environment = {k: v for k, v in os.environ.items()
                       if not k.startswith(("QT_", "XDG_", "DBUS_", "WAYLAND_"))}
        runtime = os.path.join(self.workdir, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        environment.update(HOME=self.workdir, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
                           QT_STYLE_OVERRIDE="Fusion")
        if self.display:
            environment["DISPLAY"] = self.display
        environment.update(extra or {})
        return environment

    def _spawn(self, command, log, environment=None, **options):
        with open(os.path.join(self.workdir, log + ".log"), "ab") as output:
            process = subprocess.Popen(command, stdout=output, stderr=output,
                                       env=environment or self._environment(),
                                       preexec_fn=_die_with_parent, **options)
        self.processes.append(process)
        return process

    def start_accessibility(self):
        """A session bus of its own and the accessibility bus beside it, as a desktop
        session starts them for assistive technology. Returns the environment that
        reaches them (for the program and for pyatspi); raises Skipped where they
        cannot start."""
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        missing = [tool for tool in ("dbus-daemon", "dbus-send", AT_SPI_LAUNCHER)
                   if shutil.which(tool) is None]
        if missing:
            raise Skipped(f"the accessibility bus needs {', '.join(missing)}")
        read_end, write_end = os.pipe()
        self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                     f"--print-address={write_end}"], pass_fds=(write_end,), log="dbus")
        os.close(write_end)
        with os.fdopen(read_end) as lines:
            address = lines.readline().strip()
        if not address:
            raise Skipped("the session bus did not start")
        buses = {"DBUS_SESSION_BUS_ADDRESS": address}
        self._spawn([AT_SPI_LAUNCHER, "--launch-immediately"], "at-spi",
                    self._environment(buses))
        # Found through the session bus, as on a desktop: Qt 6.4 never announces
        # itself on a bus given by AT_SPI_BUS_ADDRESS.
        if not wait_until(lambda: self._accessibility_bus(buses), 10):
            raise Skipped("the accessibility bus did not start")
        return buses

    def _accessibility_bus(self, buses):
        result = subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus",
                                 "--print-reply=literal", "/org/a11y/bus",
                                 "org.a11y.Bus.GetAddress"], capture_output=True, text=True,
                                timeout=10, env=self._environment(buses))
        return result.stdout.strip() if result.returncode == 0 else None

    def _window_manager_running(self):
        return "window id #" in self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                       check=False)

    def start_program(self, environment=None):
        """Starts the program and returns its main window once it is shown."""
        self.program_process = self._spawn([self.program], "program",
                                           self._environment(environment))
        return self.wait_window(MAIN_TITLE)

    def start_with_chart_window(self):
        """Starts the program and opens the chart window from the main window (Ctrl+K);
        returns both windows, the chart window active."""
        main = self.start_program()
        return main, self.open_chart_window(main)

    def open_chart_window(self, main):
        """Opens the chart window from the main window (Ctrl+K); returns it, active."""
        self.activate(main)
        self.key("ctrl+k")
        chart = self.wait_window(CHART_TITLE)
        self.activate(chart)
        return chart

    def stop_program(self):
        if self.program_alive():
            self.program_process.terminate()
            self.program_process.wait(10)

    def program_alive(self):
        return self.program_process is not None and self.program_process.poll() is None

    # --- X tools -----------------------------------------------------------------
    def x(self, *command, check=True):
        result = subprocess.run(command, capture_output=True, text=True, timeout=20,
                                env=self._environment())
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(command)}: {result.stderr.strip()}")
        return result.stdout

    def windows(self, title):
        """Visible top-level windows whose title is exactly title."""
        found = self.x("xdotool", "search", "--onlyvisible", "--name",
                       "^" + re.escape(title) + "$", check=False)
        return [int(w) for w in found.split()]

    def wait_window(self, title, timeout=10.0):
        found = wait_until(lambda: self.windows(title), timeout)
        if not found:
            raise Failure(f"no window '{title}' appeared")
        # Mapped is not yet framed and placed: give the window manager its moment.
        time.sleep(0.3)
        return found[0]

    def wait_gone(self, title, timeout=3.0):
        return wait_until(lambda: not self.windows(title), timeout) is not None

    def answer(self, key, title=ERROR_BOX_TITLE):
        """Answers the message box titled title by key."""
        self.key(key)
        self.check(self.wait_gone(title), f"the box '{title}' stayed open after {key}")

    def key(self, *keys, delay=0.15):
        for key in keys:
            self.x("xdotool", "key", "--clearmodifiers", key)
            time.sleep(delay)

    def type(self, text):
        self.x("xdotool", "type", "--delay", "20", text)
        time.sleep(0.15)

    def fill(self, accelerator, text):
        """Types text into the field that its label's accelerator reaches, over what
        the field held."""
        self.key(accelerator, "ctrl+a", "BackSpace")
        self.type(text)

    def click(self, window, x, y, repeat=1):
        """Clicks at client coordinates x, y of window."""
        self.x("xdotool", "mousemove", "--window", str(window), str(x), str(y),
               "click", "--repeat", str(repeat), "--delay", "80", "1")
        time.sleep(0.3)

    def activate(self, window):
        self.x("xdotool", "windowactivate", "--sync", str(window))
        time.sleep(0.2)

    def active_window(self):
        return int(self.x("xdotool", "getactivewindow", check=False).strip() or 0)

    def geometry(self, window):
        """The client area (x, y, width, height) on the screen."""
        info = self.x("xwininfo", "-id", str(window))
        value = lambda name: int(re.search(name + r":\s+(-?\d+)", info).group(1))
        return (value("Absolute upper-left X"), value("Absolute upper-left Y"),
                value("Width"), value("Height"))

    def frame_extents(self, window):
        """(left, right, top, bottom) of the window manager's frame."""
        text = self.x("xprop", "-id", str(window), "_NET_FRAME_EXTENTS")
        numbers = re.findall(r"\d+", text.split("=", 1)[-1])
        if len(numbers) != 4:
            raise Failure(f"window {window} has no frame: {text.strip()}")
        return tuple(int(n) for n in numbers)

    def outer_geometry(self, window):
        x, y, width, height = self.geometry(window)
        left, right, top, bottom = self.frame_extents(window)
        return x - left, y - top, width + left + right, height + top + bottom

    def property(self, window, name):
        text = self.x("xprop", "-id", str(window), name, check=False)
        match = re.search(r'=\s*"(.*)"', text)
        return match.group(1) if match else None

    def stacking(self):
        """The managed windows from bottom to top."""
        text = self.x("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", text)]

    # --- the screen --------------------------------------------------------------
    def screen(self):
        return Screen(os.path.join(self.workdir, "Xvfb_screen0"))

    def check(self, condition, message):
        if not condition:
            raise Failure(message)


class Screen:
    """A snapshot of Xvfb's frame buffer (its XWD file)."""

    def __init__(self, path):
        with open(path, "rb") as image:
            data = image.read()
        fields = struct.unpack(">25I", data[:100])
        header_size, width, height = fields[0], fields[4], fields[5]
        self.little = fields[7] == 0
        bits, self.stride, colours = fields[11], fields[12], fields[19]
        if bits != 32:
            raise Failure(f"unexpected frame buffer of {bits} bits per pixel")
        self.width, self.height = width, height
        start = header_size + 12 * colours
        self.pixels = data[start:start + self.stride * height]

    def pixel(self, x, y):
        """(red, green, blue) at x, y."""
        at = y * self.stride + x * 4
        b, g, r = (self.pixels[at], self.pixels[at + 1], self.pixels[at + 2]) if self.little \
            else (self.pixels[at + 3], self.pixels[at + 2], self.pixels[at + 1])
        return r, g, b

    def region(self, x, y, width, height):
        """The pixels of a rectangle, row by row, as one tuple (for comparisons)."""
        return tuple(self.pixel(px, py) for py in range(y, y + height)
                     for px in range(x, x + width))

    def save_png(self, path, box=None):
        """The screen, or the rectangle box (x, y, width, height) of it, as a PNG file."""
        x0, y0, width, height = box or (0, 0, self.width, self.height)
        rows = bytearray()
        for y in range(y0, y0 + height):
            rows.append(0)
            for x in range(x0, x0 + width):
                rows.extend(self.pixel(x, y))
        chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body +
                                    struct.pack(">I", zlib.crc32(kind + body)))
        header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
        with open(path, "wb") as png:
            png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                      chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b""))


def show_sub_periods(desk, main):
    """Lists, then opens the sub-period window of a sub period by a double-click
    on its line; returns that window."""
    desk.activate(main)
    desk.key("alt+l")
    # A line some way below the listing's three heading lines.
    x, y, width, height = desk.geometry(main)
    desk.click(main, width * 3 // 4, 130, repeat=2)
    return desk.wait_window(SUB_PERIOD_TITLE)


def type_chart(desk, name, month, day, year, time="12:00", latitude=None, longitude=None):
    """Types a chart into the chart window (after "Ne&w", which empties it) by its
    labels' keys: the month is a list, where type-ahead picks month; latitude and
    longitude are left as they are where not given."""
    desk.fill("alt+n", name)
    desk.key("alt+m")
    desk.type(month)
    for accelerator, text in (("alt+d", day), ("alt+y", year), ("alt+t", time),
                              ("alt+l", latitude), ("alt+o", longitude)):
        if text is not None:
            desk.fill(accelerator, text)


def _missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


def _on_time_limit(signum, frame):
    raise Failure(f"the test took longer than {TIME_LIMIT} s")


def run(test, size=(SCREEN_WIDTH, SCREEN_HEIGHT), dpi=96):
    """Runs test(desk) on a fresh desktop of size pixels at dpi and exits with its
    result."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--artifacts", default=tempfile.gettempdir())
    arguments = parser.parse_args()
    name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    missing = _missing_tools()
    if missing:
        print(f"SKIPPED: desktop test needs {', '.join(missing)} (scripts/install-deps installs them)")
        sys.exit(SKIP)
    workdir = tempfile.mkdtemp(prefix="orvanel-desktop-")
    desk = Desktop(os.path.abspath(arguments.program), workdir, size, dpi)
    # Where a test keeps the pictures it takes.
    desk.artifacts = arguments.artifacts
    signal.signal(signal.SIGALRM, _on_time_limit)
    signal.signal(signal.SIGTERM, _on_time_limit)
    signal.alarm(TIME_LIMIT)
    failed = True
    skipped = None
    try:
        desk.start()
        test(desk)
        failed = False
    except Skipped as reason:
        failed, skipped = False, reason
    except Failure as failure:
        print(f"FAILED: {failure}")
    except Exception:  # a fault of the test itself: say where, and still clean up
        traceback.print_exc()
    finally:
        signal.alarm(0)
        if failed:
            _keep_evidence(desk, arguments.artifacts, name)
        desk.stop()
        shutil.rmtree(workdir, ignore_errors=True)
    if skipped is not None:
        print(f"SKIPPED: {skipped}")
        sys.exit(SKIP)
    print("FAILED" if failed else "PASSED", name)
    sys.exit(1 if failed else 0)


def _keep_evidence(desk, artifacts, name):
    os.makedirs(artifacts, exist_ok=True)
    try:
        shot = os.path.join(artifacts, name + ".png")
        desk.screen().save_png(shot)
        print("screenshot:", shot)
    except (OSError, Failure, struct.error) as error:
        print("no screenshot:", error)
    log = os.path.join(desk.workdir, "program.log")
    if os.path.exists(log):
        shutil.copy(log, os.path.join(artifacts, name + ".log"))
