#!/usr/bin/env python3
"""End-to-end tests: the built program on a real X server (Xvfb) with a
window manager (openbox), driven with real clicks and keys (xdotool), read
back with xwininfo and screenshots (ImageMagick's import).

Each scenario starts the program afresh. Screenshots are left in the output
folder for a person to look at.
"""

import argparse
import json
import os
import signal
import re
import shutil
import subprocess
import sys
import tempfile
import time

import orca_check
import results_check
import window_scenarios

SCREEN = (1024, 768)
# Qt's double-click time (400 ms), and a little more.
DOUBLE_CLICK_SECONDS = 0.45
# What window management depends on is tested under each of these.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "metacity": ["metacity", "--no-composite", "--sm-disable"],
    "mutter": ["mutter", "--x11", "--replace", "--sm-disable"],
    "kwin": ["kwin_x11", "--replace"],
    "xfwm4": ["dbus-run-session", "--", "xfwm4", "--sm-client-disable"],
}


class Failure(Exception):
    pass


def trace_path(out, wm, name, round_=0):
    """Where the program writes the desk's inputs during one window scenario
    (left in place, for fixtures); an old one is taken away first."""
    name = name.removeprefix("scenario_")
    path = os.path.join(out, "traces", f"{wm or 'none'}-{name}{f'-{round_ + 1}' if round_ else ''}.jsonl")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        os.remove(path)
    return path


def check(condition, message):
    if not condition:
        raise Failure(message)


class Desktop:
    """An X server with a window manager, for the length of the tests."""

    def __init__(self, out, size=SCREEN, wm="openbox"):
        self.out = out
        self.size = size
        self.wm = wm
        self.display = None
        self.procs = []

    def __enter__(self):
        for number in range(140, 200):
            if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
                self.display = f":{number}"
                break
        check(self.display, "no free X display")
        xvfb = subprocess.Popen(["Xvfb", self.display, "-screen", "0", f"{self.size[0]}x{self.size[1]}x24",
                                 "-nolisten", "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(xvfb)
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        deadline = time.time() + 10
        while subprocess.run(["xdpyinfo"], env=self.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL).returncode != 0:
            check(time.time() < deadline, "Xvfb did not start")
            time.sleep(0.05)
        # Managing once it says so on the root window (EWMH); a manager that
        # does not come up is started once more before the run gives up.
        # The manager runs as on a desktop: not under the settings meant for
        # the program (KWin is a Qt program too, and a critical message of
        # its own would end it).
        wm_env = {k: v for k, v in self.env.items()
                  if k not in ("QT_FATAL_CRITICALS", "LD_PRELOAD") and not k.endswith("SAN_OPTIONS")}
        for attempt in (1, 2) if self.wm else ():
            wm = subprocess.Popen(WINDOW_MANAGERS[self.wm], env=wm_env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, start_new_session=True)
            self.procs.append(wm)
            deadline = time.time() + 20
            while "window id" not in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check_rc=False):
                if time.time() > deadline:
                    break
                time.sleep(0.1)
            else:
                break
            check(attempt == 1, f"{self.wm} did not start")
            try:
                os.killpg(wm.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            wm.wait()
            self.procs.remove(wm)
        time.sleep(0.5)
        return self

    def __exit__(self, *exc):
        for p in reversed(self.procs):
            if p is not self.procs[0]:
                # The window manager and what it started (a session bus).
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            p.terminate()
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()

    def run(self, *args, check_rc=True):
        r = subprocess.run(list(args), env=self.env, capture_output=True, text=True, timeout=30)
        if check_rc and r.returncode != 0:
            raise Failure(f"{' '.join(args)} failed: {r.stderr.strip()}")
        return r.stdout

    def windows(self, title):
        """Visible windows whose title is exactly this."""
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                           env=self.env, capture_output=True, text=True, timeout=30)
        return [w for w in r.stdout.split()]

    def wait_window(self, title, timeout=8.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = self.windows(title)
            if found:
                return found[0]
            time.sleep(0.03)
        raise Failure(f"no window titled {title!r} appeared")

    def wait_gone(self, title, timeout=5.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if not self.windows(title):
                return
            time.sleep(0.03)
        raise Failure(f"the window titled {title!r} did not go")

    def wait_active(self, window, timeout=5.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            r = subprocess.run(["xdotool", "getactivewindow"], env=self.env, capture_output=True, text=True)
            if r.stdout.strip() == str(window):
                return
            time.sleep(0.03)
        raise Failure(f"window {window} did not come to the front")

    def wait_count(self, title, count, timeout=8.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if len(self.windows(title)) == count:
                return
            time.sleep(0.03)
        raise Failure(f"not {count} windows titled {title!r}")

    def geometry(self, window):
        """The client area on the screen: x, y, width, height (xwininfo is right
        under a reparenting window manager; xdotool is not)."""
        info = self.run("xwininfo", "-id", window)
        get = lambda key: int(re.search(rf"{key}:\s+(-?\d+)", info).group(1))
        return get("Absolute upper-left X"), get("Absolute upper-left Y"), get("Width"), get("Height")

    def settled_geometry(self, window, timeout=5.0):
        """The geometry once the window has stopped moving (the program moves
        waiting windows onto the shelf; the window manager applies it a
        moment later)."""
        deadline = time.time() + timeout
        last = self.geometry(window)
        while time.time() < deadline:
            time.sleep(0.25)
            now = self.geometry(window)
            if now == last:
                return now
            last = now
        return last

    def click(self, x, y, repeat=1):
        # Two clicks on one spot within the double-click time are a double
        # click, which the program takes for one (its second click never
        # answers the question that came up under it): a person reads the
        # next question first, so the test waits as long.
        last = getattr(self, "_last_click", None)
        if last and abs(last[0] - x) <= 6 and abs(last[1] - y) <= 6:
            time.sleep(max(0.0, last[2] + DOUBLE_CLICK_SECONDS - time.time()))
        self.run("xdotool", "mousemove", str(x), str(y))
        if repeat > 1:
            self.run("xdotool", "click", "--repeat", str(repeat), "--delay", "40", "1")
        else:
            self.run("xdotool", "click", "1")
        self._last_click = (x, y, time.time())

    def type(self, text):
        self.run("xdotool", "type", "--delay", "20", text)

    def key(self, name):
        self.run("xdotool", "key", name)

    def screenshot(self, name):
        path = os.path.join(self.out, name + ".png")
        self.run("import", "-window", "root", path)
        return path

    def pixels(self, path, x, y, w, h):
        """The colours of a region as (r, g, b) tuples."""
        raw = subprocess.run(["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "rgb:-"],
                             capture_output=True, timeout=30).stdout
        return [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]


def eventually(look, timeout=6.0):
    """Runs a check on what the screen shows until it holds: under load a
    window can be mapped a little before it is painted."""
    deadline = time.time() + timeout
    while True:
        try:
            return look()
        except Failure:
            if time.time() > deadline:
                raise
            time.sleep(0.2)


def count(pixels, predicate):
    return sum(1 for p in pixels if predicate(*p))


def red(r, g, b):
    return r > 150 and g < 80 and b < 80


class Program:
    def __init__(self, desktop, binary, layout):
        self.d = desktop
        self.layout = layout
        self.log_path = os.path.join(desktop.out, "program.log")
        self.log = open(self.log_path, "w")
        env = dict(desktop.env)
        # The inputs the program gives its desk model, one JSON line each.
        if getattr(desktop, "trace", None):
            env["QORVANEL_DESK_TRACE"] = desktop.trace
        self.proc = subprocess.Popen([binary], env=env, stdout=self.log, stderr=subprocess.STDOUT)

    def control_center(self, screen, control, window=None):
        window = window or self.d.wait_window(self.layout[screen]["caption"])
        x, y, _, _ = self.d.geometry(window)
        cx, cy, cw, ch = self.layout[screen]["controls"][control]
        return x + cx + cw // 2, y + cy + ch // 2

    def click(self, screen, control, window=None, repeat=1):
        self.d.click(*self.control_center(screen, control, window), repeat=repeat)

    def answer(self, screen, right=True, window=None):
        s = self.layout[screen]
        if s["typed"]:
            self.click(screen, "numero", window)
            self.d.type(s["literal"].strip() if right else "0")
            self.click(screen, s["accept"], window)
        else:
            options = s["options"]
            name = s["counted"] if right else next(o for o in options if o != s["counted"])
            self.click(screen, name, window)

    def wait_exit(self, timeout=20):
        try:
            rc = self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            raise Failure("the program did not end")
        if rc != 0:
            self.log.flush()
            with open(self.log_path) as f:
                print(f.read()[-6000:])
        return rc

    def ends_cleanly(self):
        rc = self.wait_exit()
        check(rc == 0, f"exit status {rc}")

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def question_screen(layout, n):
    return next(name for name, s in layout.items() if s.get("number") == n)


def scenario_main_screen(d, binary, layout):
    """The main screen covers the desktop with its controls in place; the
    clock runs in real seconds; SALIR ends the program with status 0."""
    p = Program(d, binary, layout)
    try:
        main = d.wait_window("TALVEREX")
        check(d.geometry(main) == (0, 0) + SCREEN, f"MENTAL covers {d.geometry(main)}, not the screen")
        controls = layout["MENTAL"]["controls"]

        def look():
            shot = d.screenshot("main_screen")

            def region(name):
                return d.pixels(shot, *controls[name])

            # The instructions in green, the heading in red, the title in blue.
            check(count(region("Label2"), lambda r, g, b: g > 200 and r < 80 and b < 80) > 500, "no green instructions")
            check(count(region("Label4"), red) > 50, "no red heading")
            check(count(region("Label3D1"), lambda r, g, b: b > 200 and r < 80 and g < 80) > 200, "no blue title")
            # The four buttons: light faces where the definition puts them.
            for b in ("Command1", "Command2", "Command3", "Command4"):
                check(count(region(b), lambda r, g, b_: r > 150 and g > 150 and b_ > 150) > 0.5 * len(region(b)),
                      f"no button at {b}")
            # The clock: both displays dark before the start.
            check(count(region("LedDisplay1") + region("LedDisplay2"), red) == 0, "the clock shows before the start")
            return len(region("Command1"))

        button_area = eventually(look)

        p.click("MENTAL", "Command1", main)
        d.wait_window("PREGUNTA 1")
        first = d.pixels(d.screenshot("clock_started"), *controls["LedDisplay2"])
        time.sleep(2.2)
        later_shot = d.screenshot("clock_later")
        later = d.pixels(later_shot, *controls["LedDisplay2"])
        check(first != later, "the seconds display did not change")
        check(count(later, red) > 30, "the seconds display shows no lit digit")
        # Started: only SALIR is left.
        check(count(d.pixels(later_shot, *controls["Command1"]), lambda r, g, b: r > 150 and g > 150 and b > 150)
              < 0.2 * button_area, "COMENZAR still shown")
        p.click("MENTAL", "Command4", main)
        p.ends_cleanly()
    finally:
        p.stop()


def scenario_stretch(d, binary, layout):
    """Twelve questions with real clicks and typing; question 2 skipped and
    answered from its place on the shelf; a double click moves on once."""
    p = Program(d, binary, layout)
    try:
        main = d.wait_window("TALVEREX")
        p.click("MENTAL", "Command1", main)
        for n in range(1, 13):
            screen = question_screen(layout, n)
            window = d.wait_window(layout[screen]["caption"])
            if n == 2:
                p.click(screen, layout[screen]["skip"], window)
                d.wait_window("PREGUNTA 3")
                check(d.windows("PREGUNTA 2"), "the skipped screen closed")
                continue
            if n == 4:
                # A double click on an option: the next question opens once.
                p.click(screen, layout[screen]["counted"], window, repeat=2)
                d.wait_window("PREGUNTA 5")
                time.sleep(0.3)
                check(not d.windows("PREGUNTA 6"), "a double click answered twice")
                continue
            p.answer(screen, right=True, window=window)
        d.wait_window("PREGUNTA 13")
        shelf = d.screenshot("shelf_with_question_2")
        # Question 2 waits on the shelf: its title bar is uncovered, so a click
        # on it brings it to the front, and its answer closes it.
        skipped = d.wait_window("PREGUNTA 2")
        x, y, w, _ = d.settled_geometry(skipped)
        d.click(x + 40, y - 8)
        d.wait_active(skipped)
        p.answer("Form2", right=True, window=skipped)
        d.wait_gone("PREGUNTA 2")
        check(d.windows("PREGUNTA 13"), "answering the skipped question closed the current one")
        check(not d.windows("PREGUNTA 14"), "answering the skipped question opened another")
        d.screenshot("after_returning_to_question_2")
        p.click("MENTAL", "Command4", main)
        p.ends_cleanly()
        del shelf
    finally:
        p.stop()


def scenario_full_run(d, binary, layout):
    """A whole test from COMENZAR to SALIR on the credits screen, with two
    questions skipped and answered from the shelf at the end."""
    p = Program(d, binary, layout)
    skipped = (5, 60)
    try:
        main = d.wait_window("TALVEREX")
        p.click("MENTAL", "Command1", main)
        for n in range(1, 91):
            screen = question_screen(layout, n)
            window = d.wait_window(layout[screen]["caption"])
            if n in skipped:
                p.click(screen, layout[screen]["skip"], window)
            else:
                p.answer(screen, right=True, window=window)
        age = d.wait_window("QORVANEL")
        for n in skipped:
            screen = question_screen(layout, n)
            window = d.wait_window(layout[screen]["caption"])
            x, y, _, _ = d.settled_geometry(window)
            d.click(x + 40, y - 8)  # its title bar on the shelf
            d.wait_active(window)
            p.answer(screen, right=True, window=window)
            d.wait_gone(layout[screen]["caption"])
        # A refused age first: the message, then the screen is still there.
        p.click("Form91", "tezlo", age)
        d.type("cuarenta")
        p.click("Form91", "Command1", age)
        d.wait_count("QORVANEL", 2)  # the age entry and its message
        time.sleep(0.2)
        d.screenshot("age_refused")
        d.key("Return")
        d.wait_count("QORVANEL", 1)
        p.click("Form91", "tezlo", age)
        d.key("ctrl+a")
        d.type("400")
        p.click("Form91", "Command1", age)
        results = d.wait_window("RESULTADOS")
        check(d.geometry(results) == (0, 0) + SCREEN, "the results do not cover the screen")
        controls = layout["Form92"]["controls"]

        def look():
            shot = d.screenshot("results_perfect_run")
            check(count(d.pixels(shot, *controls["LedDisplay1"]), red) > 100, "the LED count is dark")
            check(count(d.pixels(shot, *controls["tezlo"]), red) > 50, "no quotient drawn")
            check(*results_check.results_match(shot, controls, right=90, age=400))
            meter = d.pixels(shot, *controls["NiftoMeter1"])
            check(count(meter, red) > 0.6 * len(meter), "the meter is not full")

        eventually(look)
        check(not d.windows("TALVEREX"), "the main screen is still open")
        p.click("Form92", "Command1", results)
        credits = d.wait_window("QORVANEL")
        time.sleep(0.3)
        d.screenshot("credits")
        p.click("FORM94", "Command1", credits)
        p.ends_cleanly()
    finally:
        p.stop()


def scenario_small_desktop(d, binary, layout):
    """On a desktop smaller than the layouts (640 x 480) the maximized main
    screen still starts, covers the desktop and keeps its controls at their
    stored places (what lies beyond the edge is cut, not moved); the
    information screen opens and closes, a test starts, a question refuses
    to close through its frame, and SALIR ends the program."""
    with Desktop(d.out, size=(640, 480)) as small:
        p = Program(small, binary, layout)
        try:
            main = small.wait_window("TALVEREX")
            check(small.geometry(main) == (0, 0, 640, 480), f"MENTAL covers {small.geometry(main)}")
            time.sleep(0.3)
            shot = small.screenshot("small_desktop")
            controls = layout["MENTAL"]["controls"]
            # NOTICIAS lies inside the small desktop, where it is stored.
            x, y, w, h = controls["Command2"]
            region = small.pixels(shot, x, y, w, h)
            check(count(region, lambda r, g, b: r > 150 and g > 150 and b > 150) > 0.5 * len(region),
                  "NOTICIAS is not at its stored place")
            check(count(small.pixels(shot, *controls["Label2"][:2], 140, 300),
                        lambda r, g, b: g > 200 and r < 80) > 300, "no instructions")
            p.click("MENTAL", "Command2", main)
            small.wait_window("INFORMACIÓN")
            small.screenshot("small_desktop_information")
            p.click("noticias", "Command1")
            small.wait_gone("INFORMACIÓN")
            p.click("MENTAL", "Command1", main)
            small.wait_window("PREGUNTA 1")
            small.key("alt+F4")  # closing the question through its frame keeps it
            time.sleep(0.5)
            check(small.windows("PREGUNTA 1"), "the question closed through its frame")
            p.click("MENTAL", "Command4", main)
            p.ends_cleanly()
        finally:
            p.stop()


def scenario_accessibility(d, binary, layout):
    """The accessibility tree over AT-SPI: names on a few screens, and three
    questions answered through it (atspi_check.py, in its own D-Bus session)."""
    del layout
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_check.py")
    env = dict(d.env)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    r = subprocess.run(["dbus-run-session", "--", "/usr/bin/python3", script, binary], env=env,
                       capture_output=True, text=True, timeout=120)
    check(r.returncode == 0, (r.stdout + r.stderr).strip()[-2000:])


SCENARIOS = [scenario_main_screen, scenario_stretch, scenario_full_run, scenario_small_desktop,
             scenario_accessibility]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--only", default="")
    parser.add_argument("--skip", default="", help="leave out the scenarios whose name holds this")
    parser.add_argument("--rounds", type=int, default=1, help="runs of each window scenario in a row")
    parser.add_argument("--window-only", action="store_true", help="the window scenarios alone (the soak)")
    args = parser.parse_args()
    for tool in ("Xvfb", "openbox", "xdotool", "xwininfo", "xdpyinfo", "import", "convert", "dbus-run-session"):
        if not shutil.which(tool):
            print(f"e2e: {tool} is missing (the test command installs it)")
            return 1
    os.makedirs(args.out, exist_ok=True)
    probe_env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    layout = json.loads(subprocess.run([args.probe], capture_output=True, text=True, check=True,
                                       env=probe_env).stdout)
    results_check.use_independent_key(layout, args.probe)
    passed = failed = 0

    def attempt(name, run, desktop=None, shot=None):
        """Runs one scenario and prints PASS with its time or FAIL with why,
        a screenshot of the desktop kept on failure; counts the outcome."""
        nonlocal passed, failed
        started = time.time()
        try:
            run()
        except (Failure, window_scenarios.Failure, orca_check.Failure) as e:
            failed += 1
            if desktop is not None:
                desktop.screenshot(shot)
            print(f"FAIL {name}: {e}")
            return
        passed += 1
        print(f"PASS {name} ({time.time() - started:.1f} s)")

    with Desktop(args.out) as d:
        for scenario in [] if args.window_only else SCENARIOS:
            if args.only and args.only not in scenario.__name__:
                continue
            attempt(scenario.__name__, lambda: scenario(d, args.binary, layout), d, "failure_" + scenario.__name__)
    # Sanitized builds run the window scenarios under the managers named
    # here only (they are slow); the plain build runs them under all five.
    only_managers = [m for m in os.environ.get("QORVANEL_E2E_MANAGERS", "").split(",") if m]
    for wm in WINDOW_MANAGERS:
        if only_managers and wm not in only_managers:
            continue
        if not shutil.which(WINDOW_MANAGERS[wm][0]):
            failed += 1
            print(f"FAIL {wm} is missing (the test command installs it)")
            continue
        scenarios = window_scenarios.WINDOW_SCENARIOS + ([] if args.window_only else orca_check.scenarios_under(wm))
        if args.only and not any(args.only in f"{sc.__name__} ({wm})" for sc in scenarios):
            continue
        with Desktop(args.out, wm=wm) as d:
            for scenario, round_ in [(sc, r) for sc in scenarios for r in range(args.rounds)]:
                name = f"{scenario.__name__} ({wm})"
                if (args.only and args.only not in name) or (args.skip and args.skip in name):
                    continue
                if wm not in getattr(scenario, "managers", (wm,)):
                    continue
                d.trace = trace_path(args.out, wm, scenario.__name__, round_)
                attempt(name, lambda: scenario(d, args.binary, layout, Program), d,
                        f"failure_{wm}_{scenario.__name__}")
    # Many waiting on a small desktop: 24 at 800 x 600, once.
    name = "scenario_twenty_four_waiting_800x600 (openbox)"
    if not args.window_only and (not args.only or args.only in name):
        with Desktop(args.out, size=(800, 600), wm="openbox") as d:
            d.trace = trace_path(args.out, "openbox", "twenty_four_waiting_800x600")
            attempt(name, lambda: window_scenarios.take_back_every_one(d, args.binary, layout, Program, 24), d,
                    "failure_openbox_twenty_four_waiting")
    # No window manager at all (a kiosk, a bare X server): "none" among the
    # managers named for a sanitized build.
    name = "scenario_no_window_manager (none)"
    if (not args.only or args.only in name) and not (args.skip and args.skip in name) \
            and (not only_managers or "none" in only_managers):
        with Desktop(args.out, wm=None) as d:
            for round_ in range(args.rounds):
                d.trace = trace_path(args.out, None, "no_window_manager", round_)
                attempt(name, lambda: window_scenarios.scenario_no_window_manager(d, args.binary, layout, Program),
                        d, "failure_none_no_window_manager")
    if not args.window_only and (not args.only or args.only in "scenario_wayland_session"):
        attempt("scenario_wayland_session", lambda: window_scenarios.scenario_wayland_session(args.binary, args.out))
    print(f"e2e: {passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
