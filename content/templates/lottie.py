"""Small helpers for writing Lottie (Bodymovin) movies by hand.

Only what the shipped templates use: image, shape and null layers, eased
keyframes, rectangles, ellipses, paths (still or keyed), stars, solid and
gradient fills, strokes and masks. Coordinates are pixels of the 1920 x 1080
design frame.

Two keys of our own, which the renderer skips and the program's player reads:
an image asset's "fit" ("cover" or "frame": how a picture of another shape
fills the asset's box) and a shape layer's "slot" (the asset whose box the
layer's rectangles follow when the box takes its picture's shape).
"""

import math

WIDTH, HEIGHT, FPS = 1920, 1080, 25

# Cubic-bezier easing presets: (out tangent of the first key, in tangent of the next).
EASES = {
    "linear": ((0.0, 0.0), (1.0, 1.0)),
    "inout": ((0.42, 0.0), (0.58, 1.0)),
    "out": ((0.22, 1.0), (0.36, 1.0)),
    "in": ((0.55, 0.0), (0.68, 0.53)),
    "soft": ((0.33, 0.0), (0.25, 1.0)),
}


def static(value):
    return {"a": 0, "k": value}


def _vec(value):
    return list(value) if isinstance(value, (list, tuple)) else [value]


def animated(keys, ease="inout"):
    """keys: [(frame, value), ...] or [(frame, value, ease), ...]; the ease of
    a key shapes the motion towards the next key. A value may be a path
    (a dict with "v", "i", "o", "c"), for keyed masks and shapes."""
    if len(keys) == 1:
        return static(keys[0][1])
    frames = []
    for n, key in enumerate(keys):
        t, value = key[0], key[1]
        entry = {"t": t, "s": _vec(value)}
        if n + 1 < len(keys):
            out_t, in_t = EASES[key[2] if len(key) > 2 else ease]
            entry["e"] = _vec(keys[n + 1][1])
            entry["o"] = {"x": [out_t[0]], "y": [out_t[1]]}
            entry["i"] = {"x": [in_t[0]], "y": [in_t[1]]}
        frames.append(entry)
    return {"a": 1, "k": frames}


def prop(value):
    """A property from a static value or a list of keys."""
    if isinstance(value, list) and value and isinstance(value[0], tuple):
        return animated(value)
    return static(value)


def transform(anchor=(0, 0), position=(0, 0), scale=(100, 100), rotation=0, opacity=100):
    def point(v):
        if isinstance(v, list) and v and isinstance(v[0], tuple):
            return animated([(k[0], [k[1][0], k[1][1], 0]) + tuple(k[2:]) for k in v])
        return static([v[0], v[1], 0])

    def scl(v):
        if isinstance(v, list) and v and isinstance(v[0], tuple):
            return animated([(k[0], _two(k[1])) + tuple(k[2:]) for k in v])
        return static(_two(v))

    return {
        "a": point(anchor),
        "p": point(position),
        "s": scl(scale),
        "r": prop(rotation),
        "o": prop(opacity),
    }


def _two(v):
    if isinstance(v, (int, float)):
        return [v, v, 100]
    return [v[0], v[1], 100]


def shape_transform(position=(0, 0), scale=(100, 100), rotation=0, opacity=100):
    return {
        "ty": "tr",
        "p": prop(list(position) if not isinstance(position, list) else position),
        "a": static([0, 0]),
        "s": prop(_two(scale)[:2] if not isinstance(scale, list) else scale),
        "r": prop(rotation),
        "o": prop(opacity),
        "sk": static(0),
        "sa": static(0),
    }


# ---- shapes -----------------------------------------------------------------

def rect(w, h, radius=0, center=(0, 0)):
    return {"ty": "rc", "d": 1, "p": static(list(center)), "s": static([w, h]), "r": static(radius)}


def ellipse(w, h, center=(0, 0)):
    return {"ty": "el", "d": 1, "p": static(list(center)), "s": static([w, h])}


def star(points, outer, inner, center=(0, 0)):
    return {
        "ty": "sr", "sy": 1, "d": 1, "pt": static(points), "p": static(list(center)),
        "r": static(0), "or": static(outer), "ir": static(inner),
        "os": static(0), "is": static(0),
    }


def path(vertices, in_tangents, out_tangents, closed=True):
    return {"ty": "sh", "d": 1, "ks": static({"v": vertices, "i": in_tangents, "o": out_tangents, "c": closed})}


def path_value(vertices, in_tangents=None, out_tangents=None, closed=True):
    """A path as a value (for masks, keyed shapes): straight edges unless tangents are given."""
    n = len(vertices)
    zero = [[0, 0] for _ in range(n)]
    return {"i": in_tangents or zero, "o": out_tangents or zero, "v": [list(v) for v in vertices], "c": closed}


def shape_path(value):
    """A path shape from a path value, or keys [(frame, value[, ease]), ...] of paths with the same vertex count."""
    if isinstance(value, list):
        return {"ty": "sh", "d": 1, "ks": animated(value)}
    return {"ty": "sh", "d": 1, "ks": static(value)}


def rect_path(x0, y0, x1, y1, radius=0):
    """A (rounded) rectangle path value from its corners, clockwise from the top left."""
    r = min(radius, (x1 - x0) / 2, (y1 - y0) / 2)
    if r <= 0:
        return path_value([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])
    k = r * 0.5523
    v = [(x0 + r, y0), (x1 - r, y0), (x1, y0 + r), (x1, y1 - r), (x1 - r, y1), (x0 + r, y1), (x0, y1 - r), (x0, y0 + r)]
    i = [[-k, 0], [0, 0], [0, -k], [0, 0], [k, 0], [0, 0], [0, k], [0, 0]]
    o = [[0, 0], [k, 0], [0, 0], [0, k], [0, 0], [-k, 0], [0, 0], [0, -k]]
    return path_value(v, i, o)


def heart_value(cx, cy, size):
    """A heart path value about `size` pixels wide centred near (cx, cy)."""
    shape = heart(size)["ks"]["k"]
    return {"i": shape["i"], "o": shape["o"], "v": [[x + cx, y + cy] for x, y in shape["v"]], "c": True}


def heart(size):
    """A heart about `size` pixels wide, centred near the origin."""
    s = size / 2.0
    v = [[0, -0.4], [0.55, -0.85], [1.0, -0.25], [0, 1.0], [-1.0, -0.25], [-0.55, -0.85]]
    i = [[-0.05, -0.3], [-0.3, 0], [0, -0.35], [0.3, -0.35], [0, 0.35], [-0.3, 0]]
    o = [[0.05, -0.3], [0.3, 0], [0, 0.35], [-0.3, -0.35], [0, -0.35], [0.3, 0]]
    sc = lambda pts: [[x * s, y * s] for x, y in pts]
    return path(sc(v), sc(i), sc(o))


def petal(length):
    """A pointed petal along the y axis."""
    w = length * 0.42
    h = length / 2.0
    v = [[0, -h], [w / 2, 0], [0, h], [-w / 2, 0]]
    i = [[-w * 0.3, 0], [0, -h * 0.55], [w * 0.35, 0], [0, h * 0.55]]
    o = [[w * 0.3, 0], [0, h * 0.55], [-w * 0.35, 0], [0, -h * 0.55]]
    return path(v, i, o)


def ellipse_path(cx, cy, rx, ry):
    k = 0.5523
    v = [[cx, cy - ry], [cx + rx, cy], [cx, cy + ry], [cx - rx, cy]]
    i = [[-rx * k, 0], [0, -ry * k], [rx * k, 0], [0, ry * k]]
    o = [[rx * k, 0], [0, ry * k], [-rx * k, 0], [0, -ry * k]]
    return {"v": v, "i": i, "o": o, "c": True}


def fill(rgb, opacity=100):
    return {"ty": "fl", "c": static([rgb[0], rgb[1], rgb[2], 1]), "o": prop(opacity), "r": 1}


def stroke(rgb, width, opacity=100):
    return {"ty": "st", "c": static([rgb[0], rgb[1], rgb[2], 1]), "o": prop(opacity),
            "w": static(width), "lc": 2, "lj": 2, "ml": 4}


def gradient(stops, start, end, radial=False, alphas=None, opacity=100):
    """stops: [(offset, rgb), ...]; alphas: optional [(offset, alpha 0..1), ...]."""
    k = []
    for off, rgb in stops:
        k += [off, rgb[0], rgb[1], rgb[2]]
    if alphas:
        for off, a in alphas:
            k += [off, a]
    g = {"ty": "gf", "o": prop(opacity), "r": 1, "s": static(list(start)), "e": static(list(end)),
         "t": 2 if radial else 1, "g": {"p": len(stops), "k": static(k)}}
    if radial:
        g["h"] = static(0)
        g["a"] = static(0)
    return g


def group(items, position=(0, 0), scale=(100, 100), rotation=0, opacity=100, name="group"):
    return {"ty": "gr", "nm": name, "it": list(items) + [shape_transform(position, scale, rotation, opacity)]}


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[n:n + 2], 16) / 255.0 for n in (0, 2, 4))


# ---- layers -----------------------------------------------------------------

class Movie:
    def __init__(self, name, frames):
        self.name = name
        self.frames = frames
        self.assets = []
        self.layers = []  # bottom first; reversed on output (Lottie lists the top layer first)
        self.theme = None

    def _index(self):
        return len(self.layers) + 1

    def image_asset(self, asset_id, w, h, folder, file_name, fit=None):
        asset = {"id": asset_id, "w": w, "h": h, "u": folder, "p": file_name, "e": 0}
        if fit:
            asset["fit"] = fit
        self.assets.append(asset)

    def asset_box(self, asset_id):
        asset = next(a for a in self.assets if a["id"] == asset_id)
        return asset["w"], asset["h"]

    def _layer(self, kind, name, ks, parent=None, span=None, **extra):
        """span: (first, end) frames the layer is drawn in; the whole movie by default.
        Layers out of their span cost nothing to render."""
        first, end = span if span else (0, self.frames)
        layer = {"ddd": 0, "ind": self._index(), "ty": kind, "nm": name, "sr": 1,
                 "ks": ks, "ao": 0, "ip": first, "op": end, "st": 0, "bm": 0}
        if parent is not None:
            layer["parent"] = parent
        layer.update(extra)
        self.layers.append(layer)
        return layer["ind"]

    def image(self, name, asset_id, w, h, ks, parent=None, masks=None, span=None):
        extra = {"refId": asset_id}
        if masks:
            extra["hasMask"] = True
            extra["masksProperties"] = masks
        return self._layer(2, name, ks, parent, span, **extra)

    def shapes(self, name, shapes, ks=None, parent=None, span=None, slot=None):
        """slot: the asset id whose box the layer's rectangles follow (a photo's frame)."""
        extra = {"shapes": shapes}
        if slot:
            extra["slot"] = slot
        return self._layer(4, name, ks or transform(), parent, span, **extra)

    def null(self, name, ks, parent=None):
        return self._layer(3, name, ks, parent)

    def to_json(self, marker):
        return {
            "v": "5.7.4", "fr": FPS, "ip": 0, "op": self.frames, "w": WIDTH, "h": HEIGHT,
            "nm": self.name, "ddd": 0, "assets": self.assets,
            "layers": list(reversed(self.layers)), "markers": [],
            "vars": {"l_x_z_f_c": marker},
        }


def mask(shape, name="mask", mode="a", inverted=False):
    """A mask from a path value or keys of path values."""
    return {"inv": inverted, "mode": mode, "pt": prop(shape) if isinstance(shape, list) else static(shape),
            "o": static(100), "x": static(0), "nm": name}


def ellipse_mask(w, h):
    return [mask(ellipse_path(w / 2, h / 2, w / 2, h / 2), "round")]


def wobble(t0, t1, amplitude, period, phase=0.0, base=0.0):
    """Keys of a gentle sway between t0 and t1."""
    keys = []
    t = t0
    n = 0
    while t <= t1:
        value = base + amplitude * math.sin(phase + n * math.pi / 2)
        keys.append((int(t), value))
        t += period / 4
        n += 1
    return keys
