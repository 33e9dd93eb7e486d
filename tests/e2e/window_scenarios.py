"""End-to-end: no window of the test gets lost, whatever the person does
with the mouse or the window manager. Run under every window manager the
machine has (e2e.py starts them); each check reads what the X server shows
(the window under the pointer, the map state, xprop), never the program's
own idea of it."""

import re
import subprocess
import time

import results_check



class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def frame_extents(d, window):
    """left, right, top, bottom of the window manager's frame."""
    out = d.run("xprop", "-id", window, "_NET_FRAME_EXTENTS", check_rc=False)
    m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
    return tuple(int(v) for v in m.groups()) if m else (0, 0, 0, 0)


def window_under(d, x, y):
    """The client window under the pointer at (x, y), as xdotool finds it."""
    d.run("xdotool", "mousemove", str(x), str(y))
    out = d.run("xdotool", "getmouselocation", "--shell")
    return int(re.search(r"WINDOW=(\d+)", out).group(1))


def clients_at(d, x, y):
    """The client windows the top-level window under (x, y) holds (the frame
    holds the client under a reparenting window manager)."""
    top = window_under(d, x, y)
    tree = d.run("xwininfo", "-tree", "-id", str(top), check_rc=False)
    return {top} | {int(w, 16) for w in re.findall(r"^\s+(0x[0-9a-f]+)", tree, re.M)}


def reachable(d, window, x, y):
    return int(window) in clients_at(d, x, y)


def mapped(d, window):
    return "IsViewable" in d.run("xwininfo", "-id", window, check_rc=False)


def wait_until(look, message, timeout=5.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if look():
            return
        time.sleep(0.05)
    raise Failure(message)


# How far into its title bar a title is clicked: past the buttons some
# themes put at the left (Breeze's window menu and "on all desktops"), within
# the part the shelf keeps clear.
TITLE_CLICK = 140


def title_point(d, window):
    """A point on the left of the window's title bar, where the title is."""
    x, y, _, _ = d.settled_geometry(window)
    _, _, top, _ = frame_extents(d, window)
    return x + TITLE_CLICK, y - max(top, 4) // 2


def option_point(p, screen, window):
    s = p.layout[screen]
    name = s["accept"] if s["typed"] else s["counted"]
    return p.control_center(screen, name, window)


def start_test(d, p):
    main = d.wait_window("TALVEREX")
    p.click("MENTAL", "Command1", main)
    return main, d.wait_window("PREGUNTA 1")


def scenario_background_click(d, binary, layout, program):
    """A click on the main screen's empty background buries no question:
    the question stays under the mouse, and a click on its option answers
    it. The X server holds the question as the main screen's dialog."""
    p = program(d, binary, layout)
    try:
        main, q1 = start_test(d, p)
        w, h = d.size
        d.click(w - 124, h - 68)
        time.sleep(0.4)
        x, y = option_point(p, "Form1", q1)
        wait_until(lambda: reachable(d, q1, x, y), "a click on the background buried question 1")
        transient = d.run("xprop", "-id", q1, "WM_TRANSIENT_FOR", check_rc=False)
        check("window id" in transient and str(hex(int(main))) in transient,
              f"question 1 does not belong to the main screen: {transient.strip()}")
        d.screenshot(f"{d.wm}_after_background_click")
        d.click(x, y)
        q2 = d.wait_window("PREGUNTA 2")
        d.wait_gone("PREGUNTA 1")
        # Along the chain no window is mapped: question 2 stands in the
        # window question 1 stood in.
        check(q2 == q1, f"question 2 came in a new window ({q2}, not {q1})")
        check(mapped(d, q2), "the window of questions 1 and 2 is not on the desktop")
        p.click("MENTAL", "Command4", main)
        p.ends_cleanly()
    finally:
        p.stop()


def scenario_minimise(d, binary, layout, program):
    """A question has no minimise control, and one the window manager
    iconifies anyway comes back to its place, where a click answers it."""
    p = program(d, binary, layout)
    try:
        main, q1 = start_test(d, p)
        home = d.settled_geometry(q1)
        d.run("xdotool", "windowminimize", q1, check_rc=False)
        time.sleep(0.3)
        wait_until(lambda: mapped(d, q1), "question 1 stayed minimised")
        check(d.settled_geometry(q1)[:2] == home[:2], "question 1 came back elsewhere")
        # The frame is asked for no minimise button (the Motif hints'
        # decorations, bit 0x20); some managers still offer the action in a
        # menu or on a key, and that is what xdotool asks for.
        hints = d.run("xprop", "-id", q1, "_MOTIF_WM_HINTS", check_rc=False)
        values = [int(v, 0) for v in re.findall(r"0x[0-9a-f]+|\d+", hints.split("=")[-1])]
        check(len(values) >= 3 and values[0] & 0x2 and not values[2] & 0x20,
              f"question 1 asks for a minimise button: {hints.strip()}")
        x, y = option_point(p, "Form1", q1)
        wait_until(lambda: reachable(d, q1, x, y), "question 1 is not under the mouse after minimising")
        d.click(x, y)
        d.wait_window("PREGUNTA 2")
        p.click("MENTAL", "Command4", main)
        p.ends_cleanly()
    finally:
        p.stop()


def scenario_brought_forward(d, binary, layout, program):
    """Three questions skipped, the first brought forward by its title: the
    other two still show a title point that is theirs and brings them
    forward; a question dragged over the shelf goes back to its place."""
    p = program(d, binary, layout)
    try:
        main, _ = start_test(d, p)
        skipped = []
        for n in (1, 2, 3):
            screen = f"Form{n}"
            window = d.wait_window(layout[screen]["caption"])
            p.click(screen, layout[screen]["skip"], window)
            d.wait_window(f"PREGUNTA {n + 1}")
            skipped.append(window)
        q4 = d.wait_window("PREGUNTA 4")
        time.sleep(0.4)
        d.screenshot(f"{d.wm}_three_skipped")
        first, second, third = skipped
        d.click(*title_point(d, first))
        d.wait_active(first)
        time.sleep(0.5)
        d.screenshot(f"{d.wm}_first_brought_forward")
        for n, w in ((2, second), (3, third)):
            x, y = title_point(d, w)
            check(reachable(d, w, x, y), f"question {n}'s title is covered after question 1 came forward")
        # The question that was in front waits too, with its title in reach.
        x, y = title_point(d, q4)
        check(reachable(d, q4, x, y), "question 4's title is covered after question 1 came forward")
        x, y = title_point(d, second)
        d.click(x, y)
        d.wait_active(second)
        # Dragged over the shelf, a window goes back to its place.
        gx, gy = title_point(d, second)
        home = d.settled_geometry(second)
        d.run("xdotool", "mousemove", str(gx), str(gy), "mousedown", "1")
        for step in range(1, 6):
            d.run("xdotool", "mousemove", str(gx + 30 * step), str(gy + 40 * step))
            time.sleep(0.03)
        d.run("xdotool", "mouseup", "1")
        time.sleep(0.8)
        check(d.settled_geometry(second)[:2] == home[:2], "a dragged question did not go back to its place")
        for n, w in ((1, first), (3, third), (4, q4)):
            x, y = title_point(d, w)
            check(reachable(d, w, x, y), f"question {n}'s title is covered after a drag")
        # Every one of them can still be answered where it stands.
        x, y = option_point(p, "Form2", second)
        d.click(x, y)
        d.wait_gone("PREGUNTA 2")
        p.click("MENTAL", "Command4", main)
        p.ends_cleanly()
    finally:
        p.stop()


def scenario_age_entry_background(d, binary, layout, program):
    """The age entry, after all ninety answers, stays over the main screen
    through a click on its background, and takes the age where it stands."""
    p = program(d, binary, layout)
    try:
        main, _ = start_test(d, p)
        for n in range(1, 91):
            screen = next(name for name, s in layout.items() if s.get("number") == n)
            window = d.wait_window(layout[screen]["caption"])
            p.answer(screen, right=False, window=window)
            d.wait_gone(layout[screen]["caption"])
        age = d.wait_window("QORVANEL")
        w, h = d.size
        d.click(w - 124, h - 68)
        time.sleep(0.4)
        x, y = p.control_center("Form91", "tezlo", age)
        wait_until(lambda: reachable(d, age, x, y), "a click on the background buried the age entry")
        transient = d.run("xprop", "-id", age, "WM_TRANSIENT_FOR", check_rc=False)
        check(str(hex(int(main))) in transient, f"the age entry does not belong to the main screen: {transient.strip()}")
        d.click(x, y)
        d.type("400")
        p.click("Form91", "Command1", age)
        d.wait_window("RESULTADOS")
    finally:
        p.stop()


def screen_of(layout, n):
    return next(name for name, s in layout.items() if s.get("number") == n)


def list_window(d):
    found = d.windows("PREGUNTAS PENDIENTES")
    return found[0] if found else None


def list_entries(d, shot):
    """The entries the list of waiting questions shows, top to bottom, as
    the centre of each grey button on the screenshot."""
    panel = list_window(d)
    check(panel, "there is no list of waiting questions")
    x, y, w, h = d.geometry(panel)
    column = d.pixels(shot, x + 10, y, 1, h) + [(0, 0, 0)]
    entries, start = [], None
    for i, (r, g, b) in enumerate(column):
        grey = r > 140 and abs(r - g) < 12 and abs(g - b) < 12
        if grey and start is None:
            start = i
        elif not grey and start is not None:
            if i - start >= 15:
                entries.append((x + w // 2, y + (start + i) // 2))
            start = None
    return panel, entries


def quick_title_point(d, window):
    """A point on the left of the window's title bar, read at once."""
    x, y, _, _ = d.geometry(window)
    _, _, top, _ = frame_extents(d, window)
    return x + TITLE_CLICK, y - max(top, 4) // 2


def net_state(d, window):
    return d.run("xprop", "-id", window, "_NET_WM_STATE", check_rc=False)


def skip_in_a_row(d, p, layout, count):
    """Skips questions 1 to count; their windows by number, and the one in front."""
    windows = {}
    for n in range(1, count + 1):
        screen = screen_of(layout, n)
        window = d.wait_window(layout[screen]["caption"])
        windows[n] = window
        p.click(screen, layout[screen]["skip"], window)
        d.wait_window(f"PREGUNTA {n + 1}")
    return windows, d.wait_window(f"PREGUNTA {count + 1}")


def front_window(d):
    """The window the person's keys go to: the manager's _NET_ACTIVE_WINDOW,
    or without a manager the X server's input focus."""
    if d.wm:
        out = d.run("xprop", "-root", "_NET_ACTIVE_WINDOW", check_rc=False)
        m = re.search(r"window id # (0x[0-9a-f]+)", out)
        return int(m.group(1), 16) if m else 0
    out = d.run("xdotool", "getwindowfocus", check_rc=False).strip()
    return int(out) if out.isdigit() else 0


def window_name(d, window):
    if not window:
        return "none"
    return repr(d.run("xdotool", "getwindowname", str(window), check_rc=False).strip())


def comes_forward(d, p, layout, n, window, home, how, hold=0.0):
    """Question n came to the front: active, at the place in front, its
    answer under the mouse; after `hold` seconds still so."""
    try:
        wait_until(lambda: front_window(d) == int(window), "")
    except Failure:
        d.screenshot(f"{d.wm}_question_{n}_not_in_front")
        raise Failure(f"question {n} did not come to the front by its {how} "
                      f"(active: {window_name(d, front_window(d))})")
    try:
        wait_until(lambda: d.geometry(window)[:2] == home, "")
    except Failure:
        d.screenshot(f"{d.wm}_question_{n}_not_at_its_place")
        raise Failure(f"question {n}, brought by its {how}, stands at {d.geometry(window)[:2]}, not at {home}")
    if hold:
        time.sleep(hold)
    x, y = option_point(p, screen_of(layout, n), window)
    check(reachable(d, window, x, y), f"question {n}, brought by its {how}, is covered where it is answered")
    check(front_window(d) == int(window) and d.geometry(window)[:2] == home,
          f"question {n}, brought by its {how}, did not stay in front "
          f"(active: {window_name(d, front_window(d))}, it stands at {d.geometry(window)[:2]})")


def bring_and_answer(d, p, layout, n, window, home, how, x, y):
    """One click at (x, y), no second try: question n comes to the front and
    takes its answer there."""
    d.click(x, y)
    comes_forward(d, p, layout, n, window, home, how)
    p.answer(screen_of(layout, n), right=True, window=window)
    try:
        d.wait_gone(f"PREGUNTA {n}")
    except Exception:
        d.screenshot(f"{d.wm}_question_{n}_not_answered")
        raise Failure(f"question {n}, brought by its {how}, did not take its answer")


def take_back_every_one(d, binary, layout, program, count):
    """`count` questions skipped in a row: the clock and SALIR stay free,
    every waiting question has a title the mouse reaches or an entry in
    the list, and every one is brought back at the first click (by its
    title, or by its entry, the list scrolled where it is long) in an order
    that is not the skip order, and answered; all ninety count in the
    result."""
    p = program(d, binary, layout)
    try:
        main, _ = start_test(d, p)
        windows, front = skip_in_a_row(d, p, layout, count)
        time.sleep(0.5)
        tag = f"{d.wm}_{count}_waiting_{d.size[0]}x{d.size[1]}"
        shot = d.screenshot(tag)
        home = d.geometry(front)[:2]
        for control in ("Command4", "LedDisplay1", "LedDisplay2"):
            x, y = p.control_center("MENTAL", control, main)
            check(reachable(d, main, x, y), f"{control} of the main screen is covered with {count} waiting")
        panel, entries = list_entries(d, shot)
        check(entries, "the list shows no entry")
        for x, y in entries:
            check(reachable(d, panel, x, y), "an entry of the list is covered")
        titled = {n for n, w in windows.items() if reachable(d, w, *quick_title_point(d, w))}
        print(f"  {tag}: {len(titled)} titles on the shelf, {len(entries)} entries shown")
        remaining = sorted(windows)
        if len(entries) < len(remaining):
            # The end of a long list, scrolled to with the wheel.
            lx, ly = entries[-1]
            d.run("xdotool", "mousemove", str(lx), str(ly), "click", "--repeat", str(len(remaining)), "--delay", "10", "5")
            time.sleep(0.3)
            _, scrolled = list_entries(d, d.screenshot(tag + "_list_scrolled"))
            n = remaining[-1]
            bring_and_answer(d, p, layout, n, windows[n], home, "entry at the end of the list", *scrolled[-1])
            remaining.remove(n)
            d.run("xdotool", "mousemove", str(lx), str(ly), "click", "--repeat", str(len(remaining)), "--delay", "10", "4")
            time.sleep(0.3)
        step = 0
        while remaining:
            by_title = [n for n in remaining if n in titled]
            if step % 2 == 0 and by_title:
                n = by_title[-1]
                x, y = quick_title_point(d, windows[n])
                check(reachable(d, windows[n], x, y), f"question {n}'s title went out of reach")
                bring_and_answer(d, p, layout, n, windows[n], home, "title", x, y)
            else:
                _, entries = list_entries(d, d.screenshot(tag + "_list"))
                check(entries, f"the list shows none of the {len(remaining)} waiting")
                k = min(len(entries), len(remaining)) - 1
                n = remaining[k]
                bring_and_answer(d, p, layout, n, windows[n], home, "entry in the list", *entries[k])
            remaining.remove(n)
            step += 1
        print(f"  {tag}: {count} of {count} came forward at the first click")
        wait_until(lambda: not list_window(d), "the list stays with no question waiting")
        for n in range(count + 1, 91):
            screen = screen_of(layout, n)
            window = d.wait_window(layout[screen]["caption"])
            p.answer(screen, right=True, window=window)
            d.wait_gone(layout[screen]["caption"])
        age = d.wait_window("QORVANEL")
        p.click("Form91", "tezlo", age)
        d.type("400")
        p.click("Form91", "Command1", age)
        results = d.wait_window("RESULTADOS")
        controls = layout["Form92"]["controls"]
        del results
        time.sleep(0.5)
        shot = d.screenshot(tag + "_results")
        check(*results_check.results_match(shot, controls, right=90, age=400))
    finally:
        p.stop()


def scenario_forty_five_waiting(d, binary, layout, program):
    take_back_every_one(d, binary, layout, program, 45)


def scenario_shade(d, binary, layout, program):
    """A question shaded by the window manager (openbox does it on a wheel
    scroll over the title) is unshaded, waiting or in front, and its entry
    in the list brings it forward."""
    p = program(d, binary, layout)
    try:
        main, q1 = start_test(d, p)
        windows, q3 = skip_in_a_row(d, p, layout, 2)
        home = d.geometry(q3)[:2]
        for w in (windows[1], q3):
            d.run("wmctrl", "-i", "-r", w, "-b", "add,shaded")
            wait_until(lambda: "SHADED" not in net_state(d, w), f"window {w} stays shaded")
        _, entries = list_entries(d, d.screenshot(f"{d.wm}_after_shade"))
        check(len(entries) == 2, f"the list shows {len(entries)} entries, not 2")
        bring_and_answer(d, p, layout, 1, windows[1], home, "entry in the list", *entries[0])
        p.click("MENTAL", "Command4", main)
        p.ends_cleanly()
    finally:
        p.stop()


def scenario_workspace(d, binary, layout, program):
    """A waiting question sent to another workspace stays with the others
    on the one the person looks at; switching workspace takes the whole
    test along; the list still brings the question forward."""
    p = program(d, binary, layout)
    try:
        d.run("xdotool", "set_num_desktops", "2", check_rc=False)
        main, _ = start_test(d, p)
        windows, q3 = skip_in_a_row(d, p, layout, 2)
        home = d.geometry(q3)[:2]
        d.run("xdotool", "set_desktop_for_window", windows[1], "1", check_rc=False)
        time.sleep(0.5)
        for w in (windows[1], windows[2], q3, main):
            wait_until(lambda: mapped(d, w), f"window {w} left the workspace in view")
        d.run("xdotool", "set_desktop", "1", check_rc=False)
        time.sleep(0.5)
        for w in (windows[1], q3, main):
            wait_until(lambda: mapped(d, w), f"window {w} stayed behind on the first workspace")
        _, entries = list_entries(d, d.screenshot(f"{d.wm}_other_workspace"))
        bring_and_answer(d, p, layout, 1, windows[1], home, "entry in the list", *entries[0])
        d.run("xdotool", "set_desktop", "0", check_rc=False)
        p.click("MENTAL", "Command4", main)
        p.ends_cleanly()
    finally:
        p.stop()


def scenario_show_desktop(d, binary, layout, program):
    """After "show the desktop" the program comes back, the question in
    front under the mouse and the waiting one in the list."""
    p = program(d, binary, layout)
    try:
        main, _ = start_test(d, p)
        windows, q2 = skip_in_a_row(d, p, layout, 1)
        home = d.geometry(q2)[:2]
        d.run("wmctrl", "-k", "on", check_rc=False)
        time.sleep(0.5)
        x, y = option_point(p, "Form2", q2)
        wait_until(lambda: reachable(d, q2, x, y), "the question in front did not come back after showing the desktop")
        _, entries = list_entries(d, d.screenshot(f"{d.wm}_after_show_desktop"))
        bring_and_answer(d, p, layout, 1, windows[1], home, "entry in the list", *entries[0])
        p.click("MENTAL", "Command4", main)
        p.ends_cleanly()
    finally:
        p.stop()


WINDOW_SCENARIOS = [scenario_background_click, scenario_minimise, scenario_brought_forward,
                    scenario_age_entry_background, scenario_shade, scenario_workspace, scenario_show_desktop,
                    scenario_forty_five_waiting]


def scenario_wayland_session(binary, out):
    """In a Wayland session with XWayland (weston's headless backend), the
    program runs as an X client, where it can place its windows; a person
    who asks for Wayland themselves gets it."""
    import os
    import shutil
    import tempfile
    if not shutil.which("weston"):
        raise Failure("weston is missing (the test command installs it)")
    runtime = tempfile.mkdtemp(prefix="qorvanel-wayland-")
    os.chmod(runtime, 0o700)

    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(XDG_RUNTIME_DIR=runtime)
    log = open(os.path.join(out, "weston.log"), "w")
    weston = subprocess.Popen(["weston", "--backend=headless-backend.so", "--xwayland", "--socket=qorvanel-wl",
                               "--width=1024", "--height=768"], env=env, stdout=log, stderr=subprocess.STDOUT)
    programs = []
    try:
        display = None
        deadline = time.time() + 10
        while time.time() < deadline and not display:
            time.sleep(0.1)
            with open(os.path.join(out, "weston.log")) as f:
                m = re.search(r"xserver listening on display (:\d+)", f.read())
            display = m.group(1) if m else None
        check(display, "weston started no XWayland")
        session = dict(env, WAYLAND_DISPLAY="qorvanel-wl", DISPLAY=display, XDG_SESSION_TYPE="wayland")

        def on_x(title):
            r = subprocess.run(["xdotool", "search", "--name", f"^{title}$"], env=session, capture_output=True,
                               text=True, timeout=10)
            return r.stdout.split()

        def start(extra):
            p = subprocess.Popen([binary], env=dict(session, **extra), stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
            programs.append(p)
            return p

        start({})
        wait_until(lambda: on_x("TALVEREX"), "in a Wayland session the program is no X client", timeout=15)
        programs.pop().kill()
        wait_until(lambda: not on_x("TALVEREX"), "the program did not stop")
        chosen = start({"QT_QPA_PLATFORM": "wayland"})
        time.sleep(2)
        check(chosen.poll() is None, "the program asked for Wayland did not start")
        check(not on_x("TALVEREX"), "the person's choice of Wayland was not kept")

    finally:
        for p in programs:
            p.kill()
            p.wait()
        weston.terminate()
        try:
            weston.wait(timeout=5)
        except subprocess.TimeoutExpired:
            weston.kill()
        shutil.rmtree(runtime, ignore_errors=True)
