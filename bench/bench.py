#!/usr/bin/env python3
"""Benchmarks of QORVANEL against baselines measured in the same run, on a
real X server (Xvfb) with a window manager (openbox):

- start-up: from process start to the main screen mapped, and the peak
  memory, against an empty Qt window and a window with one paragraph in an
  embedded face, started the same way;
- screen change: from the click on an answer to the next question shown and
  painted, median, 99th percentile and worst over three passes along the
  chain of questions (267 changes);
- a complete scripted run, and the creation of each of the 99 screens;
- memory with 89 skipped screens open, against the empty window.

Prints a report in which every aim is marked met or MISSED, ending with a
one-line summary; the exit status is 1 when an aim is missed. No test
asserts any of these figures.
"""

import argparse
import json
import math
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from e2e import Desktop  # noqa: E402


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return -1


class MapWatch:
    """Reports the moment a window is mapped on the desktop (xev on the root)."""

    def __init__(self, env):
        self.proc = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"], env=env,
                                     stdout=subprocess.PIPE, text=True, bufsize=1)
        time.sleep(0.3)

    def wait_map(self, timeout=10):
        deadline = time.time() + timeout
        while time.time() < deadline:
            line = self.proc.stdout.readline()
            if line.startswith("MapNotify event"):
                return time.perf_counter()
        raise RuntimeError("no window was mapped")

    def close(self):
        self.proc.terminate()


def p99_of(values):
    """The 99th percentile by nearest rank: with 267 values, the third worst."""
    values = sorted(values)
    return values[max(0, math.ceil(0.99 * len(values)) - 1)]


def run_json(command, env):
    return json.loads(subprocess.run(command, env=env, capture_output=True, text=True, check=True).stdout)


def start_once(desktop, watch, command):
    started = time.perf_counter()
    proc = subprocess.Popen(command, env=desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = watch.wait_map()
    time.sleep(0.4)
    peak = peak_kib(proc.pid)
    proc.terminate()
    proc.wait()
    time.sleep(0.1)
    return (mapped - started) * 1000, peak


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--passes", type=int, default=3, help="runs along the chain of questions")
    args = parser.parse_args()
    program = os.path.join(args.build, "app", "qorvanel")
    empty = os.path.join(args.build, "bench", "bench_empty_window")
    text = os.path.join(args.build, "bench", "bench_text_window")
    change = os.path.join(args.build, "bench", "bench_screen_change")
    out_dir = os.path.join(args.build, "bench")
    os.makedirs(out_dir, exist_ok=True)
    lines = []

    def say(text):
        print(text, flush=True)
        lines.append(text)

    aims = []

    def aim(name, figures, goal, met):
        """A line with an aim: what is measured, its figures, the aim, then
        met or MISSED."""
        aims.append((f"{name} ({goal})", met))
        say(f"{name}{figures} ({goal}) {'met' if met else 'MISSED'}")

    with Desktop(out_dir) as desktop:
        watch = MapWatch(desktop.env)
        try:
            # The first Qt program in a fresh X server is slow to map: warm up.
            start_once(desktop, watch, [empty])
            start_once(desktop, watch, [text])
            start_once(desktop, watch, [program])
            times = {"empty": [], "text": [], "qorvanel": []}
            peaks = {"empty": [], "text": [], "qorvanel": []}
            for _ in range(args.runs):
                for name, command in (("empty", [empty]), ("text", [text]), ("qorvanel", [program])):
                    ms, peak = start_once(desktop, watch, command)
                    times[name].append(ms)
                    peaks[name].append(peak)
        finally:
            watch.close()
        e_ms, q_ms = statistics.median(times["empty"]), statistics.median(times["qorvanel"])
        e_mem, q_mem = statistics.median(peaks["empty"]) / 1024, statistics.median(peaks["qorvanel"]) / 1024
        t_ms = statistics.median(times["text"])
        aim("start-up against the empty window",
            f" (median of {args.runs}, process start to mapped): empty window {e_ms:.1f} ms, qorvanel {q_ms:.1f} ms, "
            f"ratio {q_ms / e_ms:.2f}", "aim <= 1.30", q_ms / e_ms <= 1.30)
        aim("start-up against the text window",
            f" (a paragraph in an embedded face): text window {t_ms:.1f} ms, qorvanel {q_ms:.1f} ms, "
            f"ratio {q_ms / t_ms:.2f}", "aim <= 1.15", q_ms / t_ms <= 1.15)
        aim("start-up against the text window, the closer aim", f": ratio {q_ms / t_ms:.2f}", "aim <= 1.10",
            q_ms / t_ms <= 1.10)
        aim("peak memory at start-up", f": empty window {e_mem:.1f} MiB, qorvanel {q_mem:.1f} MiB, "
            f"difference {q_mem - e_mem:.1f} MiB", "aim <= 15 MiB", q_mem - e_mem <= 15)

        # Each pass is a run of its own: COMENZAR to question 1 (a window is
        # mapped), question 1 to 2 ... 89 to 90 along the chain (one window,
        # its content exchanged), question 90 to the age entry (mapped).
        passes = [run_json([change], desktop.env) for _ in range(args.passes)]
        chain, bare, first, last, whole = [], [], [], [], []
        for answered in passes:
            every = answered["changes_ms"]
            if len(every) < 3:
                raise RuntimeError(f"bench_screen_change gave {len(every)} changes, not the whole chain")
            chain += every[1:-1]
            first.append(every[0])
            last.append(every[-1])
            bare += answered["bare_window_ms"]
            whole.append(answered["whole_run_ms"])
        aim("screen change along the chain",
            f", click to next question painted ({args.passes} passes, {len(chain)} changes): median "
            f"{statistics.median(chain):.2f} ms, 99th percentile {p99_of(chain):.2f} ms, worst {max(chain):.2f} ms",
            "aim p99 <= 4 ms", p99_of(chain) <= 4)
        aim("screen change against a bare window",
            f" of that size shown and painted ({len(bare)} times): median {statistics.median(chain):.2f} ms "
            f"against {statistics.median(bare):.2f} ms, ratio {statistics.median(chain) / statistics.median(bare):.2f}",
            "aim: median under the bare window's", statistics.median(chain) < statistics.median(bare))
        say(f"  the bare window's 99th percentile {p99_of(bare):.2f} ms; the two changes that map a window "
            f"(median of {args.passes}): COMENZAR to question 1 {statistics.median(first):.2f} ms, question 90 "
            f"to the age entry {statistics.median(last):.2f} ms")
        say(f"  a complete scripted run, COMENZAR to the credits screen (median of {args.passes}): "
            f"{statistics.median(whole):.0f} ms")
        created = run_json([change, "--create-all"], desktop.env)["create_ms"]
        worst = max(created, key=created.get)
        aim(f"creation of each of the {len(created)} screens", f" from its definition: median "
            f"{statistics.median(created.values()):.2f} ms, worst {created[worst]:.2f} ms ({worst})",
            "aim: worst < 5 ms", created[worst] < 5)
        skipped = run_json([change, "--skip-all"], desktop.env)
        aim(f"peak memory with {skipped['open_screens'] - 2} skipped screens open",
            f": {skipped['peak_kib'] / 1024:.1f} MiB, empty window {e_mem:.1f} MiB, ratio "
            f"{skipped['peak_kib'] / 1024 / e_mem:.2f}", "aim < 150 MiB in all", skipped["peak_kib"] / 1024 < 150)
    missed = [name for name, met in aims if not met]
    if missed:
        say(f"aims: {len(aims) - len(missed)} of {len(aims)} met; MISSED: " + "; ".join(missed))
    else:
        say(f"aims: all {len(aims)} met")
    with open(os.path.join(out_dir, "report.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
