#!/usr/bin/env python3
"""Benchmarks of QORVANEL against baselines measured in the same run, on a
real X server (Xvfb) with a window manager (openbox):

- start-up: from process start to the main screen mapped, and the peak
  memory, against an empty Qt window and a window with one paragraph in an
  embedded face, started the same way;
- screen change: from the click on an answer to the next question shown and
  painted, median and 99th percentile over the ninety;
- a complete scripted run, and the creation of each of the 99 screens;
- memory with 89 skipped screens open, against the empty window.

Prints a report; no figure here is a test assertion.
"""

import argparse
import json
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
    args = parser.parse_args()
    program = os.path.join(args.build, "app", "qorvanel")
    empty = os.path.join(args.build, "bench", "bench_empty_window")
    text = os.path.join(args.build, "bench", "bench_text_window")
    change = os.path.join(args.build, "bench", "bench_screen_change")
    out_dir = os.path.join(args.build, "bench")
    os.makedirs(out_dir, exist_ok=True)
    lines = []

    def say(text):
        print(text)
        lines.append(text)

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
        say(f"start-up to mapped (median of {args.runs}): empty window {e_ms:.1f} ms, qorvanel {q_ms:.1f} ms, "
            f"ratio {q_ms / e_ms:.2f} (aim <= 1.30)")
        say(f"start-up against the text window (a paragraph in an embedded face): text window {t_ms:.1f} ms, "
            f"qorvanel {q_ms:.1f} ms, ratio {q_ms / t_ms:.2f} (aim <= 1.15)")
        say(f"peak memory at start-up: empty window {e_mem:.1f} MiB, qorvanel {q_mem:.1f} MiB, "
            f"difference {q_mem - e_mem:.1f} MiB (aim <= 15)")

        answered = json.loads(subprocess.run([change], env=desktop.env, capture_output=True, text=True,
                                             check=True).stdout)
        def p99_of(values):
            values = sorted(values)
            return values[min(len(values) - 1, int(round(0.99 * len(values) + 0.5)) - 1)]

        # The changes in order: COMENZAR to question 1 (a window is mapped),
        # question 1 to 2 ... 89 to 90 along the chain (one window, its
        # content exchanged), question 90 to the age entry (mapped).
        every = answered["changes_ms"]
        chain = every[1:-1] if len(every) > 2 else every
        bare = answered["bare_window_ms"]
        say(f"screen change along the chain, click to next question painted ({len(chain)} changes): median "
            f"{statistics.median(chain):.2f} ms, 99th percentile {p99_of(chain):.2f} ms, worst {max(chain):.2f} ms "
            f"(aim p99 <= 4 ms, median under the bare window's)")
        say(f"  baseline, a bare window of that size shown and painted ({len(bare)} times): median "
            f"{statistics.median(bare):.2f} ms, 99th percentile {p99_of(bare):.2f} ms; ratio of medians "
            f"{statistics.median(chain) / statistics.median(bare):.2f}")
        if len(every) > 2:
            say(f"  the two changes that map a window: COMENZAR to question 1 {every[0]:.2f} ms, question 90 to "
                f"the age entry {every[-1]:.2f} ms")
        say(f"a complete scripted run, COMENZAR to the credits screen: {answered['whole_run_ms']:.0f} ms")
        created = json.loads(subprocess.run([change, "--create-all"], env=desktop.env, capture_output=True,
                                            text=True, check=True).stdout)["create_ms"]
        worst = max(created, key=created.get)
        say(f"creation of each of the {len(created)} screens from its definition: median "
            f"{statistics.median(created.values()):.2f} ms, worst {created[worst]:.2f} ms ({worst}) (aim < 5 ms)")
        skipped = json.loads(subprocess.run([change, "--skip-all"], env=desktop.env, capture_output=True,
                                            text=True, check=True).stdout)
        say(f"peak memory with {skipped['open_screens'] - 2} skipped screens open: "
            f"{skipped['peak_kib'] / 1024:.1f} MiB, empty window {e_mem:.1f} MiB, ratio "
            f"{skipped['peak_kib'] / 1024 / e_mem:.2f} (aim < 150 MiB in all)")
    with open(os.path.join(out_dir, "report.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
