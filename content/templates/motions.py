"""The kinds of motion of the shipped templates beyond framed cards (scenes.card):
full-frame photos with slow pan and zoom, split screens and grids, film strips,
a page turn, an unfolding card, masked photos with a soft edge, and photos
arriving by parts (tiles, blinds).

Photos shown this way fill their shape: their picture assets are "cover"
assets, cut to the box by the player whatever the import made of the photo.
"""

import math

from lottie import (animated, ellipse, ellipse_path, fill, gradient, group, heart, heart_value, hex_rgb, mask, path,
                    path_value, rect, rect_path, shape_path, static, stroke, transform, WIDTH, HEIGHT)
from scenes import rgb, soft_edge


def cover_asset(m, k, w, h):
    m.image_asset("slot%d" % k, w, h, "", "picture_%d.rar" % k, fit="cover")


def frame_asset(m, k, w, h):
    m.image_asset("slot%d" % k, w, h, "", "picture_%d.rar" % k, fit="frame")


# ---- full-frame photos ----------------------------------------------------------------

def fullframe_photo(m, asset, scale, position, opacity=100, masks=None, span=None, name="full-frame photo",
                    parent=None):
    """A photo filling the frame, anchored at its centre. Keep scale >= 100 and the position within
    the photo's overhang (1920 x (scale - 100) / 200 across) so that it always covers the frame."""
    w, h = m.asset_box(asset)
    return m.image(name, asset, w, h, transform(anchor=(w / 2, h / 2), position=position, scale=scale,
                                                opacity=opacity),
                   masks=masks, span=span, parent=parent)


def vignette(m, strength=1.0, span=None):
    """Darker edges over a full-frame photo, from wide soft strokes."""
    m.shapes("vignette", [
        group([rect(WIDTH + width, HEIGHT + width, radius), stroke((0, 0, 0), width, opacity * strength)])
        for width, radius, opacity in ((420, 220, 8), (260, 140, 9), (130, 70, 10))
    ], transform(position=(960, 540)), span=span)


def inset_frame(m, colour, t0, inset=46, width=3, opacity=80, span=None):
    """A thin line drawn round the frame, near its edge."""
    line = rect(WIDTH - 2 * inset, HEIGHT - 2 * inset, 10)
    trim = {"ty": "tm", "s": static(0), "e": animated([(0, 0), (t0, 0), (t0 + 40, 100, "out")]), "o": static(0), "m": 1}
    m.shapes("inset frame", [group([line, trim, stroke(colour, width, opacity)])], transform(position=(960, 540)),
             span=span)


def iris_mask(cx, cy, t0, t1, start=0.0):
    """A circle growing from (cx, cy) until it uncovers the whole frame."""
    far = max(math.hypot(cx - x, cy - y) for x in (0, WIDTH) for y in (0, HEIGHT)) + 20
    r0 = max(1.0, far * start)
    return [mask([(0, ellipse_path(cx, cy, r0, r0)), (t0, ellipse_path(cx, cy, r0, r0), "in"),
                  (t1, ellipse_path(cx, cy, far, far))], "iris")]


def wipe_mask(w, h, t0, t1, direction="right", soft=0):
    """A straight wipe uncovering a w x h picture from one side."""
    if direction == "right":
        closed, opened = rect_path(0, 0, 1, h), rect_path(0, 0, w, h)
    elif direction == "left":
        closed, opened = rect_path(w - 1, 0, w, h), rect_path(0, 0, w, h)
    elif direction == "down":
        closed, opened = rect_path(0, 0, w, 1), rect_path(0, 0, w, h)
    else:
        closed, opened = rect_path(0, h - 1, w, h), rect_path(0, 0, w, h)
    return [mask([(0, closed), (t0, closed), (t1, opened)], "wipe")]


# ---- cells: grids, split screens -----------------------------------------------------

ENTRIES = ("left", "right", "top", "bottom", "grow", "flip", "fade")


def cell(m, asset, centre, t0, t1, entry="left", parent=None, masks=None, name="cell", drift=None, span=None):
    """A photo cell (a cover asset) placed by its centre, arriving between t0 and t1.
    drift: (dx, dy, extra scale) of a slow move after its arrival."""
    w, h = m.asset_box(asset)
    cx, cy = centre
    far = {"left": (cx - WIDTH, cy), "right": (cx + WIDTH, cy), "top": (cx, cy - HEIGHT), "bottom": (cx, cy + HEIGHT)}
    T = m.frames
    dx, dy, ds = drift or (0, 0, 0)
    position = (cx, cy)
    scale = 100
    opacity = 100
    if entry in far:
        position = [(0, far[entry]), (t0, far[entry], "out"), (t1, (cx, cy)), (T, (cx + dx, cy + dy), "linear")]
    elif entry == "grow":
        scale = [(0, 0), (t0, 0, "out"), (t1, 100), (T, 100 + ds, "linear")]
    elif entry == "flip":
        scale = [(0, (0, 100)), (t0, (0, 100), "out"), (t1, (100, 100)), (T, (100 + ds, 100 + ds), "linear")]
    elif entry == "fade":
        opacity = [(0, 0), (t0, 0), (t1, 100)]
        scale = [(0, 100), (T, 100 + ds, "linear")]
    return m.image(name, asset, w, h, transform(anchor=(w / 2, h / 2), position=position, scale=scale,
                                                opacity=opacity),
                   parent=parent, masks=masks, span=span)


def gap_lines(m, pal, lines, t0, colour_key="frame", width=12, name="gaps"):
    """Lines between the cells of a grid: [((x0, y0), (x1, y1)), ...], drawn from their middle outwards."""
    colour = rgb(pal, colour_key)
    items = []
    for (x0, y0), (x1, y1) in lines:
        trim = {"ty": "tm", "s": animated([(0, 50), (t0, 50), (t0 + 25, 0, "out")]),
                "e": animated([(0, 50), (t0, 50), (t0 + 25, 100, "out")]), "o": static(0), "m": 1}
        items.append(group([path([[x0, y0], [x1, y1]], [[0, 0]] * 2, [[0, 0]] * 2, closed=False), trim,
                            stroke(colour, width, 100)]))
    m.shapes(name, items, transform())


# ---- film strip --------------------------------------------------------------------

def film_strip(m, pal, assets, cell_size, gap, enter, settle, T, vertical=False, tilt=-3, name="film strip"):
    """A dark film strip with sprocket holes carrying photo cells (cover assets of cell_size),
    sliding in from the right (from below when vertical) and settling with the cells centred."""
    cw, ch = cell_size
    n = len(assets)
    along = cw if not vertical else ch
    across = ch if not vertical else cw
    pitch = along + gap
    band = across + 2 * 110
    # At rest the strip reaches past both edges of the frame (tilted, drifting); before it
    # comes in it lies wholly beyond the right (lower) edge.
    half_frame = (WIDTH if not vertical else HEIGHT) / 2
    run = 2 * (max(n * pitch / 2, half_frame) + 260)
    start_offset = run / 2 + half_frame + 160
    film = (0.09, 0.08, 0.08)
    if not vertical:
        pivot = m.null(name, transform(position=[(0, (960 + start_offset, 540)), (enter, (960 + start_offset, 540), "out"),
                                                 (settle, (960, 540)), (T, (880, 540), "linear")],
                                       rotation=[(0, tilt - 3), (settle, tilt), (T, tilt - 0.5)]))
    else:
        pivot = m.null(name, transform(position=[(0, (960, 540 + start_offset)), (enter, (960, 540 + start_offset), "out"),
                                                 (settle, (960, 540)), (T, (960, 480), "linear")],
                                       rotation=[(0, tilt - 3), (settle, tilt), (T, tilt - 0.5)]))
    # the strip and its holes: the holes as one dashed stroke per row
    size = (run, band) if not vertical else (band, run)
    hole_offset = band / 2 - 52
    dash = lambda: [{"n": "d", "nm": "dash", "v": static(34)}, {"n": "g", "nm": "gap", "v": static(30)},
                    {"n": "o", "nm": "offset", "v": static(0)}]
    rows = []
    for side in (-1, 1):
        if not vertical:
            line = path([[-run / 2, side * hole_offset], [run / 2, side * hole_offset]], [[0, 0]] * 2, [[0, 0]] * 2, False)
        else:
            line = path([[side * hole_offset, -run / 2], [side * hole_offset, run / 2]], [[0, 0]] * 2, [[0, 0]] * 2, False)
        hole = {"ty": "st", "c": static([0.93, 0.9, 0.85, 1]), "o": static(92), "w": static(30), "lc": 1, "lj": 1,
                "ml": 4, "d": dash()}
        rows.append(group([line, hole]))
    m.shapes(name + " film", rows + [
        group([rect(size[0], size[1], 6), fill(film, 100)]),
        group([rect(size[0] + 40, size[1] + 40, 26), fill((0, 0, 0), 14)], position=(14, 22)),
        group([rect(size[0] + 80, size[1] + 80, 50), fill((0, 0, 0), 8)], position=(20, 30)),
    ], transform(), parent=pivot)
    first = -(n - 1) * pitch / 2
    for k, asset in enumerate(assets):
        offset = first + k * pitch
        centre = (offset, 0) if not vertical else (0, offset)
        w, h = m.asset_box(asset)
        m.image("film cell %d" % (k + 1), asset, w, h, transform(anchor=(w / 2, h / 2), position=centre),
                parent=pivot)
    m.shapes(name + " sheen", [group([rect(size[0], size[1] * 0.18), fill((1, 1, 1), 7)],
                                     position=(0, -band * 0.3) if not vertical else (-band * 0.3, 0))],
             transform(), parent=pivot)
    return pivot


# ---- page turn ----------------------------------------------------------------------

def _reflect(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    dx, dy = dx / length, dy / length
    vx, vy = p[0] - a[0], p[1] - a[1]
    along = vx * dx + vy * dy
    return (a[0] + 2 * along * dx - vx, a[1] + 2 * along * dy - vy)


def page_turn(m, pal, t0, t1, slant=520, steps=10, paper="#fbf6ec", name="page"):
    """The hand-over picture turns away like a page from its lower right corner, right to left:
    the flat part of the page stays (a mask), the turned part shows its paper back folded over
    it, and the fold casts shadows on both sides. Everything is gone by t1."""
    travel = WIDTH + slant + 80
    page_keys, flap_keys, shade_keys, under_keys = [], [], [], []
    for n in range(steps + 1):
        p = n / steps
        # eased progress: slow start, quicker middle
        q = p * p * (3 - 2 * p)
        xb = WIDTH - q * travel                   # where the fold meets the bottom edge
        xt = min(WIDTH, WIDTH + slant - q * travel)  # where it meets the top edge
        xt = max(xt, xb + 1)
        a, b = (xb, HEIGHT), (xt, 0)
        t = t0 + (t1 - t0) * p
        page_keys.append((t, path_value([(-200, 0), (xt, 0), (xb, HEIGHT), (-200, HEIGHT)])))
        turned = [(xt, 0), (WIDTH, 0), (WIDTH, HEIGHT), (xb, HEIGHT)]
        flap = [_reflect(v, a, b) for v in turned]
        flap_keys.append((t, path_value(flap)))
        # a strip right of the fold, on what the page uncovers
        nx, ny = (b[1] - a[1]), -(b[0] - a[0])
        length = math.hypot(nx, ny)
        nx, ny = nx / length, ny / length
        if nx < 0:
            nx, ny = -nx, -ny
        width = 30 + 110 * math.sin(math.pi * min(1.0, p * 1.2))
        shade_keys.append((t, path_value([a, b, (b[0] + nx * width, b[1] + ny * width), (a[0] + nx * width, a[1] + ny * width)])))
        under_keys.append((t, path_value([(v[0] + 18, v[1] + 22) for v in flap])))
    end = t1 + 1
    # the uncovering shadow beside the fold, on the new picture
    m.shapes(name + " fold shadow", [group([shape_path(shade_keys), fill((0, 0, 0), 22)])], transform(),
             span=(t0, end))
    m.image(name + " (hand-over picture)", "pic0", WIDTH, HEIGHT, transform(anchor=(960, 540), position=(960, 540)),
            masks=[mask(page_keys, "flat part")], span=(0, end))
    m.shapes(name + " flap shadow", [group([shape_path(under_keys), fill((0, 0, 0), 18)])], transform(),
             span=(t0, end))
    paper_rgb = hex_rgb(paper)
    m.shapes(name + " back", [group([shape_path(flap_keys), fill(paper_rgb, 100), stroke((0, 0, 0), 1.5, 25)]),
                              group([shape_path(flap_keys), fill(rgb(pal, "bottom"), 18)])],
             transform(), span=(t0, end))


# ---- unfolding card -------------------------------------------------------------------

def unfold_card(m, pal, asset, centre, t0, t1, back_colour, name="card"):
    """A photo folded in half along its middle, its upper half lying over the lower half
    showing its back, opening upwards between t0 and t1 (2D: the half shrinks to the fold
    and grows again upright), with a shadow that lightens as it opens."""
    w, h = m.asset_box(asset)
    cx, cy = centre
    half = h / 2
    T = m.frames
    mid = (t0 + t1) / 2
    border = 16
    # the card's mat behind the photo, full size
    m.shapes(name + " mat", [
        group([rect(w + 2 * border, h + 2 * border, 6), fill(rgb(pal, "frame"), 100)]),
        group([rect(w + 2 * border + 26, h + 2 * border + 26, 16), fill((0, 0, 0), 12)], position=(10, 16)),
        group([rect(w + 2 * border + 60, h + 2 * border + 60, 36), fill((0, 0, 0), 7)], position=(14, 24)),
    ], transform(position=(cx, cy)), span=(t0, T))
    lower = [mask(rect_path(0, half, w, h), "lower half")]
    upper = [mask(rect_path(0, 0, w, half), "upper half")]
    m.image(name + " lower half", asset, w, h, transform(anchor=(w / 2, half), position=(cx, cy)), masks=lower,
            span=(t0, T))
    # the upper half, upright after the middle of the opening, grows up from the fold
    m.image(name + " upper half", asset, w, h,
            transform(anchor=(w / 2, half), position=(cx, cy), scale=[(0, (100, 0)), (mid, (100, 0), "out"), (t1, (100, 100))]),
            masks=upper, span=(int(mid), T))
    m.shapes(name + " upper shade", [group([rect(w, half), fill((0, 0, 0), 100)], position=(0, -half / 2))],
             transform(position=(cx, cy), scale=[(0, (100, 0)), (mid, (100, 0), "out"), (t1, (100, 100))],
                       opacity=[(0, 40), (mid, 40), (t1, 0)]), span=(int(mid), t1 + 1))
    # the back of the upper half: first lying over the lower half, it folds up to the fold line
    back = hex_rgb(back_colour)
    gold = rgb(pal, "accent")
    pattern = [group([ellipse(r, r), stroke(gold, 3, 70)]) for r in (half * 0.5, half * 0.32)]
    pattern.append(group([rect(w - 40, half - 40, 8), stroke(gold, 3, 70)]))
    m.shapes(name + " back", pattern + [group([rect(w + 2 * border, half + border), fill(back, 100)])],
             transform(anchor=(0, -(half + border) / 2), position=(cx, cy),
                       scale=[(0, (100, 100)), (t0, (100, 100), "in"), (mid, (100, 0))],
                       opacity=[(0, 0), (t0 - 10, 0), (t0, 100)]),
             span=(max(0, t0 - 10), int(mid) + 1))
    m.shapes(name + " back shade", [group([rect(w + 2 * border, half + border), fill((0, 0, 0), 100)])],
             transform(anchor=(0, -(half + border) / 2), position=(cx, cy),
                       scale=[(0, (100, 100)), (t0, (100, 100), "in"), (mid, (100, 0))],
                       opacity=[(0, 0), (t0, 0), (mid, 35)]),
             span=(t0, int(mid) + 1))


# ---- masked photos with a soft edge ------------------------------------------------------

def masked_photo(m, pal, asset, shape, position, scale, rotation=0, opacity=100, mat=None, outline=True,
                 soft=56, name="masked photo"):
    """A photo in a heart, a circle or a rounded rectangle (shape: "heart", "circle", "rounded"),
    on a mat of the same shape a little larger, its edge fading softly into the mat."""
    w, h = m.asset_box(asset)
    pivot = m.null(name + " pivot", transform(position=position, scale=scale, rotation=rotation))
    mat_rgb = hex_rgb(mat) if mat else rgb(pal, "frame")
    accent = rgb(pal, "accent")
    if shape == "heart":
        size = min(w, h) * 0.98
        image_mask = heart_value(w / 2, h / 2 + size * 0.04, size)
        centred = heart_value(0, size * 0.04, size)
        mat_shape = heart(size * 1.12)
        mat_offset = (0, size * 0.03)
    elif shape == "circle":
        r = min(w, h) / 2
        image_mask = ellipse_path(w / 2, h / 2, r, r)
        centred = ellipse_path(0, 0, r, r)
        mat_shape = ellipse(2 * r + 44, 2 * r + 44)
        mat_offset = (0, 0)
    else:
        radius = min(w, h) * 0.12
        image_mask = rect_path(0, 0, w, h, radius)
        centred = rect_path(-w / 2, -h / 2, w / 2, h / 2, radius)
        mat_shape = rect(w + 44, h + 44, radius + 22)
        mat_offset = (0, 0)
    edge = {"ty": "sh", "d": 1, "ks": static(centred)}
    shadow = [group([dict(mat_shape), fill((0, 0, 0), 9)], position=(mat_offset[0] + 10 + 6 * n, mat_offset[1] + 16 + 8 * n),
                    scale=100 + 2 * n) for n in range(3)]
    m.shapes(name + " mat", [group([dict(mat_shape), fill(mat_rgb, 100)], position=mat_offset)] + shadow,
             transform(opacity=opacity), parent=pivot)
    m.image(name, asset, w, h, transform(anchor=(w / 2, h / 2), opacity=opacity), parent=pivot,
            masks=[mask(image_mask, shape)])
    items = soft_edge(edge, mat_rgb, soft)
    if outline:
        items.insert(0, group([dict(edge), stroke(accent, 4, 85)]))
    m.shapes(name + " soft edge", items, transform(opacity=opacity), parent=pivot)
    return pivot


# ---- photos arriving by parts ------------------------------------------------------------

def tiled_photo(m, asset, pivot, cols, rows, t0, stagger, grow=14, order="diagonal", name="tile"):
    """The photo (a cover asset) arrives as cols x rows tiles, each growing from its own centre,
    one after the other (order "diagonal", "rows" or "spiral-ish" random), under `pivot`."""
    w, h = m.asset_box(asset)
    tw, th = w / cols, h / rows
    cells = [(c, r) for r in range(rows) for c in range(cols)]
    if order == "diagonal":
        cells.sort(key=lambda cr: (cr[0] + cr[1], cr[1]))
    # Once every tile has landed one whole picture takes their place: no seams, and one
    # picture costs less to draw than twelve.
    landed = t0 + (len(cells) - 1) * stagger + grow + 6
    m.image(name + "s joined", asset, w, h, transform(anchor=(w / 2, h / 2)), parent=pivot, span=(landed, m.frames))
    for n, (c, r) in enumerate(cells):
        x0, y0 = c * tw, r * th
        cx, cy = x0 + tw / 2, y0 + th / 2
        start = t0 + n * stagger
        m.image("%s %d,%d" % (name, c + 1, r + 1), asset, w, h,
                transform(anchor=(cx, cy), position=(cx - w / 2, cy - h / 2),
                          scale=[(0, 0), (start, 0, "out"), (start + grow, 108), (start + grow + 6, 100)],
                          rotation=[(0, -25 if (c + r) % 2 else 25), (start, -25 if (c + r) % 2 else 25, "out"),
                                    (start + grow, 0)]),
                parent=pivot, masks=[mask(rect_path(x0 - 1, y0 - 1, x0 + tw + 1, y0 + th + 1), "tile")],
                span=(start, landed))


def blinds_masks(w, h, count, t0, t1, vertical=False, stagger=3):
    """Masks of `count` slats that open one after the other between t0 and t1, showing the whole picture."""
    masks = []
    for n in range(count):
        start = t0 + n * stagger
        end = min(t1, start + (t1 - t0) - (count - 1) * stagger)
        if not vertical:
            y0, y1 = h * n / count, h * (n + 1) / count
            closed = rect_path(0, y0, w, y0)
            opened = rect_path(0, y0 - 1, w, y1 + 1)
        else:
            x0, x1 = w * n / count, w * (n + 1) / count
            closed = rect_path(x0, 0, x0, h)
            opened = rect_path(x0 - 1, 0, x1 + 1, h)
        masks.append(mask([(0, closed), (start, closed, "out"), (end, opened)], "slat %d" % (n + 1)))
    return masks


def blinds_photo(m, asset, ks, count, t0, t1, vertical=False, stagger=3, parent=None, name="photo"):
    """The photo opening like blinds between t0 and t1, then one unmasked picture (no seams)."""
    w, h = m.asset_box(asset)
    m.image(name + " opening", asset, w, h, ks, parent=parent,
            masks=blinds_masks(w, h, count, t0, t1, vertical, stagger), span=(t0, t1 + 1))
    m.image(name, asset, w, h, ks, parent=parent, span=(t1 + 1, m.frames))


def blind_slats(m, pal, w, h, count, t0, t1, position, vertical=False, stagger=3, parent=None, colour_key="accent"):
    """The edges of the opening slats: thin bars that ride on the slats' moving edges."""
    colour = rgb(pal, colour_key)
    items = []
    for n in range(count):
        start = t0 + n * stagger
        end = min(t1, start + (t1 - t0) - (count - 1) * stagger)
        if not vertical:
            y0, y1 = -h / 2 + h * n / count, -h / 2 + h * (n + 1) / count
            bar = group([rect(w, 6), fill(colour, 90)])
            bar["it"][-1]["p"] = animated([(0, [0, y0]), (start, [0, y0], "out"), (end, [0, y1])])
        else:
            x0, x1 = -w / 2 + w * n / count, -w / 2 + w * (n + 1) / count
            bar = group([rect(6, h), fill(colour, 90)])
            bar["it"][-1]["p"] = animated([(0, [x0, 0]), (start, [x0, 0], "out"), (end, [x1, 0])])
        items.append(bar)
    m.shapes("slat edges", items, transform(position=position, opacity=[(0, 100), (t1, 100), (t1 + 8, 0)]),
             parent=parent, span=(t0, t1 + 9))
