"""A private desktop on which `rvab` is driven from outside: X server, window manager, bus and home folder.

Nothing here sleeps for a fixed time. Keys reach a program in order, so a test only has to wait where the keyboard
passes from one window to another, and `wait_until` does that by looking.
"""

import os
import re
import signal
import subprocess
import time
from pathlib import Path
from typing import NamedTuple

PATIENCE_SECONDS = 120  # only a failing test waits this long
POLL_SECONDS = 0.05

# Unlike the standard session bus, this one starts none of the machine's services.
BUS_CONFIGURATION = """<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default"><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/></policy>
</busconfig>"""

# A test that is told to end unwinds like one that is interrupted, and so leaves no process behind.
signal.signal(signal.SIGTERM, signal.default_int_handler)


class Window(NamedTuple):
    id: int
    title: str


class Desktop:
    """A context manager. An exception that passes through it gains the windows that were up, and all output."""

    def __init__(self, home: Path):
        self.home = home
        self._log = home / "desktop.log"
        self._processes = []
        self._environment = {
            "PATH": os.environ["PATH"],
            "LANG": "C.UTF-8",
            "TZ": f"NOON{time.gmtime().tm_hour - 12:+}",  # so that the day does not change under a test
            "HOME": str(home),
            "TMPDIR": str(home),
            "XDG_RUNTIME_DIR": str(home),
            "XDG_CONFIG_HOME": str(home / "config"),
            "XDG_DATA_HOME": str(home / "data"),
            "XDG_CACHE_HOME": str(home / "cache"),
            "CUPS_SERVER": str(home / "no-print-server"),  # or a test could print on paper
        } | {name: value for name, value in os.environ.items() if re.match(r"(A|L|UB)SAN_", name)}

    def __enter__(self):
        self.home.mkdir(mode=0o700)
        try:
            self._start_x_server()
            self._start_bus()
            self._start_window_manager()
        except BaseException as error:
            self.__exit__(type(error), error, None)
            raise
        return self

    def __exit__(self, kind, error, traceback):
        try:
            if isinstance(error, Exception):
                error.add_note(self._describe())
        finally:
            for process in reversed(self._processes):
                _stop(process)

    def launch(self, *command, **options) -> subprocess.Popen:
        """Starts a program that ends with the desktop at the latest."""
        with self._log.open("a") as log:
            streams = {"stdin": subprocess.DEVNULL, "stdout": log, "stderr": log} | options
            self._processes.append(subprocess.Popen(command, env=self._environment, cwd=self.home, **streams))
        return self._processes[-1]

    def put_on_path(self, folder: Path):
        """Lets the programs started from now on find those of `folder` first."""
        self._environment["PATH"] = f"{folder}:{self._environment['PATH']}"

    def start_accessibility_bus(self):
        """Lets screen readers in: the programs started after this put their windows on the accessibility bus."""
        launcher = self.launch("/usr/libexec/at-spi-bus-launcher", "--launch-immediately")
        address = ("gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus",
                   "--method", "org.a11y.Bus.GetAddress")
        wait_until("the accessibility bus is up", lambda: self._run(*address).returncode == 0, launcher)
        self._environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

    def run(self, *command) -> str:
        """Runs a program that must succeed, and returns its output."""
        result = self._run(*command)
        if result.returncode != 0:
            raise AssertionError(f"{command} ended with {result.returncode}: {result.stderr}")
        return result.stdout

    def press(self, *keys):
        self.run("xdotool", "key", *keys)

    def type(self, text):
        self.run("xdotool", "type", "--", text)

    def windows(self) -> list[Window] | None:
        """The top-level windows of `rvab`, shown or not. None if one vanished while they were being listed."""
        tree = self._run("xwininfo", "-root", "-tree")
        if tree.returncode != 0 or tree.stderr:
            return None
        found = re.findall(r'(0x[0-9a-f]+) "(.*)": \("rvab" ', tree.stdout)
        return [Window(int(number, 16), title.strip()) for number, title in found]

    def focused_window(self) -> Window | None:
        """The window that has the keyboard, once the X server and the window manager agree on it."""
        active, focused = (self._run("xdotool", query).stdout for query in ("getactivewindow", "getwindowfocus"))
        if not active or active != focused:
            return None
        return next((window for window in self.windows() or [] if window.id == int(active)), None)

    def activate(self, window: Window):
        """What Alt+Tab does. The window may be gone by now."""
        self._run("xdotool", "windowactivate", str(window.id))

    def _run(self, *command):
        return subprocess.run(command, env=self._environment, capture_output=True, text=True, timeout=PATIENCE_SECONDS)

    def _launch_server(self, *command) -> str:
        """Starts a server that prints one line when it is ready, and returns the line."""
        announcement = self.home / f"{command[0]}.ready"
        with announcement.open("w") as output:
            server = self.launch(*command, stdout=output)
        wait_until(f"{command[0]} is ready", lambda: announcement.read_text().endswith("\n"), server)
        return announcement.read_text().strip()

    def _start_x_server(self):
        # Keys do not repeat, for a busy machine can be slow to release one.
        display = self._launch_server("Xvfb", "-displayfd", "1", "-screen", "0", "1280x900x24",
                                      "-nolisten", "tcp", "-noreset", "-r", "-ardelay", "65535")
        self._environment["DISPLAY"] = f":{display}"
        self.run("xdotool", "mousemove", "0", "0")  # where it hovers over nothing

    def _start_bus(self):
        configuration = self.home / "bus.conf"
        configuration.write_text(BUS_CONFIGURATION)
        self._environment["DBUS_SESSION_BUS_ADDRESS"] = self._launch_server(
            "dbus-daemon", f"--config-file={configuration}", "--nofork", "--print-address")

    def _start_window_manager(self):
        self._launch_server("openbox", "--sm-disable", "--startup", "echo ready")

    def _describe(self):
        output = self._log.read_text(errors="replace")
        output = re.sub(r"_XSERVTrans.*\n", "", output)  # the X server's search for a free display
        return (f"On the desktop of {self.home.name}:\n"
                f"  windows: {self.windows()}\n"
                f"  keyboard: {self.focused_window()}\n"
                f"  output:\n{output}")


def wait_until(expectation: str, condition, process: subprocess.Popen | None = None):
    """Returns the first true value of `condition`. Fails at once if `process`, which is to bring it about, ends."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (value := condition()):
        if process and process.poll() is not None:
            raise AssertionError(f"{process.args[0]} ended with {process.returncode} before {expectation}")
        if time.monotonic() > deadline:
            raise AssertionError(f"Waited in vain until {expectation}")
        time.sleep(POLL_SECONDS)
    return value


def _stop(process):
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
