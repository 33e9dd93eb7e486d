#!/usr/bin/python3
"""A blind person takes the whole test with a real screen reader, Orca, by
the keyboard alone: the samples (their arrows, which no key presses, pressed
through their accessible action), the information screen, all ninety
questions answered right with Tab, Shift+Tab, Space and typing, the age
entry (a refused age first), the results and the credits.

What Orca says is read from its debug log (its SPEECH OUTPUT lines), what
has the focus is asked of AT-SPI. For every screen that comes, its title and
the first words of its text are said; for every question, its title and the
first words of its prompt (a figure question: of its figure's description),
then each option's name as the focus reaches it.

    orca_check.py BINARY FACTS OUT LABEL

FACTS is a JSON file: {"layout": the layout probe's screens with the tests'
own answer key, "results": [right answers, quotient] a perfect run with an
age of AGE months must show} (e2e.py writes it).

Runs in a D-Bus session of its own (dbus-run-session) on the X display in
DISPLAY, where a window manager runs; needs Debian's orca and python3-pyatspi.
Leaves OUT/orca_speech_LABEL.txt (all that was said) and
OUT/orca_quotes_LABEL.txt (what was said for question 1, a figure question,
the age entry and the results).
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import results_check

try:
    import pyatspi
except ImportError:  # imported by e2e.py, which runs this script on its own
    pyatspi = None

# Orca opens its debug file block-buffered (8 KB): opened line-buffered
# instead, the log keeps up with what is said.
ORCA = """
import builtins, runpy, sys
log = sys.argv[1]
real_open = builtins.open
def line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    return real_open(file, mode, 1 if file == log else buffering, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["/usr/bin/orca", "--replace", "--debug-file=" + log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

WAIT = 15.0  # seconds for what Orca says or what gets the focus
SKIP_NAME = "Pasar pregunta"
AGE = 400  # months
SKIPPED = 5  # skipped when it comes, answered from the list of waiting questions


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def words(text):
    return " ".join(text.split())


def first_words(text, count=4):
    return " ".join(text.split()[:count])


def spoken(focus):
    """What Orca says of a control the focus reaches: its name and its role."""
    role, name = focus
    return f"{name} {role}" if name else role


class Speech:
    """What Orca has said, read from its log as it grows."""

    ENTRY = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{[^{}]*\}", re.S)

    def __init__(self, path):
        self.path = path
        self.position = 0
        self.pending = ""
        self.said = []

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                f.seek(self.position)
                chunk = f.read()
                self.position = f.tell()
        except FileNotFoundError:
            return
        self.pending += chunk
        end = 0
        for m in self.ENTRY.finditer(self.pending):
            self.said.append(words(m.group(1)))
            end = m.end()
        self.pending = self.pending[end:]

    def mark(self):
        self.read()
        return len(self.said)

    def since(self, mark):
        self.read()
        return " | ".join(self.said[mark:])

    def wait(self, mark, *phrases, heading=None, timeout=WAIT):
        """What was said since mark, once every phrase is in it (and, with a
        heading, once one utterance begins with it and holds every phrase)."""
        wanted = [words(p) for p in phrases]
        deadline = time.time() + timeout
        while True:
            text = self.since(mark)
            if heading:
                held = [u for u in self.said[mark:] if u.startswith(heading)]
                missing = [p for p in wanted if not any(p in u for u in held)] if held else [heading]
            else:
                missing = [p for p in wanted if p not in text]
            if not missing:
                return text
            if time.time() > deadline:
                within = f" in what began {heading!r}" if heading and missing[0] != heading else ""
                raise Failure(f"Orca did not say {missing[0]!r}{within}; it said: {text[-1500:]!r}")
            time.sleep(0.02)


class Session:
    def __init__(self, binary, facts, out, label):
        self.out = out
        self.label = label
        self.procs = []
        self.home = tempfile.mkdtemp(prefix="orca-home-")
        self.env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                        XDG_DATA_HOME=os.path.join(self.home, "data"),
                        XDG_CACHE_HOME=os.path.join(self.home, "cache"))
        self.env.pop("AT_SPI_BUS_ADDRESS", None)  # with it set, Qt publishes nothing
        with open(facts) as f:
            facts = json.load(f)
        self.layout = facts["layout"]
        self.results = facts["results"]
        self.binary = binary
        self.quotes = []

    def start(self):
        for helper in (["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                       ["/usr/libexec/at-spi2-registryd"]):
            self.procs.append(subprocess.Popen(helper, env=self.env, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
            time.sleep(0.5)
        log = os.path.join(self.out, f"orca_debug_{self.label}.log")
        if os.path.exists(log):
            os.remove(log)  # a run before's: what it said is not this run's
        self.speech = Speech(log)
        self.procs.append(subprocess.Popen(["/usr/bin/python3", "-c", ORCA, log, "--disable=braille",
                                            "--user-prefs=" + os.path.join(self.home, "orca")],
                                           env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.speech.wait(0, "Screen reader on.", timeout=30)
        program_log = open(os.path.join(self.out, f"orca_program_{self.label}.log"), "w")
        self.program = subprocess.Popen([self.binary], env=dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                                        stdout=program_log, stderr=subprocess.STDOUT)
        self.procs.append(self.program)

    def stop(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    p.kill()
        with open(os.path.join(self.out, f"orca_speech_{self.label}.txt"), "w") as f:
            f.write("\n".join(self.speech.said) + "\n")
        with open(os.path.join(self.out, f"orca_quotes_{self.label}.txt"), "w") as f:
            f.write("\n".join(self.quotes) + "\n")

    # The program over AT-SPI: only to learn what has the focus.

    def app(self):
        deadline = time.time() + WAIT
        while time.time() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                a = desktop.getChildAtIndex(i)
                if a is not None and a.name == "qorvanel":
                    return a
            time.sleep(0.1)
        raise Failure("the program is not on the accessibility bus")

    def focused(self, node=False):
        """Role and name of what has the keyboard focus in the active window
        (with node, the accessible object itself)."""
        app = self.application
        want_node = node
        for i in range(app.childCount):
            try:
                window = app.getChildAtIndex(i)
                if window is None or not window.getState().contains(pyatspi.STATE_ACTIVE):
                    continue
                for node in walk(window):
                    if node.getState().contains(pyatspi.STATE_FOCUSED):
                        return node if want_node else (node.getRoleName(), node.name)
            except Exception:  # a window going while it is read
                continue
        return None

    def wait_focus(self, changed_from=None, name=None):
        deadline = time.time() + WAIT
        while True:
            now = self.focused()
            if now and now != changed_from and (name is None or now[1] == name):
                return now
            if time.time() > deadline:
                raise Failure(f"the focus is on {now}, not on {name or 'another control'}")
            time.sleep(0.02)

    def key(self, name):
        subprocess.run(["xdotool", "key", name], env=self.env, check=True, timeout=30)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "30", text], env=self.env, check=True, timeout=30)

    def press(self, key, *said):
        """Presses a key; returns what Orca said after it, once it has said each phrase."""
        mark = self.speech.mark()
        self.key(key)
        return self.speech.wait(mark, *said)

    def move(self, key, before):
        """Moves the focus with a key; checks that Orca names what it reaches."""
        mark = self.speech.mark()
        self.key(key)
        now = self.wait_focus(changed_from=before)
        self.speech.wait(mark, spoken(now))
        return now

    def tab_to(self, name, limit=12):
        """Tab until the focus is on the control of that name, each one named on the way."""
        now = self.focused()
        for _ in range(limit):
            if now and now[1] == name:
                return now
            now = self.move("Tab", now)
        raise Failure(f"Tab never reached {name!r}")

    def press_focused(self):
        """Presses the control in focus through its accessible action, as
        assistive technology does for a control no key presses. Returns the
        mark from before the press. (Orca's own click command would do it
        with the pointer; Orca then takes the window that comes for the one
        its click was in, and says only the focus.)"""
        node = self.focused(node=True)
        check(node is not None, "nothing has the focus")
        action = node.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        check("press" in names, f"{node.name!r} offers no press, only {names}")
        mark = self.speech.mark()
        action.doAction(names.index("press"))
        return mark

    def quote(self, what, text):
        # From what came after the key that brought it.
        self.quotes.append(f"{what}: {text.split(' | ', 1)[-1]}")


def walk(node):
    todo = [node]
    while todo:
        node = todo.pop(0)
        if node is not None:
            yield node
            todo.extend(node.getChildAtIndex(k) for k in range(node.childCount))


def question_screen(layout, n):
    return next(name for name, s in layout.items() if s.get("number") == n)


def heard(s, mark, screen, *values, figure=True):
    """Waits until Orca has said a screen that came: its title as a dialog's,
    with the first words of each of its sentences (and the values given) in
    the same utterance, then the description of the picture the focus comes
    to first, where the screen has one (a figure question's figure).
    Returns what was said."""
    sentences = [first_words(t) for t in screen["labels"].values() if t != SKIP_NAME and len(t.split()) >= 3]
    s.speech.wait(mark, *sentences, *values, heading=f"{screen['caption']} dialog")
    figures = [first_words(d) for d in screen["pictures"].values() if d != SKIP_NAME] if figure else []
    return s.speech.wait(mark, *figures)


def samples_and_information(s):
    main = s.layout["MENTAL"]
    heard(s, 0, main)
    s.tab_to(main["captions"]["Command3"])  # PREGUNTAS DE MUESTRA
    mark = s.speech.mark()
    s.key("space")
    for name in ("EJEMPLO1", "ejemplo2", "EJEMPLO3", "ejemplo4"):
        sample = s.layout[name]
        said = heard(s, mark, sample)
        if name == "EJEMPLO1":
            s.quote("a sample", said)
        s.speech.wait(mark, spoken(s.wait_focus()))  # the control in focus when it comes
        # Only the arrow leads on, and a key does not press it.
        s.tab_to(SKIP_NAME)
        mark = s.press_focused()
    heard(s, mark, main)
    s.tab_to(main["captions"]["Command2"])  # NOTICIAS
    information = s.layout["noticias"]
    mark = s.speech.mark()
    s.key("space")
    s.quote("the information", heard(s, mark, information))
    s.tab_to(information["captions"]["Command1"])
    mark = s.speech.mark()
    s.key("space")
    heard(s, mark, main)


def question(s, n, mark, skip=False):
    """Question n has come: it is heard, its options are gone through, and it
    is answered right (or, with skip, skipped with its arrow). Returns the
    mark from which the next screen is heard."""
    screen = s.layout[question_screen(s.layout, n)]
    heard(s, mark, screen)
    now = s.wait_focus()
    said = s.speech.wait(mark, spoken(now))  # the control in focus when it comes
    if n in (1, 27):
        s.quote(f"question {n}", said)
    if skip:
        # A key does not press the arrow (skipping stays with the mouse).
        s.tab_to(SKIP_NAME)
        mark = s.speech.mark()
        s.key("space")
        time.sleep(0.5)
        check(s.speech.since(mark).split(" | ") == ["space"] and s.focused()[1] == SKIP_NAME,
              f"Space on the arrow of question {n} did something: {s.speech.since(mark)!r}")
        return s.press_focused()
    if screen["typed"]:
        check(now[0] == "text", f"question {n} comes with the focus on {now}, not its text box")
        s.type(screen["literal"].strip())
        s.tab_to(screen["captions"][screen["accept"]])
    else:
        captions = screen["captions"]
        options = {captions[o] for o in screen["options"]}
        check(len(options) == len(screen["options"]), f"question {n} has two options of one name")
        # Every option once, forward; then back to the right one.
        reached = set()
        for _ in range(len(options) + 3):
            if reached == options:
                break
            now = s.move("Tab", now)
            if now[1] in options:
                reached.add(now[1])
        check(reached == options, f"on question {n} Tab reached {sorted(reached)}, not {sorted(options)}")
        right = captions[screen["counted"]]
        for _ in range(len(options) + 3):
            if now[1] == right:
                break
            now = s.move("shift+Tab", now)
        check(now[1] == right, f"on question {n} Shift+Tab never came back to {right!r}")
    mark = s.speech.mark()
    s.key("space")
    return mark


def waiting_question(s, n, mark):
    """The age entry has come while question n waits: the question is
    brought forward from the list of waiting questions (whose entries take
    no focus: pressed through their accessible action) and heard, answered,
    and the age entry is heard again."""
    heard(s, mark, s.layout["Form91"])
    app = s.application
    lists = [app.getChildAtIndex(i) for i in range(app.childCount)]
    lists = [w for w in lists if w is not None and w.name == "PREGUNTAS PENDIENTES"]
    check(lists, "no list of waiting questions")
    entries = [b for b in walk(lists[0]) if b.name == f"PREGUNTA {n}" and b.getRoleName() == "push button"]
    check(entries, f"the list does not name PREGUNTA {n}")
    action = entries[0].queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    mark = s.speech.mark()
    action.doAction(names.index("press"))
    return question(s, n, mark)


def age_results_credits(s, mark):
    age = s.layout["Form91"]
    now = s.wait_focus(name=age["boxes"]["tezlo"])
    check(now[0] == "text", f"the age entry comes with the focus on {now}")
    heard(s, mark, age)
    s.quote("the age entry", s.speech.wait(mark, spoken(now)))
    s.type("cuarenta")
    s.tab_to(age["captions"]["Command1"])
    refused = s.press("space", "La edad debe ser un número entero de meses", "Aceptar")
    s.quote("a refused age", refused)
    s.press("space", age["boxes"]["tezlo"])  # the message closes; back in the box, its text selected
    s.type(str(AGE))
    s.tab_to(age["captions"]["Command1"])
    right, quotient = s.results
    results = s.layout["Form92"]
    mark = s.speech.mark()
    s.key("space")
    heard(s, mark, results, f"NUMERO DE RESPUESTAS ACERTADAS {right}", f"TU TALVEREX ES : {quotient}",
          "PORCETAJE DE RESPUESTAS CORRECTAS 100% 100%", figure=False)  # the chart: when Tab reaches it
    s.quote("the results", s.speech.wait(mark, spoken(s.wait_focus())))
    s.tab_to(results["captions"]["Command1"])  # CERRAR
    credits = s.layout["FORM94"]
    mark = s.speech.mark()
    s.key("space")
    s.quote("the credits", heard(s, mark, credits))
    s.tab_to(credits["captions"]["Command1"])  # SALIR
    s.key("space")
    try:
        rc = s.program.wait(timeout=20)
    except subprocess.TimeoutExpired:
        raise Failure("SALIR on the credits did not end the program")
    check(rc == 0, f"exit status {rc}")


def orca_kept_its_way(s):
    """Orca handled every event the program sent without an error: none
    came from an object it could no longer reach (a control it took for
    another window's, an object gone)."""
    with open(s.speech.path, encoding="utf-8", errors="replace") as f:
        log = f.read()
    at = log.find("ERROR: Could not process")
    check(at < 0, f"Orca failed on an event: {log[at:at + 1500]}")


def scenario_orca(d, binary, layout, program):
    """A blind person's whole test with Orca, by the keyboard (this script,
    in a D-Bus session of its own, on the desktop d)."""
    del program
    check(shutil.which("orca"), "orca is missing (the test command installs it)")
    facts = os.path.join(d.out, "orca_layout.json")
    with open(facts, "w") as f:
        json.dump({"layout": layout, "results": results_check.expected_results(90, AGE)}, f)
    env = dict(d.env)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    r = subprocess.run(["dbus-run-session", "--", "/usr/bin/python3", os.path.abspath(__file__), binary, facts,
                        d.out, d.wm], env=env, capture_output=True, text=True, timeout=900)
    check(r.returncode == 0, (r.stdout + r.stderr).strip()[-3000:])


def scenarios_under(wm):
    """The managers a screen reader's whole run is checked under."""
    return [scenario_orca] if wm in ("openbox", "kwin", "mutter") else []


def main():
    binary, facts, out, label = sys.argv[1:5]
    s = Session(binary, facts, out, label)
    try:
        s.start()
        s.application = s.app()
        samples_and_information(s)
        s.tab_to(s.layout["MENTAL"]["captions"]["Command1"])  # COMENZAR
        mark = s.speech.mark()
        s.key("space")
        for n in range(1, 91):
            try:
                mark = question(s, n, mark, skip=n == SKIPPED)
            except Failure as e:
                raise Failure(f"question {n}: {e}")
        try:
            mark = waiting_question(s, SKIPPED, mark)
        except Failure as e:
            raise Failure(f"question {SKIPPED} from the list: {e}")
        age_results_credits(s, mark)
        orca_kept_its_way(s)
        print("1 passed, 0 failed")
        return 0
    except Failure as e:
        print(f"FAIL orca: {e}")
        print("0 passed, 1 failed")
        return 1
    finally:
        s.stop()


if __name__ == "__main__":
    sys.exit(main())
