#!/usr/bin/python3
"""Reads the running program's accessibility tree over AT-SPI, checks the
names and roles a screen reader finds on a few screens, and answers a few
questions through it. Runs inside its own D-Bus session (dbus-run-session)
with the accessibility bus started here; needs Debian's python3-pyatspi.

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
        main_frame = find(app, pyatspi.ROLE_FRAME, "TALVEREX")
        check(main_frame is not None, "no main screen")
        find(app, pyatspi.ROLE_LABEL, "INSTRUCCIONES")
        press(find(app, pyatspi.ROLE_PUSH_BUTTON, "COMENZAR"))

        find(app, pyatspi.ROLE_FRAME, "PREGUNTA 1")
        find(app, pyatspi.ROLE_PUSH_BUTTON, "Pasar pregunta")
        find(app, pyatspi.ROLE_LABEL, "TROMPETA es a  INTERPRETAR como LIBRO es a....")
        for caption in ("papel", "leer", "página", "autor", "estante"):
            find(app, pyatspi.ROLE_PUSH_BUTTON, caption)
        press(find(app, pyatspi.ROLE_PUSH_BUTTON, "leer"))

        find(app, pyatspi.ROLE_FRAME, "PREGUNTA 2")
        press(find(app, pyatspi.ROLE_PUSH_BUTTON, "alegre"))

        find(app, pyatspi.ROLE_FRAME, "PREGUNTA 3")
        box = find(app, pyatspi.ROLE_TEXT, "En esta serie ,¿cuál es el número siguiente? 3, 9 ,15 , 21.....")
        box.queryEditableText().setTextContents("27")
        press(find(app, pyatspi.ROLE_PUSH_BUTTON, "Aceptar"))

        find(app, pyatspi.ROLE_FRAME, "PREGUNTA 4")
        press(find(app, pyatspi.ROLE_PUSH_BUTTON, "SALIR"))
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
