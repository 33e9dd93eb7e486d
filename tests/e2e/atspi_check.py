#!/usr/bin/python3
"""Reads the running program's accessibility tree over AT-SPI, checks the
names and roles a screen reader finds on a few screens, and takes a whole
test through it: three questions answered, the rest skipped with the arrow
but the last, the age, and the results, whose two meters give their value,
least and most. Runs inside its own D-Bus session (dbus-run-session) with
the accessibility bus started here; needs Debian's python3-pyatspi.

    atspi_check.py BINARY
"""

import os
import subprocess
import sys
import time

import pyatspi


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def start_bus():
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    registry = subprocess.Popen(["/usr/libexec/at-spi2-registryd"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    return [launcher, registry]


def find_app(name, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    raise Failure(f"no application {name!r} on the accessibility bus")


def walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def find(app, role, name, timeout=5):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for node in walk(app):
            try:
                if node.getRole() == role and node.name == name and node.getState().contains(pyatspi.STATE_SHOWING):
                    return node
            except Exception:
                continue
        time.sleep(0.1)
    raise Failure(f"no showing {role} named {name!r}")


def frame(app, name, timeout=10):
    """The showing top-level window of that title. With many question
    windows open, a search of the whole tree for each would take long: the
    windows are the application's children, the newest last."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        for i in reversed(range(app.childCount)):
            try:
                node = app.getChildAtIndex(i)
                if node is not None and node.name == name and node.getState().contains(pyatspi.STATE_SHOWING):
                    return node
            except Exception:
                continue
        time.sleep(0.05)
    titles = []
    for i in range(app.childCount):
        try:
            titles.append(app.getChildAtIndex(i).name)
        except Exception:
            continue
    raise Failure(f"no showing window titled {name!r}; the windows: {titles[-6:]}")


def next_window(app, count, timeout=10):
    """The window opened after the application had count of them: the
    newest, its last child. Returns it and the new count."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        try:
            now = app.childCount
            if now > count:
                # The newest question window (a screen reads as a dialog);
                # the list of waiting questions comes up, once, beside the
                # first skip.
                for i in range(now - 1, count - 1, -1):
                    node = app.getChildAtIndex(i)
                    if (node.getRole() == pyatspi.ROLE_DIALOG and node.name != "PREGUNTAS PENDIENTES"
                            and node.getState().contains(pyatspi.STATE_SHOWING)):
                        return node, now
        except Exception:
            pass
        time.sleep(0.05)
    raise Failure(f"no window opened after the {count} there were")


def find_all(top, role, timeout=5, count=1):
    """The showing nodes of a role under one window, once there are count."""
    deadline = time.time() + timeout
    while True:
        found = []
        for node in walk(top):
            try:
                if node.getRole() == role and node.getState().contains(pyatspi.STATE_SHOWING):
                    found.append(node)
            except Exception:
                continue
        if len(found) >= count or time.time() > deadline:
            return found
        time.sleep(0.1)


def meter_values(meter):
    """Current, least and most value of a meter, through its Value interface."""
    check("Value" in meter.get_interfaces(), f"the meter {meter.name!r} has no Value interface")
    value = meter.queryValue()
    return value.currentValue, value.minimumValue, value.maximumValue


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    action.doAction(0)


def main():
    binary = sys.argv[1]
    helpers = start_bus()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("AT_SPI_BUS_ADDRESS", None)  # with it set, Qt publishes nothing
    program = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        app = find_app("qorvanel")
        main_frame = find(app, pyatspi.ROLE_DIALOG, "TALVEREX")
        check(main_frame is not None, "no main screen")
        find(app, pyatspi.ROLE_LABEL, "INSTRUCCIONES")
        press(find(app, pyatspi.ROLE_PUSH_BUTTON, "COMENZAR"))

        find(app, pyatspi.ROLE_DIALOG, "PREGUNTA 1")
        find(app, pyatspi.ROLE_PUSH_BUTTON, "Pasar pregunta")
        find(app, pyatspi.ROLE_LABEL, "TROMPETA es a  INTERPRETAR como LIBRO es a....")
        for caption in ("papel", "leer", "página", "autor", "estante"):
            find(app, pyatspi.ROLE_PUSH_BUTTON, caption)
        press(find(app, pyatspi.ROLE_PUSH_BUTTON, "leer"))

        find(app, pyatspi.ROLE_DIALOG, "PREGUNTA 2")
        press(find(app, pyatspi.ROLE_PUSH_BUTTON, "escaso"))

        find(app, pyatspi.ROLE_DIALOG, "PREGUNTA 3")
        box = find(app, pyatspi.ROLE_TEXT, "En esta serie ,¿cuál es el número siguiente? 3, 9 ,15 , 21.....")
        box.queryEditableText().setTextContents("27")
        press(find(app, pyatspi.ROLE_PUSH_BUTTON, "Aceptar"))

        # The rest skipped with the arrow, pressed as a screen reader does;
        # the last one cannot be skipped past and is answered right.
        # (Each skipped window stays open, so each skip adds one window; not
        # every question window is titled PREGUNTA and its number.)
        question = frame(app, "PREGUNTA 4")
        count = app.childCount
        for _ in range(4, 90):
            press(find(question, pyatspi.ROLE_PUSH_BUTTON, "Pasar pregunta"))
            question, count = next_window(app, count)
        check(question.name == "PREGUNTA 90", f"the last question window is {question.name!r}")
        # The list of waiting questions: a button a question, named
        # "PREGUNTA n" whatever the window's own title (49's is another);
        # pressed, it brings that question to the front and makes it active.
        entries = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                   and n.name.startswith("PREGUNTA ")]
        names = [n.name for n in entries]
        check(names == [f"PREGUNTA {k}" for k in range(4, 90)], f"the list names {names[:3]}... ({len(names)})")
        press(entries[names.index("PREGUNTA 49")])
        deadline = time.time() + 5
        active = None
        while time.time() < deadline and not active:
            active = next((f for f in walk(app) if f.getRole() == pyatspi.ROLE_DIALOG
                           and f.getState().contains(pyatspi.STATE_ACTIVE)), None)
            if active is not None and active.name in ("PREGUNTA 90", "TALVEREX"):
                active = None
            time.sleep(0.1)
        check(active is not None, "pressing PREGUNTA 49 in the list brought no other question forward")
        press(find(question, pyatspi.ROLE_PUSH_BUTTON, "Verdadera"))
        correct = 4  # questions 1, 2, 3 and 90

        age = frame(app, "QORVANEL")
        find(age, pyatspi.ROLE_TEXT, "TU EDAD en meses").queryEditableText().setTextContents("400")
        press(find(age, pyatspi.ROLE_PUSH_BUTTON, "RESULTADOS"))

        results = frame(app, "RESULTADOS")
        find(results, pyatspi.ROLE_LABEL, str(correct))  # the count on the LED display
        meters = find_all(results, pyatspi.ROLE_PROGRESS_BAR, count=2)
        check(len(meters) == 2, f"{len(meters)} meters on the results, not 2")
        expected = (float(correct), 0.0, 90.0)
        deadline = time.time() + 5
        while [meter_values(m) for m in meters] != [expected] * 2 and time.time() < deadline:
            time.sleep(0.1)
        for m in meters:
            check(meter_values(m) == expected,
                  f"the meter {m.name!r} reads (current, least, most) {meter_values(m)}, not {expected}")
            check(m.name == f"{correct * 100 // 90}%", f"the meter is named {m.name!r}")
        press(find(results, pyatspi.ROLE_PUSH_BUTTON, "CERRAR"))
        press(find(frame(app, "QORVANEL"), pyatspi.ROLE_PUSH_BUTTON, "SALIR"))
        rc = program.wait(timeout=10)
        check(rc == 0, f"exit status {rc}")
        print("1 passed, 0 failed")
        return 0
    except Failure as e:
        print(f"FAIL accessibility: {e}")
        print("0 passed, 1 failed")
        return 1
    finally:
        if program.poll() is None:
            program.kill()
        for h in helpers:
            h.terminate()


if __name__ == "__main__":
    sys.exit(main())
