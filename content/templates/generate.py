#!/usr/bin/env python3
"""Writes the shipped template movies (Lottie JSON) and their parameter texts.

    python3 content/templates/generate.py           write them
    python3 content/templates/generate.py --check   only compare; exit 1 when a file differs

The generated files are committed beside this script; the build packs them
and does not run it (a test runs --check). The marker value is read from the
program's own header so that movies, parameter texts and program always agree.
The templates themselves are in catalogue.py, built from the pieces of
scenes.py and motions.py with the helpers of lottie.py.
"""

import sys
sys.dont_write_bytecode = True

import json
import os
import re

from catalogue import CLOSING, TEMPLATES
from scenes import THEMES

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER_HEADER = os.path.join(HERE, "..", "..", "src", "core", "render", "TemplateMarker.h")


def read_marker():
    text = open(MARKER_HEADER, encoding="utf-8").read()
    return re.search(r'kTemplateMarker\[\]\s*=\s*"([^"]*)"', text).group(1)


def bar_list(values):
    return "|" + "|".join(str(v) for v in values) + "|"


def parameter_text(frames, mblx, kind, theme, slots, marker):
    lines = [
        "[1]",
        "mblx=" + mblx,
        "mbfl=" + THEMES[theme] + "-" + kind,
        "mbzt=" + THEMES[theme],
        "xpsl=%d" % len(slots),
        "xpkd=" + bar_list(s[0] for s in slots),
        "xpgd=" + bar_list(s[1] for s in slots),
        "szhz=" + bar_list(s[2] for s in slots),
        "xpjpgmc=" + bar_list("picture_%d" % (k + 1) for k in range(len(slots))),
        "mbdx=%d" % frames,
        "",
        "[l_x_w_j_s_y]",
        "l_x_w_j_s_y=" + marker,
        "",
    ]
    return "\n".join(lines)


def movie_text(movie, marker, theme=None):
    data = movie.to_json(marker)
    if theme:
        data["meta"] = {"g": "content/templates/generate.py", "k": theme}
    return json.dumps(data, ensure_ascii=False, separators=(",", ":")) + "\n"


def outputs(marker):
    """(file name, text) of every generated file, in order."""
    files = []
    for stem, frames, mblx, kind, slots, build in TEMPLATES:
        movie = build(frames)
        assert movie.name == stem and movie.frames == frames, stem
        files.append((stem + ".json", movie_text(movie, marker, movie.theme)))
        files.append((stem + ".ini", parameter_text(frames, mblx, kind, movie.theme, slots, marker)))
    stem, frames, build = CLOSING
    files.append((stem + ".json", movie_text(build(frames), marker)))
    return files


def main():
    check = "--check" in sys.argv[1:]
    generated = outputs(read_marker())
    names = {name for name, _ in generated}
    stale = []
    for name, text in generated:
        target = os.path.join(HERE, name)
        current = open(target, encoding="utf-8").read() if os.path.exists(target) else None
        if current == text:
            continue
        stale.append(name)
        if not check:
            with open(target, "w", encoding="utf-8") as f:
                f.write(text)
    # Movies and parameter texts that no template makes any more.
    leftovers = sorted(f for f in os.listdir(HERE) if f.endswith((".json", ".ini")) and f not in names)
    if check:
        for name in stale:
            print("out of date: " + name)
        for name in leftovers:
            print("not made by the generator: " + name)
        return 1 if stale or leftovers else 0
    for name in leftovers:
        os.remove(os.path.join(HERE, name))
    print("%d files written, %d unchanged, %d removed" % (len(stale), len(generated) - len(stale), len(leftovers)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
