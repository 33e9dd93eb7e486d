"""What the results screen of a finished run shows, read back from a
screenshot, against what it must show by the tests' own answer key and
mental-age table: the count of right answers on the LED display and the
quotient in its box.

The key, the table, the layout of the LED cells and the look of the box's
digits come from e2e_reference (tests/support/e2e_reference.cpp), which the
build puts beside the layout probe. Nothing is asked of the running program:
the values are read from its pixels.
"""

import json
import os
import subprocess

AGE_CAP_MONTHS = 186  # a typed age above it counts as 186 months

# Segments a..g lit for each digit, bit 0 = a (the usual seven-segment
# names: a top, b top right, c bottom right, d bottom, e bottom left,
# f top left, g middle).
SEGMENTS = {0x3F: 0, 0x06: 1, 0x5B: 2, 0x4F: 3, 0x66: 4, 0x6D: 5, 0x7D: 6, 0x07: 7, 0x7F: 8, 0x6F: 9}

_reference = None


def lit(r, g, b):
    """The red of the LED segments and of the quotient's digits."""
    return r > 150 and g < 80 and b < 80


def load_reference(probe):
    global _reference
    if _reference is None:
        tool = os.path.join(os.path.dirname(os.path.abspath(probe)), "e2e_reference")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        out = subprocess.run([tool], capture_output=True, text=True, check=True, env=env).stdout
        _reference = json.loads(out)
    return _reference


def use_independent_key(layout, probe):
    """The right answers of every question screen from the tests' own key,
    in place of the bank's that the layout probe reports; the positions of
    the controls stay the probe's."""
    for screen, row in load_reference(probe)["key"].items():
        layout[screen].update(row)


def expected_results(right, age):
    """The count and the quotient a run with `right` right answers and a
    typed age of `age` months must show: the mental age from the table over
    the capped age, division first, times 100, a half to the even
    neighbour (Python's round on the double, as the program's)."""
    mental = _reference["mentalAge"][right] if 1 <= right <= 90 else 0
    return right, round(mental / min(age, AGE_CAP_MONTHS) * 100)


def _pixels(path, x, y, w, h):
    raw = subprocess.run(["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "rgb:-"],
                         capture_output=True, timeout=30, check=True).stdout
    flat = [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]
    return [flat[row * w:(row + 1) * w] for row in range(h)]


def read_led(rows, digits, digit_height, italic):
    """The number a seven-segment display shows, laid out as LedDisplay
    draws it; None if a cell shows no digit."""
    h, w = len(rows), len(rows[0])
    cell_width = w / digits
    height = min(digit_height, h - 4)
    digit_width = min(height * 0.5, cell_width * 0.7)
    top = (h - height) / 2
    slant = 0.12 if italic else 0.0
    mid = height / 2
    # The middle of each segment in a digit box of the digit's size.
    middles = [(digit_width / 2, 0), (digit_width, mid / 2), (digit_width, mid * 1.5), (digit_width / 2, height),
               (0, mid * 1.5), (0, mid / 2), (digit_width / 2, mid)]
    text = ""
    for cell in range(digits):
        left = cell * cell_width + (cell_width - digit_width) / 2
        mask = 0
        for bit, (sx, sy) in enumerate(middles):
            # The slant leans the digit right: the top moves most.
            x = round(left + sx + slant * (height - sy))
            y = round(top + sy)
            around = [rows[j][i] for j in range(y - 1, y + 2) for i in range(x - 1, x + 2) if 0 <= j < h and 0 <= i < w]
            if sum(1 for p in around if lit(*p)) * 2 > len(around):
                mask |= 1 << bit
        if mask == 0 and not text:
            continue  # a dark leading cell
        if mask not in SEGMENTS:
            return None
        text += str(SEGMENTS[mask])
    return int(text) if text else 0


def _marks(rows):
    """The lit pixels of an image as a set of (x, y), and the runs of
    columns that hold any: one run per character."""
    marks = {(x, y) for y, row in enumerate(rows) for x, p in enumerate(row) if lit(*p)}
    columns = sorted({x for x, _ in marks})
    runs = []
    for x in columns:
        if runs and x == runs[-1][1] + 1:
            runs[-1][1] = x
        else:
            runs.append([x, x])
    return marks, runs


def _shape(marks, x0, x1):
    """The lit pixels between two columns, moved to their top-left corner."""
    part = [(x, y) for x, y in marks if x0 <= x <= x1]
    top = min(y for _, y in part)
    return {(x - x0, y - top) for x, y in part}


def _templates():
    """Each digit's lit pixels, once for every fraction of a pixel it was
    drawn at."""
    templates = []
    for digit, drawings in _reference["glyphs"].items():
        for rows in drawings:
            marks, runs = _marks([[tuple(p) for p in row] for row in rows])
            templates.append((digit, _shape(marks, runs[0][0], runs[-1][1])))
    return templates


def _overlap(a, b):
    return len(a & b) / len(a | b)


def read_digits(rows):
    """The digits printed in the quotient box, each the drawn digit it
    overlaps best; None if a character overlaps none well, or two digits
    about as well (a reading to doubt is no reading)."""
    marks, runs = _marks(rows)
    templates = _templates()
    text = ""
    for x0, x1 in runs:
        shape = _shape(marks, x0, x1)
        scores = {}
        for digit, template in templates:
            for dy in (-1, 0, 1):
                moved = {(x, y + dy) for x, y in template}
                scores[digit] = max(scores.get(digit, 0.0), _overlap(moved, shape))
        ranked = sorted(scores.items(), key=lambda item: item[1], reverse=True)
        (best, score), (_, runner_up) = ranked[0], ranked[1]
        if score < 0.8 or score - runner_up < 0.1:
            return None
        text += best
    return int(text) if text else None


def results_match(shot, controls, right, age):
    """Whether the results screen in the screenshot shows the count and the
    quotient of a run with `right` right answers and a typed age of `age`
    months, and a message saying what it shows if not."""
    led = _reference["led"]
    count = read_led(_pixels(shot, *controls["LedDisplay1"]), led["digits"], led["digitHeight"], led["italic"])
    quotient = read_digits(_pixels(shot, *controls["tezlo"]))
    want_count, want_quotient = expected_results(right, age)
    ok = count == want_count and quotient == want_quotient
    return ok, (f"the results show {count} right answers and a quotient of {quotient}; "
                f"the key and the table give {want_count} and {want_quotient}")
