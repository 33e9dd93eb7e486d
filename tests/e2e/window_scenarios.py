"""End-to-end: no window of the test gets lost, whatever the person does
with the mouse or the window manager. Run under every window manager the
machine has (e2e.py starts them); each check reads what the X server shows
(the window under the pointer, the map state, xprop), never the program's
own idea of it."""

import ctypes
import os
import re
import signal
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


def take_back_every_one(d, binary, layout, program, count, by_title=True, main_covers=False):
    """`count` questions skipped in a row: the clock and SALIR stay free,
    every waiting question has a title the mouse reaches or an entry in
    the list, and every one is brought back at the first click (by its
    title, or by its entry, the list scrolled where it is long; by the list
    alone where there are no titles) in an order that is not the skip
    order, and answered; all ninety count in the result."""
    p = program(d, binary, layout)
    try:
        if main_covers:
            main = d.wait_window("TALVEREX")
            try:
                wait_until(lambda: d.geometry(main) == (0, 0) + tuple(d.size), "", timeout=3.0)
            except Failure:
                raise Failure(f"the main screen covers {d.geometry(main)}, not the screen")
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
        titled = {n for n, w in windows.items() if by_title and reachable(d, w, *quick_title_point(d, w))}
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

# Faults a person meets on a desk under load, with a pager, a double click,
# a monitor changed, a switcher: each scenario reads what the X server shows.

def busy_click(d, p, press_at, then_at, pause=0.5):
    """A click the program reads late, as on a loaded machine: it is stopped
    before the press, the pointer moves on after the release, and it goes
    on `pause` seconds later. The window manager sees the click at once."""
    d.run("xdotool", "mousemove", str(press_at[0]), str(press_at[1]))
    time.sleep(0.1)
    os.kill(p.proc.pid, signal.SIGSTOP)
    try:
        d.run("xdotool", "click", "1")
        d.run("xdotool", "mousemove", str(then_at[0]), str(then_at[1]))
        time.sleep(pause)
    finally:
        os.kill(p.proc.pid, signal.SIGCONT)


def background_point(d, main, size=None):
    """A point of the main screen's background that no window covers."""
    w, h = size or d.size
    for x, y in ((w - 124, h - 68), (w // 2, h - 12), (12, h - 12), (w - 130, h // 2)):
        if reachable(d, main, x, y):
            return x, y
    raise Failure("no point of the main screen's background is free")


def waits(d, n, window, home):
    """Question n is not the one in front: not active, not at the place in
    front."""
    check(front_window(d) != int(window), f"question {n} is active, it should wait")
    check(d.geometry(window)[:2] != home, f"question {n} stands at the place in front, it should wait")


def scenario_busy_title_click(d, binary, layout, program):
    """A click on a waiting question's title that the program reads only
    0.5 s later, the pointer gone on over another title by then, brings that
    question forward, and it stays; the other one waits."""
    p = program(d, binary, layout)
    try:
        main, _ = start_test(d, p)
        windows, front = skip_in_a_row(d, p, layout, 3)
        home = d.settled_geometry(front)[:2]
        at, then = title_point(d, windows[2]), title_point(d, windows[3])
        check(reachable(d, windows[2], *at), "question 2's title is not in reach before the click")
        check(reachable(d, windows[3], *then), "question 3's title is not in reach before the click")
        busy_click(d, p, at, then)
        comes_forward(d, p, layout, 2, windows[2], home, "title, clicked while the program was busy", hold=1.0)
        waits(d, 3, windows[3], home)
        p.answer("Form2", right=True, window=windows[2])
        d.wait_gone("PREGUNTA 2")
        p.click("MENTAL", "Command4", main)
        p.ends_cleanly()
    finally:
        p.stop()


def scenario_busy_background_click(d, binary, layout, program):
    """A click on the main screen's background that the program reads only
    0.5 s later, the pointer by then over a waiting question's title,
    brings nothing forward: the question in front stays, and is answered
    where it stands."""
    p = program(d, binary, layout)
    try:
        main, _ = start_test(d, p)
        windows, front = skip_in_a_row(d, p, layout, 3)
        home = d.settled_geometry(front)[:2]
        title = title_point(d, windows[2])
        busy_click(d, p, background_point(d, main), title)
        time.sleep(1.5)
        for n, w in windows.items():
            waits(d, n, w, home)
        check(d.geometry(front)[:2] == home, "question 4 left the place in front")
        check(reachable(d, windows[2], *title), "question 2's title is covered after the click")
        x, y = option_point(p, "Form4", front)
        check(reachable(d, front, x, y), "question 4 is covered after a click on the background")
        d.click(x, y)
        check(d.wait_window("PREGUNTA 5") == front, "question 5 did not come in question 4's window")
        p.click("MENTAL", "Command4", main)
        p.ends_cleanly()
    finally:
        p.stop()


def scenario_pager_activation(d, binary, layout, program):
    """A pager's or task bar's activation of a waiting question
    (_NET_ACTIVE_WINDOW, source 2, as xdotool windowactivate sends it)
    brings it forward, and it stays; once answered, the one it covered is in
    front again."""
    p = program(d, binary, layout)
    try:
        main, _ = start_test(d, p)
        windows, front = skip_in_a_row(d, p, layout, 3)
        home = d.settled_geometry(front)[:2]
        d.run("xdotool", "windowactivate", windows[2], check_rc=False)
        comes_forward(d, p, layout, 2, windows[2], home, "activation by a pager", hold=1.0)
        check(reachable(d, front, *title_point(d, front)), "question 4's title is not in reach on the shelf")
        p.answer("Form2", right=True, window=windows[2])
        d.wait_gone("PREGUNTA 2")
        comes_forward(d, p, layout, 4, front, home, "turn, after question 2 was answered")
        p.click("MENTAL", "Command4", main)
        p.ends_cleanly()
    finally:
        p.stop()


def scenario_list_double_click(d, binary, layout, program):
    """A double click on the list's first entry brings that entry's question
    only: the list moves up under the pointer after the first click, and the
    second brings nothing more."""
    p = program(d, binary, layout)
    try:
        main, _ = start_test(d, p)
        windows, front = skip_in_a_row(d, p, layout, 3)
        home = d.settled_geometry(front)[:2]
        _, entries = list_entries(d, d.screenshot(f"{d.wm}_before_double_click"))
        check(len(entries) == 3, f"the list shows {len(entries)} entries, not 3")
        d.click(*entries[0], repeat=2)
        comes_forward(d, p, layout, 1, windows[1], home, "entry in the list, double-clicked", hold=1.0)
        waits(d, 2, windows[2], home)
        _, entries = list_entries(d, d.screenshot(f"{d.wm}_after_double_click"))
        check(len(entries) == 3, f"after the double click the list shows {len(entries)} entries, not 3")
        p.answer("Form1", right=True, window=windows[1])
        d.wait_gone("PREGUNTA 1")
        p.click("MENTAL", "Command4", main)
        p.ends_cleanly()
    finally:
        p.stop()


class _Cookie(ctypes.Structure):
    _fields_ = [("sequence", ctypes.c_uint)]


class _ModeInfo(ctypes.Structure):
    _fields_ = [(name, kind) for name, kind in (
        ("id", ctypes.c_uint32), ("width", ctypes.c_uint16), ("height", ctypes.c_uint16),
        ("dot_clock", ctypes.c_uint32), ("hsync_start", ctypes.c_uint16), ("hsync_end", ctypes.c_uint16),
        ("htotal", ctypes.c_uint16), ("hskew", ctypes.c_uint16), ("vsync_start", ctypes.c_uint16),
        ("vsync_end", ctypes.c_uint16), ("vtotal", ctypes.c_uint16), ("name_len", ctypes.c_uint16),
        ("mode_flags", ctypes.c_uint32))]


class _ScreenIterator(ctypes.Structure):
    _fields_ = [("data", ctypes.POINTER(ctypes.c_uint32)), ("rem", ctypes.c_int), ("index", ctypes.c_int)]


class _ModeReply(ctypes.Structure):
    _fields_ = [("response_type", ctypes.c_uint8), ("pad", ctypes.c_uint8), ("sequence", ctypes.c_uint16),
                ("length", ctypes.c_uint32), ("mode", ctypes.c_uint32)]


class ScreenMode:
    """An 800 x 600 mode on Xvfb's one output (a monitor changed), set and
    taken back with xrandr. The X server forgets a mode when the client that
    made it goes, so it is made here, on a connection kept open while the
    scenario needs it (xrandr --newmode alone makes one that is gone when
    xrandr ends)."""

    # 800 x 600 at 60 Hz: 40 MHz; 800 840 968 1056; 600 601 605 628.
    TIMING = dict(width=800, height=600, dot_clock=40_000_000, hsync_start=840, hsync_end=968, htotal=1056,
                  vsync_start=601, vsync_end=605, vtotal=628)

    def __init__(self, d):
        self.d = d
        self.name = b"800x600_e2e"
        self.old = f"{d.size[0]}x{d.size[1]}"
        xcb = self.xcb = ctypes.CDLL("libxcb.so.1")
        randr = ctypes.CDLL("libxcb-randr.so.0")
        libc = ctypes.CDLL(None)
        xcb.xcb_connect.restype = ctypes.c_void_p
        xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
        xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
        xcb.xcb_get_setup.restype = ctypes.c_void_p
        xcb.xcb_get_setup.argtypes = [ctypes.c_void_p]
        xcb.xcb_setup_roots_iterator.restype = _ScreenIterator
        xcb.xcb_setup_roots_iterator.argtypes = [ctypes.c_void_p]
        xcb.xcb_disconnect.argtypes = [ctypes.c_void_p]
        randr.xcb_randr_query_version.restype = _Cookie
        randr.xcb_randr_query_version.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32]
        randr.xcb_randr_query_version_reply.restype = ctypes.c_void_p
        randr.xcb_randr_query_version_reply.argtypes = [ctypes.c_void_p, _Cookie, ctypes.c_void_p]
        randr.xcb_randr_create_mode.restype = _Cookie
        randr.xcb_randr_create_mode.argtypes = [ctypes.c_void_p, ctypes.c_uint32, _ModeInfo, ctypes.c_uint32,
                                                ctypes.c_char_p]
        randr.xcb_randr_create_mode_reply.restype = ctypes.POINTER(_ModeReply)
        randr.xcb_randr_create_mode_reply.argtypes = [ctypes.c_void_p, _Cookie, ctypes.c_void_p]
        libc.free.argtypes = [ctypes.c_void_p]
        self.connection = xcb.xcb_connect(d.env["DISPLAY"].encode(), None)
        check(self.connection and xcb.xcb_connection_has_error(self.connection) == 0, "no connection for xrandr")
        root = xcb.xcb_setup_roots_iterator(xcb.xcb_get_setup(self.connection)).data[0]
        libc.free(randr.xcb_randr_query_version_reply(
            self.connection, randr.xcb_randr_query_version(self.connection, 1, 6), None))
        info = _ModeInfo(name_len=len(self.name), **self.TIMING)
        reply = randr.xcb_randr_create_mode_reply(
            self.connection, randr.xcb_randr_create_mode(self.connection, root, info, len(self.name), self.name), None)
        check(bool(reply), "the X server made no 800 x 600 mode")
        libc.free(reply)
        d.run("xrandr", "--addmode", "screen", self.name.decode())

    def small(self):
        self.d.run("xrandr", "--output", "screen", "--mode", self.name.decode())
        self.wait_size((800, 600))

    def back(self):
        self.d.run("xrandr", "--output", "screen", "--mode", self.old)
        self.wait_size(self.d.size)

    def wait_size(self, size):
        wait_until(lambda: tuple(int(v) for v in re.search(
            r"dimensions:\s+(\d+)x(\d+)", self.d.run("xdpyinfo")).groups()) == size,
            f"the screen did not become {size[0]} x {size[1]}")

    def close(self):
        try:
            self.d.run("xrandr", "--output", "screen", "--mode", self.old, check_rc=False)
        finally:
            self.xcb.xcb_disconnect(self.connection)


def on_screen(x, y, size):
    return 0 <= x < size[0] and 0 <= y < size[1]


def shelf_in_reach(d, windows, size, tag):
    """Every entry of the list, and the title of every waiting question that
    shows at all, stands on a screen of `size` where the mouse reaches it.
    The numbers whose titles are in reach."""
    w, h = size

    def list_on_screen():
        panel = list_window(d)
        if not panel:
            return False
        x, y, pw, ph = d.geometry(panel)
        return x >= 0 and y >= 0 and x + pw <= w and y + ph <= h

    try:
        wait_until(list_on_screen, "", timeout=5.0)
    except Failure:
        panel = list_window(d)
        raise Failure(f"{tag}: the list stands at {d.geometry(panel) if panel else 'nowhere'}, "
                      f"not on the {w} x {h} screen")
    time.sleep(0.5)
    panel, entries = list_entries(d, d.screenshot(f"{d.wm}_{tag}"))
    check(len(entries) == len(windows), f"{tag}: the list shows {len(entries)} of {len(windows)} entries")
    for x, y in entries:
        check(on_screen(x, y, size) and reachable(d, panel, x, y), f"{tag}: an entry of the list is out of reach")
    titled = set()
    for n, window in windows.items():
        x, y, ww, wh = d.geometry(window)
        body = [(x + 6, y + 6), (x + ww - 6, y + 6), (x + 6, y + wh - 6), (x + ww - 6, y + wh - 6),
                (x + ww // 2, y + wh // 2)]
        shows = any(on_screen(px, py, size) and reachable(d, window, px, py) for px, py in body)
        tx, ty = quick_title_point(d, window)
        if on_screen(tx, ty, size) and reachable(d, window, tx, ty):
            titled.add(n)
        else:
            check(not shows, f"{tag}: question {n} shows at {x}, {y} but its title is out of reach")
    print(f"  {d.wm} {tag}: {len(titled)} titles on the shelf, {len(entries)} entries shown")
    return titled


def scenario_screen_size_change(d, binary, layout, program):
    """Eight waiting at 1024 x 768, the screen changed to 800 x 600 (a
    monitor changed) and back: each time every list entry and every title on
    the shelf stands on the screen where the mouse reaches it; the same
    titles show again once back; the list brings a question forward."""
    p = program(d, binary, layout)
    mode = None
    try:
        main, _ = start_test(d, p)
        windows, front = skip_in_a_row(d, p, layout, 8)
        home = d.settled_geometry(front)[:2]
        before = shelf_in_reach(d, windows, d.size, "8_waiting_before_the_change")
        mode = ScreenMode(d)
        mode.small()
        shelf_in_reach(d, windows, (800, 600), "8_waiting_at_800x600")
        x, y = p.control_center("MENTAL", "Command4", main)
        check(reachable(d, main, x, y), "SALIR is covered at 800 x 600")
        mode.back()
        after = shelf_in_reach(d, windows, d.size, "8_waiting_back_at_1024x768")
        check(before <= after, f"back at {d.size[0]} x {d.size[1]}, the titles of {sorted(before - after)} are gone")
        check(d.settled_geometry(front)[:2] == home, "question 9 is not back at its place in front")
        _, entries = list_entries(d, d.screenshot(f"{d.wm}_8_waiting_list_after_the_change"))
        bring_and_answer(d, p, layout, 1, windows[1], home, "entry in the list, after the change", *entries[0])
        p.click("MENTAL", "Command4", main)
        p.ends_cleanly()
    finally:
        if mode:
            mode.close()
        p.stop()


def answer_by_keys(d, p, screen, window):
    """The answer typed, and "Aceptar" pressed from the keyboard (Tab, then
    the space bar): the last press before the question goes is a key."""
    s = p.layout[screen]
    p.click(screen, "numero", window)
    d.type(s["literal"].strip())
    d.key("Tab")
    d.key("space")


def scenario_after_an_answer(d, binary, layout, program):
    """After each answer the next question is in front and active: an answer
    to the question in front by a click or by the keyboard alone, and an
    answer to a question taken back (by the keyboard, by a click) leave the
    question it covered in front, the others waiting; every answer taken
    back counts."""
    p = program(d, binary, layout)
    try:
        main, _ = start_test(d, p)
        windows, front = skip_in_a_row(d, p, layout, 3)
        home = d.settled_geometry(front)[:2]
        p.answer("Form4", right=True, window=front)
        check(d.wait_window("PREGUNTA 5") == front, "question 5 did not come in question 4's window")
        comes_forward(d, p, layout, 5, front, home, "turn, after question 4 was answered")
        answer_by_keys(d, p, "Form5", front)
        check(d.wait_window("PREGUNTA 6") == front, "question 5, answered by keys, did not give way to question 6")
        comes_forward(d, p, layout, 6, front, home, "turn, after question 5 was answered by keys")
        # Question 1 comes forward by its title and question 3 over it, by
        # its title too; question 3 answered by keys, the newest question (6)
        # is in front again, not question 1, which the manager may hand the
        # focus back to. Then 1 by its entry in the list, 2 by its title.
        waiting = dict(windows)

        def bring(n, how):
            window = waiting[n]
            if how == "title":
                x, y = title_point(d, window)
            else:
                _, entries = list_entries(d, d.screenshot(f"{d.wm}_after_an_answer_list"))
                check(len(entries) == len(waiting), f"the list shows {len(entries)} entries, not {len(waiting)}")
                x, y = entries[sorted(waiting).index(n)]
            d.click(x, y)
            comes_forward(d, p, layout, n, window, home, how)
            return window

        bring(1, "title")
        for n, how in ((3, "title"), (1, "entry"), (2, "title")):
            window = bring(n, how)
            del waiting[n]
            if layout[screen_of(layout, n)]["typed"]:
                answer_by_keys(d, p, screen_of(layout, n), window)
            else:
                p.answer(screen_of(layout, n), right=True, window=window)
            d.wait_gone(f"PREGUNTA {n}")
            comes_forward(d, p, layout, 6, front, home, f"turn, after question {n} was taken back and answered",
                          hold=0.5)
            for m, w in waiting.items():
                waits(d, m, w, home)
        for n in range(6, 91):
            screen = screen_of(layout, n)
            window = d.wait_window(layout[screen]["caption"])
            p.answer(screen, right=True, window=window)
            d.wait_gone(layout[screen]["caption"])
        age = d.wait_window("QORVANEL")
        p.click("Form91", "tezlo", age)
        d.type("400")
        p.click("Form91", "Command1", age)
        d.wait_window("RESULTADOS")
        time.sleep(0.5)
        shot = d.screenshot(f"{d.wm}_after_an_answer_results")
        check(*results_check.results_match(shot, layout["Form92"]["controls"], right=90, age=400))
    finally:
        p.stop()


def scenario_minimised_front_kwin(d, binary, layout, program):
    """KWin: the question in front minimised, and given back: every title on
    the shelf still shows (the window under the mouse at each is that
    question), and the question in front takes a click where it stands;
    after that answer the titles still show."""
    p = program(d, binary, layout)
    try:
        main, _ = start_test(d, p)
        windows, front = skip_in_a_row(d, p, layout, 8)
        home = d.settled_geometry(front)[:2]
        time.sleep(0.5)
        titled = {n for n, w in windows.items() if reachable(d, w, *quick_title_point(d, w))}
        check(titled, "no title shows on the shelf")
        d.screenshot(f"{d.wm}_before_minimising_the_front")
        d.run("xdotool", "windowminimize", front, check_rc=False)
        time.sleep(0.3)
        wait_until(lambda: mapped(d, front), "question 9 stayed minimised")
        comes_forward(d, p, layout, 9, front, home, "way back from minimised", hold=1.0)
        d.screenshot(f"{d.wm}_after_minimising_the_front")
        covered = sorted(n for n in titled if not reachable(d, windows[n], *quick_title_point(d, windows[n])))
        check(not covered, f"after the minimise, the titles of {covered} are covered ({len(titled)} showed before)")
        x, y = option_point(p, "Form9", front)
        d.click(x, y)
        check(d.wait_window("PREGUNTA 10") == front, "a click on question 9 where it stands did not answer it")
        time.sleep(0.5)
        covered = sorted(n for n in titled if not reachable(d, windows[n], *quick_title_point(d, windows[n])))
        check(not covered, f"after question 9's answer, the titles of {covered} are covered")
        p.click("MENTAL", "Command4", main)
        p.ends_cleanly()
    finally:
        p.stop()


scenario_minimised_front_kwin.managers = ("kwin",)


def alt_tab(d, tag):
    d.run("xdotool", "keydown", "alt")
    try:
        time.sleep(0.1)
        d.run("xdotool", "key", "Tab")
        time.sleep(0.4)
        d.screenshot(f"{d.wm}_{tag}")
    finally:
        d.run("xdotool", "keyup", "alt")


def scenario_alt_tab_xfwm4(d, binary, layout, program):
    """xfwm4: its Alt+Tab lists the program once, as TALVEREX (it leaves a
    window's dialogs out of the list). Choosing it swaps in no waiting
    question: the question in front stays there and active, the others
    wait, and each is still brought forward by its title."""
    p = program(d, binary, layout)
    try:
        main, _ = start_test(d, p)
        windows, front = skip_in_a_row(d, p, layout, 3)
        home = d.settled_geometry(front)[:2]
        d.click(*title_point(d, windows[2]))
        comes_forward(d, p, layout, 2, windows[2], home, "title")
        alt_tab(d, "alt_tab_to_the_program")
        comes_forward(d, p, layout, 2, windows[2], home, "Alt+Tab to TALVEREX", hold=1.0)
        for n in (1, 3):
            waits(d, n, windows[n], home)
        waits(d, 4, front, home)
        alt_tab(d, "alt_tab_again")
        comes_forward(d, p, layout, 2, windows[2], home, "Alt+Tab to TALVEREX, again", hold=1.0)
        d.click(*title_point(d, front))
        comes_forward(d, p, layout, 4, front, home, "title after Alt+Tab")
        p.answer("Form4", right=True, window=front)
        d.wait_gone("PREGUNTA 4")
        p.click("MENTAL", "Command4", main)
        p.ends_cleanly()
    finally:
        p.stop()


scenario_alt_tab_xfwm4.managers = ("xfwm4",)


def scenario_no_window_manager(d, binary, layout, program):
    """On an X server with no window manager (a kiosk): the main screen
    covers the screen, the list stays above every window of the program,
    and with twelve waiting each comes back through the list and counts."""
    take_back_every_one(d, binary, layout, program, 12, by_title=False, main_covers=True)


WINDOW_SCENARIOS = [scenario_background_click, scenario_minimise, scenario_brought_forward,
                    scenario_age_entry_background, scenario_shade, scenario_workspace, scenario_show_desktop,
                    scenario_forty_five_waiting, scenario_busy_title_click, scenario_busy_background_click,
                    scenario_pager_activation, scenario_list_double_click, scenario_screen_size_change,
                    scenario_after_an_answer, scenario_minimised_front_kwin, scenario_alt_tab_xfwm4]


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
