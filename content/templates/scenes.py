"""Scene pieces shared by the shipped templates: the themes and their palettes,
backgrounds, the hand-over picture, framed photo cards, soft edges and the
decorations of each theme.

Every piece adds layers to a Movie (lottie.py), bottom first.
"""

import math
import random

from lottie import (animated, ellipse, ellipse_mask, fill, gradient, group, heart, hex_rgb, path, path_value,
                    petal, rect, shape_path, star, static, stroke, transform, wobble, WIDTH, HEIGHT)

# The theme of a template, as the parameter text names it ("mbzt").
THEMES = {
    "wedding": "婚礼",
    "travel": "旅行",
    "children": "儿童",
    "festival": "节日",
}

# top / bottom: background gradient; accent: decorations; frame: photo frames;
# glow: soft lights; ink: dark pieces (film, shadows of decorations).
PALETTES = {
    # wedding: soft pinks, champagne and ivory with gold
    "blush": {"theme": "wedding", "top": "#fbe9ec", "bottom": "#f2c6cf", "accent": "#d9778f", "frame": "#ffffff",
              "glow": "#fff6f8", "ink": "#6b3a48"},
    "rose": {"theme": "wedding", "top": "#f9e3e6", "bottom": "#d99aa8", "accent": "#b34d6a", "frame": "#fffafa",
             "glow": "#fff0f3", "ink": "#5c2235"},
    "champagne": {"theme": "wedding", "top": "#fbf3e4", "bottom": "#e7cfa3", "accent": "#c49a4a", "frame": "#fffdf7",
                  "glow": "#fff8e8", "ink": "#5a4526"},
    "ivory": {"theme": "wedding", "top": "#fdfaf3", "bottom": "#ecdfc8", "accent": "#c9a86a", "frame": "#fffefa",
              "glow": "#ffffff", "ink": "#4e4030"},
    # travel: sky, sea, sand and forest
    "sky": {"theme": "travel", "top": "#e4f1fb", "bottom": "#a9cfe9", "accent": "#4f8fc0", "frame": "#ffffff",
            "glow": "#ffffff", "ink": "#23425e"},
    "sea": {"theme": "travel", "top": "#e2f5f2", "bottom": "#8fcfc7", "accent": "#2f8f8a", "frame": "#fffef8",
            "glow": "#ffffff", "ink": "#1d4a47"},
    "sand": {"theme": "travel", "top": "#fbf1e1", "bottom": "#e8c99a", "accent": "#c0703a", "frame": "#fffaf0",
             "glow": "#fffaf0", "ink": "#4a3420"},
    "sage": {"theme": "travel", "top": "#eef5ec", "bottom": "#bcd7b9", "accent": "#c9a85a", "frame": "#fffdf5",
             "glow": "#ffffff", "ink": "#2f4a2f"},
    # children: bright and candy colours
    "sunny": {"theme": "children", "top": "#fff8d8", "bottom": "#ffd77f", "accent": "#ff7a59", "frame": "#ffffff",
              "glow": "#ffffff", "ink": "#5a3a10", "more": ["#4fb3ff", "#7ed957", "#ff6f91", "#b57cff"]},
    "mint": {"theme": "children", "top": "#e8fbf4", "bottom": "#a6e6cf", "accent": "#ff6f91", "frame": "#ffffff",
             "glow": "#ffffff", "ink": "#1f4d3f", "more": ["#ffc93c", "#4fb3ff", "#ff7a59", "#9b7bff"]},
    "candy": {"theme": "children", "top": "#fdebf5", "bottom": "#c9bdf6", "accent": "#4fb3ff", "frame": "#ffffff",
              "glow": "#ffffff", "ink": "#3d2c6b", "more": ["#ff6f91", "#ffc93c", "#7ed957", "#ff9f43"]},
    "lilac": {"theme": "children", "top": "#f1ebfa", "bottom": "#c9b6e4", "accent": "#ff9f43", "frame": "#ffffff",
              "glow": "#fbf8ff", "ink": "#3f2d63", "more": ["#4fb3ff", "#ff6f91", "#7ed957", "#ffc93c"]},
    # festival and new year: red and gold, and a night sky for fireworks
    "red": {"theme": "festival", "top": "#d8352f", "bottom": "#8c1616", "accent": "#f4c25a", "frame": "#fff4dc",
            "glow": "#ffd98a", "ink": "#5a0d0d"},
    "crimson": {"theme": "festival", "top": "#c22a3a", "bottom": "#6e1020", "accent": "#f0b94a", "frame": "#fbe7b8",
                "glow": "#ffcf70", "ink": "#460812"},
    "night": {"theme": "festival", "top": "#27366e", "bottom": "#0c1333", "accent": "#f2c14e", "frame": "#fff6e0",
              "glow": "#ffe3a3", "ink": "#070b1f", "more": ["#ff5a5a", "#f2c14e", "#7fd3ff", "#ff8fd1"]},
}


def rgb(pal, key):
    return hex_rgb(pal[key])


def fade_in(t0, t1, to=100):
    return [(0, 0), (t0, 0), (t1, to)]


# ---- backgrounds ------------------------------------------------------------------

def background(m, pal, span=None, rim=True):
    """Soft vertical gradient, a light glow in the middle, a darker rim and a thin inset line."""
    top, bottom, glow = rgb(pal, "top"), rgb(pal, "bottom"), rgb(pal, "glow")
    dark = pal["theme"] == "festival"
    m.shapes("background", [
        group([rect(WIDTH, HEIGHT), gradient([(0, top), (1, bottom)], (0, -540), (0, 540))]),
    ], transform(position=(960, 540)), span=span)
    # The glow and the darker rim are built from soft solid shapes rather than
    # radial gradients: they look the same at album size and render several
    # times faster, which matters since every album frame draws them.
    m.shapes("glow", [
        group([ellipse(w, h), fill(glow, opacity * (0.3 if dark else 1))])
        for w, h, opacity in ((1700, 1200, 14), (1380, 960, 16), (1060, 730, 18), (760, 520, 18))
    ], transform(position=(960, 500)), span=span)
    if rim:
        m.shapes("rim", [
            group([rect(WIDTH + width, HEIGHT + width, radius), stroke((0, 0, 0), width, opacity * (2 if dark else 1))])
            for width, radius, opacity in ((300, 160, 5), (200, 110, 6), (110, 60, 7))
        ], transform(position=(960, 540)), span=span)
    m.shapes("inset line", [
        group([rect(WIDTH - 70, HEIGHT - 70, 18), stroke(rgb(pal, "accent" if dark else "frame"), 2.5, 70)]),
    ], transform(position=(960, 540)), span=span)


def plain_background(m, pal, span=None):
    """One gradient and nothing else: for scenes that photos cover almost entirely."""
    m.shapes("background", [
        group([rect(WIDTH, HEIGHT), gradient([(0, rgb(pal, "top")), (1, rgb(pal, "bottom"))], (0, -540), (0, 540))]),
    ], transform(position=(960, 540)), span=span)


# ---- the hand-over picture -----------------------------------------------------------

HANDOVER_STYLES = ("zoomfade", "fade", "left", "right", "down", "up", "shrink", "spin", "iris")


def handover(m, style, t_end, t_start=0, masks=None, name="hand-over picture"):
    """The previous template's last picture, full frame at frame 0, moving away by t_end.
    It is drawn no longer than it shows."""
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
        "still": dict(position=c),
    }
    ks = transform(anchor=(960, 540), **styles[style])
    return m.image(name, "pic0", WIDTH, HEIGHT, ks, masks=masks, span=(0, t_end + 1))


# ---- framed photos -------------------------------------------------------------------

def card(m, asset, pal, position, scale, rotation=0, opacity=None, border=None, polaroid=False,
         round_mask=False, tape=False, name="photo", parent=None):
    """A framed photo with a soft shadow, moved as one piece by a null layer.
    The frame follows the asset's box, so a photo of another shape never shows empty bands."""
    w, h = m.asset_box(asset)
    opacity = opacity if opacity is not None else 100
    pivot = m.null(name + " pivot", transform(position=position, scale=scale, rotation=rotation), parent=parent)
    b = border if border is not None else round(min(w, h) * 0.035)
    frame_rgb = rgb(pal, "frame")
    bottom_extra = round(h * 0.16) if polaroid else 0
    fw, fh = w + 2 * b, h + 2 * b + bottom_extra
    fy = bottom_extra / 2
    shadow_dx, shadow_dy = max(w, h) * 0.012, max(w, h) * 0.02
    items = []
    if round_mask:
        ring = min(w, h)
        items.append(group([ellipse(ring + 2 * b, ring + 2 * b), stroke(rgb(pal, "accent"), 5, 100)]))
        items.append(group([ellipse(ring + 2 * b - 14, ring + 2 * b - 14), fill(frame_rgb)]))
        for n in range(5):
            grow = (n + 1) * b * 0.35
            items.append(group([ellipse(ring + 2 * b + grow, ring + 2 * b + grow), fill((0, 0, 0), 9)],
                               position=(shadow_dx, shadow_dy)))
    else:
        radius = max(4, b * 0.25)
        items.append(group([rect(fw - b * 0.55, fh - b * 0.55, radius, (0, fy)),
                            stroke(rgb(pal, "accent"), max(2, b * 0.08), 55)]))
        items.append(group([rect(fw, fh, radius, (0, fy)), fill(frame_rgb)]))
        for n in range(5):
            grow = (n + 1) * b * 0.35
            items.append(group([rect(fw + grow, fh + grow, radius + grow, (0, fy)), fill((0, 0, 0), 8)],
                               position=(shadow_dx, shadow_dy)))
    m.shapes(name + " frame", items, transform(opacity=opacity), parent=pivot, slot=None if round_mask else asset)
    masks = ellipse_mask(w, h) if round_mask else None
    m.image(name, asset, w, h, transform(anchor=(w / 2, h / 2), opacity=opacity), parent=pivot, masks=masks)
    if tape:
        m.shapes(name + " tape", tape_pieces(pal, w, h), transform(opacity=opacity), parent=pivot, slot=asset)
    return pivot


def tape_pieces(pal, w, h):
    """Two strips of paper tape over the top corners of a photo (corner groups: they move with the corners)."""
    colour = rgb(pal, "accent")
    pieces = []
    for sign in (-1, 1):
        pieces.append(group([rect(max(w, h) * 0.16, max(w, h) * 0.045, 3), fill(colour, 60)],
                            position=(sign * (w / 2 - max(w, h) * 0.03), -h / 2 + max(w, h) * 0.01),
                            rotation=sign * 38, name="corner"))
    return pieces


def soft_edge(shape, colour, width, steps=6, opacity=24):
    """Strokes of `colour` over the edge of `shape` (a path shape item), widest first: the photo below
    fades into the colour over about width / 2 pixels, as if its edge were feathered."""
    items = []
    for n in range(steps, 0, -1):
        items.append(group([dict(shape), stroke(colour, width * n / steps, opacity)]))
    return items


# ---- decorations: wedding -----------------------------------------------------------

def bokeh(m, pal, frames, count, seed, appear=(6, 40)):
    rnd = random.Random(seed)
    glow = rgb(pal, "glow")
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
    colour = rgb(pal, "accent")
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
    colours = [rgb(pal, "accent"), rgb(pal, "bottom"), hex_rgb("#ffffff")]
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


def corner_flourish(m, pal, frames, appear=(20, 50), colour_key="accent"):
    """Two gentle arcs of small dots in opposite corners."""
    colour = rgb(pal, colour_key)
    for cx, cy, sign in ((150, 150, 1), (1770, 930, -1)):
        items = []
        for n in range(9):
            r = 10 - n * 0.8
            items.append(group([ellipse(r, r), fill(colour, 80)], position=(sign * n * 26, sign * (n * n) * 3.2)))
            items.append(group([ellipse(r, r), fill(colour, 80)], position=(sign * (n * n) * 3.2, sign * n * 26)))
        m.shapes("flourish", items, transform(position=(cx, cy), opacity=fade_in(*appear, 90)))


def rings(m, pal, position, appear, size=110):
    """Two linked wedding rings with a glint."""
    gold = rgb(pal, "accent")
    items = [group([ellipse(size, size), stroke(gold, size * 0.09, 100)], position=(-size * 0.28, 0)),
             group([ellipse(size, size), stroke(gold, size * 0.09, 100)], position=(size * 0.28, 0)),
             group([star(4, size * 0.16, size * 0.04), fill((1, 1, 1), 100)], position=(size * 0.5, -size * 0.42))]
    m.shapes("rings", items, transform(position=position, scale=[(0, 60), (appear, 60), (appear + 25, 100, "out")],
                                       opacity=fade_in(appear, appear + 20, 95)))


def stars(m, pal, frames, count, seed, appear=(12, 60), region=(60, 1860, 50, 1030), colour_key="accent"):
    rnd = random.Random(seed)
    colour = rgb(pal, colour_key)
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


# ---- decorations: travel --------------------------------------------------------------

def cloud_items(size, colour, opacity):
    s = size
    return [group([ellipse(s * w, s * h), fill(colour, opacity)], position=(s * x, s * y))
            for x, y, w, h in ((0, 0, 1.0, 0.62), (-0.42, 0.1, 0.62, 0.42), (0.45, 0.12, 0.7, 0.44),
                               (0.1, -0.22, 0.62, 0.5))]


def clouds(m, pal, frames, count, seed, band=(70, 380), appear=(0, 30)):
    """Soft white clouds drifting slowly sideways."""
    rnd = random.Random(seed)
    for n in range(count):
        x, y = rnd.uniform(100, 1820), rnd.uniform(*band)
        size = rnd.uniform(120, 230)
        drift = rnd.uniform(60, 160) * rnd.choice([-1, 1])
        t0 = rnd.randint(*appear)
        m.shapes("cloud", cloud_items(size, (1, 1, 1), 80),
                 transform(position=[(0, (x, y)), (frames, (x + drift, y), "linear")],
                           opacity=[(0, 0), (t0, 0), (t0 + 25, 85), (frames, 85)]))


def paper_plane(m, pal, frames, start, end, appear, bend=-180):
    """A paper plane flying along a gentle arc, leaving a dashed trail."""
    ink = rgb(pal, "accent")
    sx, sy = start
    ex, ey = end
    mx, my = (sx + ex) / 2, (sy + ey) / 2 + bend
    trail = path([[sx, sy], [ex, ey]], [[0, 0], [(mx - ex) * 0.9, (my - ey) * 0.9]],
                 [[(mx - sx) * 0.9, (my - sy) * 0.9], [0, 0]], closed=False)
    dash = {"ty": "st", "c": static([ink[0], ink[1], ink[2], 1]), "o": static(70), "w": static(4),
            "lc": 2, "lj": 2, "ml": 4,
            "d": [{"n": "d", "nm": "dash", "v": static(14)}, {"n": "g", "nm": "gap", "v": static(16)},
                  {"n": "o", "nm": "offset", "v": static(0)}]}
    trim = {"ty": "tm", "s": static(0), "e": animated([(0, 0), (appear, 0), (appear + 70, 100, "out")]),
            "o": static(0), "m": 1}
    m.shapes("plane trail", [group([trail, trim, dash])], transform(), span=(appear, frames))
    body = [group([path([[-34, -14], [40, 0], [-34, 16], [-18, 1]], [[0, 0]] * 4, [[0, 0]] * 4),
                   fill((1, 1, 1), 100), stroke(ink, 3, 100)]),
            group([path([[-18, 1], [40, 0], [-26, 8]], [[0, 0]] * 3, [[0, 0]] * 3), fill(ink, 45)])]
    angle = math.degrees(math.atan2(ey - sy, ex - sx))
    m.shapes("paper plane", body,
             transform(position=[(0, start), (appear, start, "out"), (appear + 70, end)],
                       rotation=[(0, angle - 25), (appear, angle - 25, "out"), (appear + 70, angle + 20)],
                       opacity=[(0, 0), (appear, 0), (appear + 8, 100)], scale=110), span=(appear, frames))


def compass(m, pal, position, appear, size=150):
    ink, accent = rgb(pal, "ink"), rgb(pal, "accent")
    items = [group([ellipse(size, size), stroke(ink, 3, 70)]),
             group([ellipse(size * 0.84, size * 0.84), stroke(ink, 1.5, 50)]),
             group([star(4, size * 0.46, size * 0.09), fill(accent, 90)]),
             group([star(4, size * 0.3, size * 0.07), fill(ink, 60)], rotation=45),
             group([ellipse(10, 10), fill((1, 1, 1), 100)])]
    m.shapes("compass", items, transform(position=position, rotation=[(0, -40), (appear, -40, "out"), (appear + 50, 0)],
                                         opacity=fade_in(appear, appear + 25, 90)))


def map_lines(m, pal, opacity=16):
    """A faint grid of map lines and a dotted route over the background."""
    ink = rgb(pal, "ink")
    items = []
    for x in range(160, 1920, 240):
        items.append(group([path([[x, 0], [x + 60, 1080]], [[0, 0]] * 2, [[0, 0]] * 2, closed=False),
                            stroke(ink, 2, opacity)]))
    for y in range(130, 1080, 200):
        items.append(group([path([[0, y], [1920, y - 40]], [[0, 0]] * 2, [[0, 0]] * 2, closed=False),
                            stroke(ink, 2, opacity)]))
    m.shapes("map lines", items, transform())


# ---- decorations: children -------------------------------------------------------------

def palette_colours(pal):
    return [rgb(pal, "accent")] + [hex_rgb(c) for c in pal.get("more", [])]


def balloons(m, pal, frames, count, seed, region=(100, 1820), appear=(10, 60)):
    """Balloons on strings rising from below."""
    rnd = random.Random(seed)
    colours = palette_colours(pal)
    for n in range(count):
        x = rnd.uniform(*region)
        y0 = rnd.uniform(1150, 1350)
        rise = rnd.uniform(700, 1100)
        size = rnd.uniform(70, 110)
        colour = colours[n % len(colours)]
        t0 = rnd.randint(*appear)
        string = path([[0, size * 0.55], [0, size * 1.9]], [[0, 0], [size * 0.2, -size * 0.4]],
                      [[-size * 0.2, size * 0.4], [0, 0]], closed=False)
        items = [group([ellipse(size * 0.82, size), fill(colour, 95)]),
                 group([ellipse(size * 0.2, size * 0.3), fill((1, 1, 1), 55)], position=(-size * 0.18, -size * 0.2)),
                 group([path([[-7, size * 0.48], [7, size * 0.48], [0, size * 0.58]], [[0, 0]] * 3, [[0, 0]] * 3),
                        fill(colour, 95)]),
                 group([string, stroke(rgb(pal, "ink"), 2, 45)])]
        m.shapes("balloon", items,
                 transform(position=[(0, (x, y0)), (t0, (x, y0)), (frames, (x + rnd.uniform(-60, 60), y0 - rise), "linear")],
                           rotation=wobble(0, frames, rnd.uniform(4, 9), rnd.randint(50, 80), rnd.uniform(0, 3))),
                 span=(t0, frames))


def bubbles(m, pal, frames, count, seed, appear=(10, 70)):
    rnd = random.Random(seed)
    for n in range(count):
        x, y = rnd.uniform(80, 1840), rnd.uniform(300, 1100)
        size = rnd.uniform(36, 96)
        t0 = rnd.randint(*appear)
        items = [group([ellipse(size, size), stroke((1, 1, 1), 3, 80)]),
                 group([ellipse(size, size), fill((1, 1, 1), 14)]),
                 group([ellipse(size * 0.22, size * 0.16), fill((1, 1, 1), 85)], position=(-size * 0.2, -size * 0.22))]
        m.shapes("bubble", items,
                 transform(position=[(0, (x, y)), (frames, (x + rnd.uniform(-50, 50), y - rnd.uniform(200, 420)), "linear")],
                           scale=[(0, 40), (t0, 40), (t0 + 20, 100, "out")],
                           opacity=[(0, 0), (t0, 0), (t0 + 10, 90)]), span=(t0, frames))


def confetti(m, pal, frames, count, seed, appear=(20, 60)):
    rnd = random.Random(seed)
    colours = palette_colours(pal)
    items_by_layer = 6
    for layer in range((count + items_by_layer - 1) // items_by_layer):
        t0 = rnd.randint(*appear)
        items = []
        for n in range(items_by_layer):
            colour = colours[rnd.randrange(len(colours))]
            w, h = rnd.uniform(10, 20), rnd.uniform(20, 34)
            items.append(group([rect(w, h, 2), fill(colour, 95)],
                               position=(rnd.uniform(-900, 900), rnd.uniform(-300, 200)), rotation=rnd.uniform(0, 180)))
        x = 960 + rnd.uniform(-40, 40)
        m.shapes("confetti", items,
                 transform(position=[(0, (x, 150)), (t0, (x, 150)), (frames, (x + rnd.uniform(-80, 80), 150 + rnd.uniform(650, 900)), "linear")],
                           rotation=[(0, 0), (frames, rnd.uniform(-12, 12), "linear")],
                           opacity=[(0, 0), (t0, 0), (t0 + 10, 100)]), span=(t0, frames))


def rainbow(m, pal, position, radius, appear):
    colours = palette_colours(pal)
    items = []
    for n, colour in enumerate(colours):
        r = radius - n * 26
        arc = path([[-r, 0], [0, -r], [r, 0]], [[0, 0], [-r * 0.5523, 0], [0, -r * 0.5523]],
                   [[0, -r * 0.5523], [r * 0.5523, 0], [0, 0]], closed=False)
        items.append(group([arc, stroke(colour, 24, 85),
                            {"ty": "tm", "s": static(0), "e": animated([(0, 0), (appear, 0), (appear + 40 + n * 4, 100, "out")]),
                             "o": static(0), "m": 1}]))
    m.shapes("rainbow", items, transform(position=position))


# ---- decorations: festival and new year ---------------------------------------------

def lantern_items(pal, size):
    red, gold = hex_rgb("#e0322a"), rgb(pal, "accent")
    s = size
    items = [group([rect(s * 0.5, s * 0.12, 3), fill(gold, 100)], position=(0, -s * 0.5)),
             group([rect(s * 0.5, s * 0.12, 3), fill(gold, 100)], position=(0, s * 0.5)),
             group([ellipse(s * 1.1, s), fill(red, 100)]),
             group([ellipse(s * 0.7, s), stroke(gold, 2.5, 80)]),
             group([ellipse(s * 0.25, s), stroke(gold, 2.5, 80)]),
             group([ellipse(s * 0.45, s * 0.4), fill(hex_rgb("#ffd37a"), 40)], position=(-s * 0.12, -s * 0.1)),
             group([rect(4, s * 0.5), fill(gold, 100)], position=(0, s * 0.8)),
             group([path([[-s * 0.08, s * 0.7], [s * 0.08, s * 0.7], [s * 0.12, s * 1.15], [-s * 0.12, s * 1.15]],
                         [[0, 0]] * 4, [[0, 0]] * 4), fill(hex_rgb("#e0322a"), 100)]),
             group([path([[0, -s * 0.56], [0, -s * 2.2]], [[0, 0]] * 2, [[0, 0]] * 2, closed=False), stroke(gold, 3, 90)])]
    return items


def lanterns(m, pal, frames, positions, appear=(0, 30), size=120):
    """Red lanterns hanging from the top edge, swinging gently."""
    for n, (x, y) in enumerate(positions):
        t0 = appear[0] + (appear[1] - appear[0]) * n // max(1, len(positions) - 1)
        high = (x, y - 3.4 * size - 40)
        m.shapes("lantern", lantern_items(pal, size),
                 transform(anchor=(0, -size * 2.2), position=[(0, high), (t0, high, "out"), (t0 + 30, (x, y))],
                           rotation=wobble(t0, frames, 5, 70 + 10 * n, n * 1.3)), span=(t0, frames))


def firework(m, pal, frames, centre, t0, size=260, colour=None, rays=14):
    """A burst of sparks flying out from a centre and fading."""
    colour = colour or rgb(pal, "accent")
    items = []
    for n in range(rays):
        a = n * 2 * math.pi / rays
        x, y = math.cos(a), math.sin(a)
        items.append(group([ellipse(10, 10), fill(colour, 100)], position=(x * size / 2, y * size / 2)))
        items.append(group([ellipse(6, 6), fill((1, 1, 1), 90)], position=(x * size / 3, y * size / 3)))
    life = 45
    m.shapes("firework", items,
             transform(position=centre, scale=[(0, 5), (t0, 5, "out"), (t0 + life, 100)],
                       opacity=[(0, 0), (t0, 0), (t0 + 4, 100), (t0 + life * 0.6, 90), (t0 + life, 0)]),
             span=(t0, min(frames, t0 + life + 1)))


def fireworks(m, pal, frames, seed, count, region=(150, 1770, 110, 520), start=20, gap=(18, 40)):
    rnd = random.Random(seed)
    colours = palette_colours(pal) + [rgb(pal, "glow")]
    t = start
    for n in range(count):
        if t + 46 > frames:
            t = start + rnd.randint(0, 40)
        firework(m, pal, frames, (rnd.uniform(region[0], region[1]), rnd.uniform(region[2], region[3])), t,
                 size=rnd.uniform(180, 320), colour=colours[n % len(colours)])
        t += rnd.randint(*gap)


def blossom_items(pal, size):
    pink, gold = hex_rgb("#ffd1dc"), rgb(pal, "accent")
    items = []
    for n in range(5):
        a = n * 72
        items.append(group([ellipse(size * 0.46, size * 0.5), fill(pink, 95)],
                           position=(math.cos(math.radians(a - 90)) * size * 0.28,
                                     math.sin(math.radians(a - 90)) * size * 0.28)))
    items.insert(0, group([ellipse(size * 0.22, size * 0.22), fill(gold, 100)]))
    return items


def blossom_branch(m, pal, frames, corner, appear):
    """A plum branch with blossoms in a corner (corner: 'tl', 'tr', 'bl' or 'br')."""
    ink = hex_rgb("#5b2a1e")
    sx = 1 if corner[1] == "l" else -1
    sy = 1 if corner[0] == "t" else -1
    x0, y0 = (0 if sx > 0 else 1920), (0 if sy > 0 else 1080)
    branch = path([[x0, y0 + sy * 60], [x0 + sx * 260, y0 + sy * 150], [x0 + sx * 430, y0 + sy * 120]],
                  [[0, 0], [-sx * 90, -sy * 30], [-sx * 70, sy * 20]], [[sx * 90, sy * 30], [sx * 70, -sy * 20], [0, 0]],
                  closed=False)
    trim = {"ty": "tm", "s": static(0), "e": animated([(0, 0), (appear, 0), (appear + 30, 100, "out")]),
            "o": static(0), "m": 1}
    m.shapes("plum branch", [group([branch, trim, stroke(ink, 9, 100)])], transform())
    for n, (bx, by, s) in enumerate(((150, 110, 60), (270, 150, 70), (400, 118, 56), (330, 80, 44))):
        t = appear + 12 + n * 6
        m.shapes("plum blossom", blossom_items(pal, s),
                 transform(position=(x0 + sx * bx, y0 + sy * by), scale=[(0, 0), (t, 0, "out"), (t + 18, 100)],
                           rotation=[(0, 0), (frames, 30, "linear")]))


def gold_sparkles(m, pal, frames, count, seed, appear=(12, 60), region=(60, 1860, 50, 1030)):
    stars(m, pal, frames, count, seed, appear=appear, region=region, colour_key="accent")


def paper_cut_corners(m, pal, appear, inset=70):
    """Gold paper-cut corner pieces: a quarter circle of rings and dots in each corner."""
    gold = rgb(pal, "accent")
    for cx, cy, sx, sy in ((inset, inset, 1, 1), (1920 - inset, inset, -1, 1), (inset, 1080 - inset, 1, -1),
                           (1920 - inset, 1080 - inset, -1, -1)):
        items = []
        for r in (70, 110):
            arc = path([[sx * r, 0], [0, sy * r]], [[0, 0], [sx * r * 0.5523, 0]], [[0, sy * r * 0.5523], [0, 0]],
                       closed=False)
            items.append(group([arc, stroke(gold, 4, 90)]))
        for n in range(5):
            a = math.radians(n * 22.5)
            items.append(group([ellipse(9, 9), fill(gold, 95)], position=(sx * math.cos(a) * 140, sy * math.sin(a) * 140)))
        items.append(group([path([[0, 0], [sx * 40, 0], [0, sy * 40]], [[0, 0]] * 3, [[0, 0]] * 3), fill(gold, 95)]))
        m.shapes("paper-cut corner", items, transform(position=(cx, cy), scale=[(0, 50), (appear, 50, "out"), (appear + 25, 100)],
                                                       opacity=fade_in(appear, appear + 20, 100)))
