#!/usr/bin/env python3
"""Writes the shipped template movies (Lottie JSON) and their parameter texts.

    python3 content/templates/generate.py

The generated files are committed beside this script; the build packs them
and does not run it. The marker value is read from the program's own header
so that movies, parameter texts and program always agree.
"""

import sys
sys.dont_write_bytecode = True

import json
import os
import random
import re

from lottie import (Movie, animated, ellipse, ellipse_mask, fill, gradient, group, heart, hex_rgb,
                    path, petal, rect, star, static, stroke, transform, wobble, WIDTH, HEIGHT)

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER_HEADER = os.path.join(HERE, "..", "..", "src", "core", "templates", "TemplateMarker.h")

PALETTES = {
    "blush": {"top": "#fbe9ec", "bottom": "#f2c6cf", "accent": "#d9778f", "frame": "#ffffff", "glow": "#fff6f8"},
    "sky": {"top": "#e4f1fb", "bottom": "#a9cfe9", "accent": "#4f8fc0", "frame": "#ffffff", "glow": "#ffffff"},
    "champagne": {"top": "#fbf3e4", "bottom": "#e7cfa3", "accent": "#c49a4a", "frame": "#fffdf7", "glow": "#fff8e8"},
    "lavender": {"top": "#f1ebfa", "bottom": "#c9b6e4", "accent": "#8a6bbf", "frame": "#ffffff", "glow": "#fbf8ff"},
    "sage": {"top": "#eef5ec", "bottom": "#bcd7b9", "accent": "#c9a85a", "frame": "#fffdf5", "glow": "#ffffff"},
    "peach": {"top": "#fff0e5", "bottom": "#f6c3a5", "accent": "#e0805a", "frame": "#ffffff", "glow": "#fff7f0"},
    "rose": {"top": "#f9e3e6", "bottom": "#d99aa8", "accent": "#b34d6a", "frame": "#fffafa", "glow": "#fff0f3"},
    "dusk": {"top": "#e9e4f4", "bottom": "#9fa9d6", "accent": "#d6b46a", "frame": "#fffdf6", "glow": "#fff9ea"},
}


def read_marker():
    text = open(MARKER_HEADER, encoding="utf-8").read()
    return re.search(r'kTemplateMarker\[\]\s*=\s*"([^"]*)"', text).group(1)


# ---- scene pieces -------------------------------------------------------------

def background(m, pal):
    """Soft vertical gradient, a light glow in the middle, a darker rim and a thin inset line."""
    top, bottom = hex_rgb(pal["top"]), hex_rgb(pal["bottom"])
    glow = hex_rgb(pal["glow"])
    m.shapes("background", [
        group([rect(WIDTH, HEIGHT), gradient([(0, top), (1, bottom)], (0, -540), (0, 540))]),
    ], transform(position=(960, 540)))
    # The glow and the darker rim are built from soft solid shapes rather than
    # radial gradients: they look the same at album size and render several
    # times faster, which matters since every album frame draws them.
    m.shapes("glow", [
        group([ellipse(w, h), fill(glow, opacity)])
        for w, h, opacity in ((1700, 1200, 14), (1380, 960, 16), (1060, 730, 18), (760, 520, 18))
    ], transform(position=(960, 500)))
    m.shapes("rim", [
        group([rect(WIDTH + width, HEIGHT + width, radius), stroke((0, 0, 0), width, opacity)])
        for width, radius, opacity in ((300, 160, 5), (200, 110, 6), (110, 60, 7))
    ], transform(position=(960, 540)))
    m.shapes("inset line", [
        group([rect(WIDTH - 70, HEIGHT - 70, 18), stroke(hex_rgb(pal["frame"]), 2.5, 70)]),
    ], transform(position=(960, 540)))


def handover(m, style, t_end, t_start=0, masks=None, name="hand-over picture"):
    """The previous template's last picture, full frame at frame 0, moving away."""
    c = (960, 540)
    s, e = t_start, t_end
    styles = {
        "zoomfade": dict(position=c, scale=[(s, 100), (e, 122)], opacity=[(s, 100), (e, 0)]),
        "fade": dict(position=c, opacity=[(s, 100), (e, 0)]),
        "left": dict(position=[(s, c), (e, (960 - WIDTH, 540))]),
        "right": dict(position=[(s, c), (e, (960 + WIDTH, 540))]),
        "down": dict(position=[(s, c), (e, (960, 540 + HEIGHT))]),
        "up": dict(position=[(s, c), (e, (960, 540 - HEIGHT))]),
        "shrink": dict(position=[(s, c), (e, (420, 260))], scale=[(s, 100), (e, 30)],
                       opacity=[(s, 100), (e - 8, 100), (e, 0)]),
        "spin": dict(position=c, scale=[(s, 100, "in"), (e, 0)], rotation=[(s, 0, "in"), (e, -35)]),
        "iris": dict(position=c, scale=[(s, 100), (e, 55)], opacity=[(s, 100), (e, 0)]),
    }
    params = styles[style]
    ks = transform(anchor=(960, 540), **params)
    return m.image(name, "pic0", WIDTH, HEIGHT, ks, masks=masks)


def card(m, asset, w, h, pal, position, scale, rotation=0, opacity=None, border=None, polaroid=False,
         round_mask=False, name="photo"):
    """A framed photo with a soft shadow, moved as one piece by a null layer."""
    opacity = opacity if opacity is not None else 100
    pivot = m.null(name + " pivot", transform(position=position, scale=scale, rotation=rotation))
    b = border if border is not None else round(min(w, h) * 0.035)
    frame_rgb = hex_rgb(pal["frame"])
    bottom_extra = round(h * 0.16) if polaroid else 0
    fw, fh = w + 2 * b, h + 2 * b + bottom_extra
    fy = bottom_extra / 2
    shadow_dx, shadow_dy = max(w, h) * 0.012, max(w, h) * 0.02
    items = []
    if round_mask:
        ring = min(w, h)
        items.append(group([ellipse(ring + 2 * b, ring + 2 * b), stroke(hex_rgb(pal["accent"]), 5, 100)]))
        items.append(group([ellipse(ring + 2 * b - 14, ring + 2 * b - 14), fill(frame_rgb)]))
        for n in range(5):
            grow = (n + 1) * b * 0.35
            items.append(group([ellipse(ring + 2 * b + grow, ring + 2 * b + grow), fill((0, 0, 0), 9)],
                               position=(shadow_dx, shadow_dy)))
    else:
        radius = max(4, b * 0.25)
        items.append(group([rect(fw - b * 0.55, fh - b * 0.55, radius, (0, fy)),
                            stroke(hex_rgb(pal["accent"]), max(2, b * 0.08), 55)]))
        items.append(group([rect(fw, fh, radius, (0, fy)), fill(frame_rgb)]))
        for n in range(5):
            grow = (n + 1) * b * 0.35
            items.append(group([rect(fw + grow, fh + grow, radius + grow, (0, fy)), fill((0, 0, 0), 8)],
                               position=(shadow_dx, shadow_dy)))
    m.shapes(name + " frame", items, transform(opacity=opacity), parent=pivot)
    masks = ellipse_mask(w, h) if round_mask else None
    m.image(name, asset, w, h, transform(anchor=(w / 2, h / 2), opacity=opacity), parent=pivot, masks=masks)
    return pivot


def fade_in(t0, t1, to=100):
    return [(0, 0), (t0, 0), (t1, to)]


def bokeh(m, pal, frames, count, seed, appear=(6, 40)):
    rnd = random.Random(seed)
    glow = hex_rgb(pal["glow"])
    for n in range(count):
        x, y = rnd.uniform(80, 1840), rnd.uniform(80, 1000)
        size = rnd.uniform(40, 170)
        drift = rnd.uniform(-90, -30)
        peak = rnd.uniform(25, 55)
        t0 = rnd.randint(appear[0], appear[1])
        m.shapes("light circle", [
            group([ellipse(size, size), gradient([(0, glow), (1, glow)], (0, 0), (size / 2, 0), radial=True,
                                                alphas=[(0, 1), (0.55, 0.7), (1, 0)])]),
        ], transform(position=[(0, (x, y)), (frames, (x + drift * 0.3, y + drift), "linear")],
                     opacity=[(0, 0), (t0, 0), (t0 + 25, peak), (frames, peak * 0.8)]))


def hearts(m, pal, frames, count, seed, region=(80, 1840, 650, 1060), appear=(20, 60), size=(26, 58)):
    rnd = random.Random(seed)
    colour = hex_rgb(pal["accent"])
    for n in range(count):
        x, y = rnd.uniform(region[0], region[1]), rnd.uniform(region[2], region[3])
        s = rnd.uniform(*size)
        rise = rnd.uniform(160, 320)
        t0 = rnd.randint(*appear)
        sway = rnd.uniform(10, 24)
        m.shapes("heart", [group([heart(s), fill(colour, 100)]),
                           group([heart(s * 1.25), fill((1, 1, 1), 35)])],
                 transform(position=[(0, (x, y)), (frames, (x + rnd.uniform(-40, 40), y - rise), "linear")],
                           rotation=wobble(0, frames, sway, rnd.randint(40, 70), rnd.uniform(0, 3)),
                           opacity=[(0, 0), (t0, 0), (t0 + 20, 75), (frames, 60)]))


def petals(m, pal, frames, count, seed, appear=(10, 70)):
    rnd = random.Random(seed)
    colours = [hex_rgb(pal["accent"]), hex_rgb(pal["bottom"]), hex_rgb("#ffffff")]
    for n in range(count):
        x = rnd.uniform(60, 1860)
        y0 = rnd.uniform(-120, 300)
        fall = rnd.uniform(350, 700)
        length = rnd.uniform(26, 48)
        colour = colours[n % len(colours)]
        t0 = rnd.randint(*appear)
        spin = rnd.uniform(-200, 200)
        m.shapes("petal", [group([petal(length),
                                  gradient([(0, colour), (1, (1, 1, 1))], (0, -length / 2), (0, length / 2))])],
                 transform(position=[(0, (x, y0)), (frames, (x + rnd.uniform(-160, 160), y0 + fall), "linear")],
                           rotation=[(0, rnd.uniform(0, 360)), (frames, spin, "linear")],
                           scale=[(0, 100), (frames, rnd.uniform(80, 120))],
                           opacity=[(0, 0), (t0, 0), (t0 + 15, 85), (frames, 80)]))


def stars(m, pal, frames, count, seed, appear=(12, 60), region=(60, 1860, 50, 1030)):
    rnd = random.Random(seed)
    colour = hex_rgb(pal["accent"])
    for n in range(count):
        x, y = rnd.uniform(region[0], region[1]), rnd.uniform(region[2], region[3])
        s = rnd.uniform(10, 24)
        t0 = rnd.randint(*appear)
        period = rnd.randint(30, 55)
        twinkle = [(0, 0), (t0, 0)]
        t, up = t0 + period // 2, True
        while t < frames:
            twinkle.append((t, 95 if up else 35))
            t += period // 2
            up = not up
        m.shapes("star", [group([star(4, s, s * 0.28), fill((1, 1, 1), 100)]),
                          group([ellipse(s * 1.6, s * 1.6), fill(colour, 35)])],
                 transform(position=(x, y), rotation=[(0, 0), (frames, rnd.choice([-45, 45]), "linear")],
                           opacity=twinkle))


def corner_flourish(m, pal, frames, appear=(20, 50)):
    """Two gentle arcs of small dots in opposite corners."""
    colour = hex_rgb(pal["accent"])
    for cx, cy, sign in ((150, 150, 1), (1770, 930, -1)):
        items = []
        for n in range(9):
            r = 10 - n * 0.8
            items.append(group([ellipse(r, r), fill(colour, 80)], position=(sign * n * 26, sign * (n * n) * 3.2)))
            items.append(group([ellipse(r, r), fill(colour, 80)], position=(sign * (n * n) * 3.2, sign * n * 26)))
        m.shapes("flourish", items, transform(position=(cx, cy), opacity=fade_in(*appear, 90)))


def slot_asset(m, k, w, h):
    m.image_asset("slot%d" % k, w, h, "", "picture_%d.rar" % k)


def new_movie(name, frames):
    m = Movie(name, frames)
    m.image_asset("pic0", WIDTH, HEIGHT, "../../pic/", "picture_0.rar")
    return m


# ---- the templates --------------------------------------------------------------
# A slot of size 0 takes the photo at its own shape; the movie's picture asset gives the box it is
# fitted into (1620 x 1080 for landscape, 720 x 1080 for portrait photos).

def t01_heng_zoom(T):
    m, pal = new_movie("t01_heng_zoom", T), PALETTES["blush"]
    background(m, pal)
    bokeh(m, pal, T, 9, 101)
    handover(m, "zoomfade", 36)
    slot_asset(m, 1, 1440, 1080)
    card(m, "slot1", 1440, 1080, pal, (960, 530), [(0, 66), (32, 73, "out"), (T, 78, "linear")],
         opacity=fade_in(4, 32))
    hearts(m, pal, T, 7, 11, region=(60, 1860, 880, 1080))
    return m


def t02_heng_pan(T):
    m, pal = new_movie("t02_heng_pan", T), PALETTES["sky"]
    background(m, pal)
    bokeh(m, pal, T, 8, 202)
    stars(m, pal, T, 10, 21)
    handover(m, "left", 40)
    slot_asset(m, 1, 1620, 1080)
    card(m, "slot1", 1620, 1080, pal, [(0, (960 + WIDTH, 540)), (40, (1040, 540), "inout"), (T, (880, 540), "linear")],
         [(0, 74), (40, 74), (T, 77, "linear")])
    return m


def t03_heng_slide(T):
    m, pal = new_movie("t03_heng_slide", T), PALETTES["champagne"]
    background(m, pal)
    bokeh(m, pal, T, 8, 303)
    corner_flourish(m, pal, T)
    handover(m, "shrink", 34)
    slot_asset(m, 1, 1440, 1080)
    card(m, "slot1", 1440, 1080, pal, [(0, (960, 1700)), (10, (960, 1700), "out"), (46, (960, 540))],
         [(0, 74), (T, 77, "linear")], rotation=[(0, -6), (10, -6, "out"), (46, 0)])
    petals(m, pal, T, 12, 31)
    return m


def t04_heng_rotate(T):
    m, pal = new_movie("t04_heng_rotate", T), PALETTES["lavender"]
    background(m, pal)
    bokeh(m, pal, T, 9, 404)
    stars(m, pal, T, 9, 41)
    handover(m, "spin", 34)
    slot_asset(m, 1, 1440, 1080)
    card(m, "slot1", 1440, 1080, pal, (960, 540),
         [(0, 4), (8, 4, "out"), (56, 74), (T, 76, "linear")],
         rotation=[(0, -120), (8, -120, "out"), (56, -3), (110, 1), (T, -1)],
         opacity=fade_in(6, 20))
    return m


def t05_heng_dissolve(T):
    m, pal = new_movie("t05_heng_dissolve", T), PALETTES["sage"]
    background(m, pal)
    bokeh(m, pal, T, 10, 505, appear=(20, 60))
    corner_flourish(m, pal, T, appear=(30, 70))
    slot_asset(m, 1, 1620, 1080)
    card(m, "slot1", 1620, 1080, pal, (960, 535), [(0, 72), (T, 69, "linear")])
    stars(m, pal, T, 8, 51, appear=(40, 80))
    handover(m, "fade", 70, t_start=8)
    return m


def t06_heng_polaroid(T):
    m, pal = new_movie("t06_heng_polaroid", T), PALETTES["peach"]
    background(m, pal)
    bokeh(m, pal, T, 8, 606)
    handover(m, "down", 40)
    slot_asset(m, 1, 720, 540)
    card(m, "slot1", 720, 540, pal, [(0, (900, -900)), (6, (900, -900), "out"), (44, (960, 500)), (T, (975, 510))],
         [(0, 128), (T, 132, "linear")], rotation=[(0, 14), (6, 14, "out"), (44, -4), (100, -2), (T, -3)],
         border=30, polaroid=True)
    hearts(m, pal, T, 8, 61)
    return m


def t07_shu_zoom(T):
    m, pal = new_movie("t07_shu_zoom", T), PALETTES["rose"]
    background(m, pal)
    bokeh(m, pal, T, 10, 707)
    handover(m, "zoomfade", 36)
    slot_asset(m, 1, 720, 1080)
    card(m, "slot1", 720, 1080, pal, (960, 530), [(0, 74), (30, 80, "out"), (T, 84, "linear")],
         opacity=fade_in(4, 30))
    petals(m, pal, T, 10, 71)
    return m


def t08_shu_slide(T):
    m, pal = new_movie("t08_shu_slide", T), PALETTES["blush"]
    background(m, pal)
    bokeh(m, pal, T, 8, 808)
    big = heart(520)
    m.shapes("heart outline", [group([big, stroke(hex_rgb(pal["accent"]), 5, 70)]),
                               group([heart(470), fill((1, 1, 1), 30)])],
             transform(position=(1390, 520), rotation=8, scale=[(0, 80), (40, 80), (80, 100, "out"), (T, 104)],
                       opacity=fade_in(40, 80, 100)))
    handover(m, "right", 42)
    slot_asset(m, 1, 600, 900)
    card(m, "slot1", 600, 900, pal, [(0, (760 - WIDTH, 540)), (42, (720, 540), "inout"), (T, (690, 540), "linear")],
         [(0, 96), (T, 99, "linear")], rotation=[(0, -3), (T, -2)])
    hearts(m, pal, T, 6, 81, region=(1150, 1800, 700, 1040), appear=(50, 90))
    return m


def t09_shu_rotate(T):
    m, pal = new_movie("t09_shu_rotate", T), PALETTES["dusk"]
    background(m, pal)
    bokeh(m, pal, T, 10, 909)
    stars(m, pal, T, 12, 91)
    handover(m, "spin", 34)
    slot_asset(m, 1, 720, 1080)
    card(m, "slot1", 720, 1080, pal, (960, 540),
         [(0, 5), (6, 5, "out"), (58, 82), (T, 84, "linear")],
         rotation=[(0, 150), (6, 150, "out"), (58, 4), (130, -1), (T, 2)],
         opacity=fade_in(4, 18))
    return m


def t10_shuheng_square(T):
    m, pal = new_movie("t10_shuheng_square", T), PALETTES["champagne"]
    background(m, pal)
    bokeh(m, pal, T, 10, 1010)
    corner_flourish(m, pal, T)
    handover(m, "iris", 40)
    slot_asset(m, 1, 1080, 1080)
    card(m, "slot1", 1080, 1080, pal, (960, 535), [(0, 66), (40, 80, "out"), (T, 83, "linear")],
         rotation=[(0, 6), (40, 0, "out"), (T, 0)], opacity=fade_in(2, 30))
    stars(m, pal, T, 8, 101, appear=(35, 70))
    return m


def t11_shuheng_round(T):
    m, pal = new_movie("t11_shuheng_round", T), PALETTES["rose"]
    background(m, pal)
    bokeh(m, pal, T, 10, 1111)
    # a ring of small hearts around the round photo
    colour = hex_rgb(pal["accent"])
    items = []
    import math
    for n in range(16):
        a = n * math.pi * 2 / 16
        items.append(group([heart(30), fill(colour, 90)], position=(math.cos(a) * 480, math.sin(a) * 480),
                           rotation=math.degrees(a) + 90))
    m.shapes("heart ring", items, transform(position=(960, 540), rotation=[(0, 0), (T, 40, "linear")],
                                            opacity=fade_in(40, 75, 100)))
    handover(m, "iris", 40)
    slot_asset(m, 1, 900, 900)
    card(m, "slot1", 900, 900, pal, (960, 540), [(0, 40), (42, 88, "out"), (T, 92, "linear")],
         opacity=fade_in(4, 30), round_mask=True, border=26)
    return m


def t12_heng2_pair(T):
    m, pal = new_movie("t12_heng2_pair", T), PALETTES["sky"]
    background(m, pal)
    bokeh(m, pal, T, 9, 1212)
    handover(m, "iris", 36)
    slot_asset(m, 1, 720, 540)
    slot_asset(m, 2, 720, 540)
    card(m, "slot1", 720, 540, pal, [(0, (-500, 520)), (8, (-500, 520), "out"), (52, (520, 500)), (T, (510, 505))],
         [(0, 108), (T, 112, "linear")], rotation=[(0, -12), (8, -12, "out"), (52, -3), (T, -4)], name="photo 1")
    card(m, "slot2", 720, 540, pal, [(0, (2420, 580)), (22, (2420, 580), "out"), (66, (1400, 600)), (T, (1410, 595))],
         [(0, 108), (T, 112, "linear")], rotation=[(0, 12), (22, 12, "out"), (66, 3), (T, 4)], name="photo 2")
    stars(m, pal, T, 8, 121, appear=(60, 90), region=(120, 1800, 60, 200))
    return m


def t13_heng2_stack(T):
    m, pal = new_movie("t13_heng2_stack", T), PALETTES["champagne"]
    background(m, pal)
    bokeh(m, pal, T, 8, 1313)
    corner_flourish(m, pal, T, appear=(50, 80))
    handover(m, "up", 40)
    slot_asset(m, 1, 1620, 1080)
    slot_asset(m, 2, 1620, 1080)
    card(m, "slot1", 1620, 1080, pal, [(0, (700, 420 + HEIGHT)), (40, (700, 410), "inout"), (T, (690, 400))],
         [(0, 52), (T, 54, "linear")], rotation=[(0, -5), (T, -6)], name="photo 1")
    card(m, "slot2", 1620, 1080, pal, [(0, (1240, 1650)), (45, (1240, 1650), "out"), (85, (1240, 670)), (T, (1250, 680))],
         [(0, 52), (T, 54, "linear")], rotation=[(0, 10), (45, 10, "out"), (85, 4), (T, 5)], name="photo 2")
    petals(m, pal, T, 8, 131, appear=(60, 100))
    return m


def t14_shu2_halves(T):
    m, pal = new_movie("t14_shu2_halves", T), PALETTES["lavender"]
    background(m, pal)
    bokeh(m, pal, T, 9, 1414)
    slot_asset(m, 1, 960, 1080)
    slot_asset(m, 2, 960, 1080)
    card(m, "slot1", 960, 1080, pal, (520, 540), [(0, 70), (T, 76, "linear")], rotation=-2, name="photo 1")
    card(m, "slot2", 960, 1080, pal, (1400, 540), [(0, 70), (T, 76, "linear")], rotation=2, name="photo 2")
    stars(m, pal, T, 8, 141, appear=(40, 80), region=(860, 1060, 80, 1000))
    # the hand-over picture opens like two doors
    left = [{"inv": False, "mode": "a", "pt": static({"v": [[0, 0], [960, 0], [960, 1080], [0, 1080]],
                                                        "i": [[0, 0]] * 4, "o": [[0, 0]] * 4, "c": True}),
             "o": static(100), "x": static(0), "nm": "left half"}]
    right = [{"inv": False, "mode": "a", "pt": static({"v": [[960, 0], [1920, 0], [1920, 1080], [960, 1080]],
                                                         "i": [[0, 0]] * 4, "o": [[0, 0]] * 4, "c": True}),
              "o": static(100), "x": static(0), "nm": "right half"}]
    m.image("hand-over left door", "pic0", WIDTH, HEIGHT,
            transform(anchor=(960, 540), position=[(0, (960, 540)), (6, (960, 540), "in"), (46, (0, 540))]),
            masks=left)
    m.image("hand-over right door", "pic0", WIDTH, HEIGHT,
            transform(anchor=(960, 540), position=[(0, (960, 540)), (6, (960, 540), "in"), (46, (1920, 540))]),
            masks=right)
    return m


def t15_shu2_tilt(T):
    m, pal = new_movie("t15_shu2_tilt", T), PALETTES["peach"]
    background(m, pal)
    bokeh(m, pal, T, 9, 1515)
    handover(m, "zoomfade", 34)
    slot_asset(m, 1, 720, 1080)
    slot_asset(m, 2, 720, 1080)
    card(m, "slot1", 720, 1080, pal, (700, 540), [(0, 30), (6, 30, "out"), (44, 68), (T, 70, "linear")],
         rotation=[(0, -25), (6, -25, "out"), (44, -6), (T, -7)], opacity=fade_in(6, 24), name="photo 1")
    card(m, "slot2", 720, 1080, pal, (1220, 550), [(0, 30), (36, 30, "out"), (74, 68), (T, 70, "linear")],
         rotation=[(0, 25), (36, 25, "out"), (74, 5), (T, 6)], opacity=fade_in(36, 54), name="photo 2")
    hearts(m, pal, T, 7, 151, appear=(60, 100))
    return m


def t16_heng3_collage(T):
    m, pal = new_movie("t16_heng3_collage", T), PALETTES["sage"]
    background(m, pal)
    bokeh(m, pal, T, 9, 1616)
    corner_flourish(m, pal, T, appear=(70, 100))
    handover(m, "zoomfade", 36)
    slot_asset(m, 1, 960, 720)
    slot_asset(m, 2, 720, 540)
    slot_asset(m, 3, 720, 540)
    card(m, "slot1", 960, 720, pal, [(0, (-600, 560)), (6, (-600, 560), "out"), (48, (690, 550)), (T, (700, 545))],
         [(0, 96), (T, 99, "linear")], rotation=[(0, -8), (6, -8, "out"), (48, -2), (T, -2)], name="photo 1")
    card(m, "slot2", 720, 540, pal, [(0, (1490, -400)), (40, (1490, -400), "out"), (80, (1455, 320)), (T, (1460, 318))],
         [(0, 70), (T, 72, "linear")], rotation=[(0, 10), (40, 10, "out"), (80, 3), (T, 3)], name="photo 2")
    card(m, "slot3", 720, 540, pal, [(0, (1490, 1500)), (70, (1490, 1500), "out"), (110, (1440, 770)), (T, (1445, 772))],
         [(0, 70), (T, 72, "linear")], rotation=[(0, -10), (70, -10, "out"), (110, -3), (T, -3)], name="photo 3")
    stars(m, pal, T, 8, 161, appear=(90, 120))
    return m


def closing_fade(T):
    m = new_movie("closing_fade", T)
    m.shapes("black", [group([rect(WIDTH, HEIGHT), fill((0, 0, 0))])], transform(position=(960, 540)))
    handover(m, "fade", 95, t_start=5)
    # the picture also drifts gently while it fades
    m.layers[-1]["ks"] = transform(anchor=(960, 540), position=(960, 540), scale=[(0, 100), (95, 108, "linear")],
                                   opacity=[(0, 100), (5, 100), (95, 0)])
    gold = hex_rgb("#d6b46a")
    m.shapes("heart", [group([heart(90), stroke(gold, 4, 100)])],
             transform(position=(960, 540), scale=[(0, 80), (110, 110, "linear")],
                       opacity=[(0, 0), (55, 0), (80, 70), (108, 0), (T, 0)]))
    return m


TEMPLATES = [
    # stem, frames, mblx, mbfl, slots (w, h, orientation), builder
    ("t01_heng_zoom", 150, "单张横照", "横照-缓慢推近", [(1440, 1080, "heng")], t01_heng_zoom),
    ("t02_heng_pan", 175, "单张横照", "横照-平移", [(0, 0, "heng")], t02_heng_pan),
    ("t03_heng_slide", 150, "单张横照", "横照-滑入", [(1440, 1080, "heng")], t03_heng_slide),
    ("t04_heng_rotate", 175, "单张横照", "横照-旋转进入", [(1440, 1080, "heng")], t04_heng_rotate),
    ("t05_heng_dissolve", 200, "单张横照", "横照-溶解", [(0, 0, "heng")], t05_heng_dissolve),
    ("t06_heng_polaroid", 150, "单张横照", "横照-相纸落下", [(720, 540, "heng")], t06_heng_polaroid),
    ("t07_shu_zoom", 150, "单张竖照", "竖照-缓慢推近", [(0, 0, "shu")], t07_shu_zoom),
    ("t08_shu_slide", 175, "单张竖照", "竖照-滑入", [(600, 900, "shu")], t08_shu_slide),
    ("t09_shu_rotate", 200, "单张竖照", "竖照-旋转进入", [(0, 0, "shu")], t09_shu_rotate),
    ("t10_shuheng_square", 150, "单张横竖皆可", "方形-推近", [(1080, 1080, "shuheng")], t10_shuheng_square),
    ("t11_shuheng_round", 175, "单张横竖皆可", "圆形-心环", [(900, 900, "shuheng")], t11_shuheng_round),
    ("t12_heng2_pair", 175, "双张横照", "横照-左右并排", [(720, 540, "heng"), (720, 540, "heng")], t12_heng2_pair),
    ("t13_heng2_stack", 200, "双张横照", "横照-交叠", [(0, 0, "heng"), (0, 0, "heng")], t13_heng2_stack),
    ("t14_shu2_halves", 175, "双张竖照", "竖照-开门", [(960, 1080, "shu"), (960, 1080, "shu")], t14_shu2_halves),
    ("t15_shu2_tilt", 200, "双张竖照", "竖照-斜放", [(0, 0, "shu"), (0, 0, "shu")], t15_shu2_tilt),
    ("t16_heng3_collage", 225, "三张横照", "横照-拼贴",
     [(960, 720, "heng"), (720, 540, "heng"), (720, 540, "heng")], t16_heng3_collage),
]

CLOSING = ("closing_fade", 125, closing_fade)


def bar_list(values):
    return "|" + "|".join(str(v) for v in values) + "|"


def parameter_text(stem, frames, mblx, mbfl, slots, marker):
    lines = [
        "[1]",
        "mblx=" + mblx,
        "mbfl=" + mbfl,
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


def write_movie(movie, marker):
    with open(os.path.join(HERE, movie.name + ".json"), "w", encoding="utf-8") as f:
        json.dump(movie.to_json(marker), f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")


def main():
    marker = read_marker()
    for stem, frames, mblx, mbfl, slots, build in TEMPLATES:
        movie = build(frames)
        assert movie.name == stem
        write_movie(movie, marker)
        with open(os.path.join(HERE, stem + ".ini"), "w", encoding="utf-8") as f:
            f.write(parameter_text(stem, frames, mblx, mbfl, slots, marker))
    stem, frames, build = CLOSING
    write_movie(build(frames), marker)


if __name__ == "__main__":
    main()
