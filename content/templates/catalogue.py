"""The shipped templates: one function per template movie, and the table that
gives each its frames, parameter texts, slots and theme.

Slots. A slot of size 0 x 0 takes the photo at the shape the import gives it
(the crop settings of "其它设置" decide that shape); its picture asset's box is
the room the photo has. Framed photos are "frame" assets: the box and the frame
take the picture's shape. Photos that fill a shape (masks, cells, the whole
frame) are "cover" assets: the player cuts the picture to the box, centred.
"""

import math

from lottie import (Movie, animated, ellipse, fill, gradient, group, heart, hex_rgb, mask, path, path_value, rect,
                    rect_path, shape_path, static, stroke, transform, WIDTH, HEIGHT)
from motions import (blind_slats, blinds_photo, cell, cover_asset, film_strip, frame_asset, fullframe_photo,
                     gap_lines, inset_frame, iris_mask, masked_photo, page_turn, tiled_photo, unfold_card, vignette)
from scenes import (PALETTES, background, balloons, blossom_branch, bokeh, bubbles, card, clouds, compass, confetti,
                    corner_flourish, fade_in, firework, fireworks, gold_sparkles, handover, hearts, lanterns, map_lines,
                    paper_cut_corners, paper_plane, petals, plain_background, rainbow, rgb, rings, stars)


def new_movie(name, frames, palette=None):
    """A movie with the hand-over picture's asset, and the palette it is drawn in: the palette's
    theme is the template's theme."""
    m = Movie(name, frames)
    # The hand-over picture is the previous template's last frame at the album's frame size: cut to
    # the design frame's shape, it matches that frame exactly.
    m.image_asset("pic0", WIDTH, HEIGHT, "../../pic/", "picture_0.rar", fit="cover")
    if palette is None:
        return m
    pal = PALETTES[palette]
    m.theme = pal["theme"]
    return m, pal


# ---- the first sixteen: framed photos over a themed background -------------------------------

def t01_heng_zoom(T):
    m, pal = new_movie("t01_heng_zoom", T, "blush")
    background(m, pal)
    bokeh(m, pal, T, 9, 101)
    handover(m, "zoomfade", 36)
    frame_asset(m, 1, 1440, 1080)
    card(m, "slot1", pal, (960, 530), [(0, 66), (32, 73, "out"), (T, 78, "linear")], opacity=fade_in(4, 32))
    hearts(m, pal, T, 7, 11, region=(60, 1860, 880, 1080))
    return m


def t02_heng_pan(T):
    m, pal = new_movie("t02_heng_pan", T, "sky")
    background(m, pal)
    clouds(m, pal, T, 5, 202, band=(60, 300))
    handover(m, "left", 40)
    frame_asset(m, 1, 1620, 1080)
    card(m, "slot1", pal, [(0, (960 + WIDTH, 540)), (40, (1040, 540), "inout"), (T, (880, 540), "linear")],
         [(0, 74), (40, 74), (T, 77, "linear")])
    paper_plane(m, pal, T, (150, 980), (1780, 860), 70, bend=-120)
    return m


def t03_heng_slide(T):
    m, pal = new_movie("t03_heng_slide", T, "champagne")
    background(m, pal)
    bokeh(m, pal, T, 8, 303)
    corner_flourish(m, pal, T)
    handover(m, "shrink", 34)
    frame_asset(m, 1, 1440, 1080)
    card(m, "slot1", pal, [(0, (960, 1700)), (10, (960, 1700), "out"), (46, (960, 540))],
         [(0, 74), (T, 77, "linear")], rotation=[(0, -6), (10, -6, "out"), (46, 0)])
    petals(m, pal, T, 12, 31)
    return m


def t04_heng_rotate(T):
    m, pal = new_movie("t04_heng_rotate", T, "lilac")
    background(m, pal)
    stars(m, pal, T, 9, 41, colour_key="accent")
    balloons(m, pal, T, 3, 42, region=(60, 300), appear=(40, 80))
    balloons(m, pal, T, 3, 43, region=(1620, 1860), appear=(50, 90))
    handover(m, "spin", 34)
    frame_asset(m, 1, 1440, 1080)
    card(m, "slot1", pal, (960, 540), [(0, 4), (8, 4, "out"), (56, 74), (T, 76, "linear")],
         rotation=[(0, -120), (8, -120, "out"), (56, -3), (110, 1), (T, -1)], opacity=fade_in(6, 20), tape=True)
    return m


def t05_heng_dissolve(T):
    m, pal = new_movie("t05_heng_dissolve", T, "sage")
    background(m, pal)
    map_lines(m, pal)
    compass(m, pal, (1730, 900), 60)
    frame_asset(m, 1, 1620, 1080)
    card(m, "slot1", pal, (940, 535), [(0, 72), (T, 69, "linear")])
    handover(m, "fade", 70, t_start=8)
    return m


def t06_heng_polaroid(T):
    m, pal = new_movie("t06_heng_polaroid", T, "sand")
    background(m, pal)
    map_lines(m, pal, opacity=12)
    clouds(m, pal, T, 4, 606, band=(80, 260), appear=(30, 60))
    handover(m, "down", 40)
    frame_asset(m, 1, 720, 540)
    card(m, "slot1", pal, [(0, (900, -900)), (6, (900, -900), "out"), (44, (960, 500)), (T, (975, 510))],
         [(0, 128), (T, 132, "linear")], rotation=[(0, 14), (6, 14, "out"), (44, -4), (100, -2), (T, -3)],
         border=30, polaroid=True, tape=True)
    return m


def t07_shu_zoom(T):
    m, pal = new_movie("t07_shu_zoom", T, "rose")
    background(m, pal)
    bokeh(m, pal, T, 10, 707)
    handover(m, "zoomfade", 36)
    frame_asset(m, 1, 1080, 1080)
    card(m, "slot1", pal, (960, 530), [(0, 70), (30, 76, "out"), (T, 80, "linear")], opacity=fade_in(4, 30))
    petals(m, pal, T, 10, 71)
    return m


def t08_shu_slide(T):
    m, pal = new_movie("t08_shu_slide", T, "blush")
    background(m, pal)
    bokeh(m, pal, T, 8, 808)
    m.shapes("heart outline", [group([heart(520), stroke(rgb(pal, "accent"), 5, 70)]),
                               group([heart(470), fill((1, 1, 1), 30)])],
             transform(position=(1390, 520), rotation=8, scale=[(0, 80), (40, 80), (80, 100, "out"), (T, 104)],
                       opacity=fade_in(40, 80, 100)))
    handover(m, "right", 42)
    frame_asset(m, 1, 600, 900)
    card(m, "slot1", pal, [(0, (760 - WIDTH, 540)), (42, (720, 540), "inout"), (T, (690, 540), "linear")],
         [(0, 96), (T, 99, "linear")], rotation=[(0, -3), (T, -2)])
    hearts(m, pal, T, 6, 81, region=(1150, 1800, 700, 1040), appear=(50, 90))
    return m


def t09_shu_rotate(T):
    m, pal = new_movie("t09_shu_rotate", T, "night")
    background(m, pal)
    gold_sparkles(m, pal, T, 12, 91)
    fireworks(m, pal, T, 909, 5, start=60, gap=(22, 34))
    handover(m, "spin", 34)
    frame_asset(m, 1, 1080, 1080)
    card(m, "slot1", pal, (960, 540), [(0, 5), (6, 5, "out"), (58, 78), (T, 80, "linear")],
         rotation=[(0, 150), (6, 150, "out"), (58, 4), (130, -1), (T, 2)], opacity=fade_in(4, 18))
    return m


def t10_shuheng_square(T):
    m, pal = new_movie("t10_shuheng_square", T, "red")
    background(m, pal)
    paper_cut_corners(m, pal, 30)
    handover(m, "iris", 40)
    frame_asset(m, 1, 1080, 1080)
    card(m, "slot1", pal, (960, 535), [(0, 66), (40, 80, "out"), (T, 83, "linear")],
         rotation=[(0, 6), (40, 0, "out"), (T, 0)], opacity=fade_in(2, 30))
    gold_sparkles(m, pal, T, 8, 101, appear=(35, 70))
    return m


def t11_shuheng_round(T):
    m, pal = new_movie("t11_shuheng_round", T, "rose")
    background(m, pal)
    bokeh(m, pal, T, 10, 1111)
    # a ring of small hearts around the round photo
    colour = rgb(pal, "accent")
    items = []
    for n in range(16):
        a = n * math.pi * 2 / 16
        items.append(group([heart(30), fill(colour, 90)], position=(math.cos(a) * 480, math.sin(a) * 480),
                           rotation=math.degrees(a) + 90))
    m.shapes("heart ring", items, transform(position=(960, 540), rotation=[(0, 0), (T, 40, "linear")],
                                            opacity=fade_in(40, 75, 100)))
    handover(m, "iris", 40)
    cover_asset(m, 1, 900, 900)
    card(m, "slot1", pal, (960, 540), [(0, 40), (42, 88, "out"), (T, 92, "linear")],
         opacity=fade_in(4, 30), round_mask=True, border=26)
    return m


def t12_heng2_pair(T):
    m, pal = new_movie("t12_heng2_pair", T, "sky")
    background(m, pal)
    clouds(m, pal, T, 4, 1212, band=(60, 220), appear=(40, 80))
    handover(m, "iris", 36)
    frame_asset(m, 1, 720, 540)
    frame_asset(m, 2, 720, 540)
    card(m, "slot1", pal, [(0, (-500, 520)), (8, (-500, 520), "out"), (52, (520, 500)), (T, (510, 505))],
         [(0, 108), (T, 112, "linear")], rotation=[(0, -12), (8, -12, "out"), (52, -3), (T, -4)], name="photo 1")
    card(m, "slot2", pal, [(0, (2420, 580)), (22, (2420, 580), "out"), (66, (1400, 600)), (T, (1410, 595))],
         [(0, 108), (T, 112, "linear")], rotation=[(0, 12), (22, 12, "out"), (66, 3), (T, 4)], name="photo 2")
    return m


def t13_heng2_stack(T):
    m, pal = new_movie("t13_heng2_stack", T, "sunny")
    background(m, pal)
    bubbles(m, pal, T, 7, 1313, appear=(40, 90))
    confetti(m, pal, T, 18, 131, appear=(70, 100))
    handover(m, "up", 40)
    frame_asset(m, 1, 1620, 1080)
    frame_asset(m, 2, 1620, 1080)
    card(m, "slot1", pal, [(0, (700, 420 + HEIGHT)), (40, (700, 410), "inout"), (T, (690, 400))],
         [(0, 52), (T, 54, "linear")], rotation=[(0, -5), (T, -6)], name="photo 1", tape=True)
    card(m, "slot2", pal, [(0, (1240, 1650)), (45, (1240, 1650), "out"), (85, (1240, 670)), (T, (1250, 680))],
         [(0, 52), (T, 54, "linear")], rotation=[(0, 10), (45, 10, "out"), (85, 4), (T, 5)], name="photo 2", tape=True)
    return m


def t14_shu2_halves(T):
    m, pal = new_movie("t14_shu2_halves", T, "crimson")
    background(m, pal)
    frame_asset(m, 1, 960, 1080)
    frame_asset(m, 2, 960, 1080)
    card(m, "slot1", pal, (520, 560), [(0, 68), (T, 74, "linear")], rotation=-2, name="photo 1")
    card(m, "slot2", pal, (1400, 560), [(0, 68), (T, 74, "linear")], rotation=2, name="photo 2")
    lanterns(m, pal, T, [(960, 250)], appear=(40, 40), size=110)
    gold_sparkles(m, pal, T, 8, 141, appear=(40, 80), region=(860, 1060, 480, 1000))
    # the hand-over picture opens like two doors
    left = [mask(path_value([(0, 0), (960, 0), (960, 1080), (0, 1080)]), "left half")]
    right = [mask(path_value([(960, 0), (1920, 0), (1920, 1080), (960, 1080)]), "right half")]
    m.image("hand-over left door", "pic0", WIDTH, HEIGHT,
            transform(anchor=(960, 540), position=[(0, (960, 540)), (6, (960, 540), "in"), (46, (0, 540))]),
            masks=left, span=(0, 47))
    m.image("hand-over right door", "pic0", WIDTH, HEIGHT,
            transform(anchor=(960, 540), position=[(0, (960, 540)), (6, (960, 540), "in"), (46, (1920, 540))]),
            masks=right, span=(0, 47))
    return m


def t15_shu2_tilt(T):
    m, pal = new_movie("t15_shu2_tilt", T, "mint")
    background(m, pal)
    bubbles(m, pal, T, 6, 1515, appear=(50, 100))
    balloons(m, pal, T, 5, 151, region=(80, 340), appear=(60, 110))
    handover(m, "zoomfade", 34)
    frame_asset(m, 1, 960, 1080)
    frame_asset(m, 2, 960, 1080)
    card(m, "slot1", pal, (680, 540), [(0, 30), (6, 30, "out"), (44, 66), (T, 68, "linear")],
         rotation=[(0, -25), (6, -25, "out"), (44, -6), (T, -7)], opacity=fade_in(6, 24), name="photo 1")
    card(m, "slot2", pal, (1240, 550), [(0, 30), (36, 30, "out"), (74, 66), (T, 68, "linear")],
         rotation=[(0, 25), (36, 25, "out"), (74, 5), (T, 6)], opacity=fade_in(36, 54), name="photo 2")
    return m


def t16_heng3_collage(T):
    m, pal = new_movie("t16_heng3_collage", T, "sage")
    background(m, pal)
    map_lines(m, pal, opacity=12)
    handover(m, "zoomfade", 36)
    frame_asset(m, 1, 960, 720)
    frame_asset(m, 2, 720, 540)
    frame_asset(m, 3, 720, 540)
    card(m, "slot1", pal, [(0, (-600, 560)), (6, (-600, 560), "out"), (48, (690, 550)), (T, (700, 545))],
         [(0, 96), (T, 99, "linear")], rotation=[(0, -8), (6, -8, "out"), (48, -2), (T, -2)], name="photo 1")
    card(m, "slot2", pal, [(0, (1490, -400)), (40, (1490, -400), "out"), (80, (1455, 320)), (T, (1460, 318))],
         [(0, 70), (T, 72, "linear")], rotation=[(0, 10), (40, 10, "out"), (80, 3), (T, 3)], name="photo 2")
    card(m, "slot3", pal, [(0, (1490, 1500)), (70, (1490, 1500), "out"), (110, (1440, 770)), (T, (1445, 772))],
         [(0, 70), (T, 72, "linear")], rotation=[(0, -10), (70, -10, "out"), (110, -3), (T, -3)], name="photo 3")
    compass(m, pal, (130, 960), 110, size=120)
    return m


# ---- wedding -----------------------------------------------------------------------------

def t17_heng_kenburns(T):
    """The photo is the picture: it opens from the middle and drifts slowly, petals fall over it."""
    m, pal = new_movie("t17_heng_kenburns", T, "blush")
    handover(m, "still", 46)
    cover_asset(m, 1, 1920, 1080)
    fullframe_photo(m, "slot1", [(0, 122), (6, 122, "out"), (46, 114), (T, 104, "linear")],
                    [(0, (1010, 560)), (46, (1000, 555)), (T, (935, 532), "linear")], masks=iris_mask(960, 540, 6, 46))
    vignette(m, 0.8)
    inset_frame(m, (1, 1, 1), 50)
    petals(m, pal, T, 9, 171, appear=(40, 90))
    return m


def t18_shuheng_heart(T):
    """The photo inside a heart whose edge fades into a paper heart."""
    m, pal = new_movie("t18_shuheng_heart", T, "blush")
    background(m, pal)
    bokeh(m, pal, T, 6, 1818)
    handover(m, "iris", 40)
    cover_asset(m, 1, 1000, 1000)
    masked_photo(m, pal, "slot1", "heart", [(0, (960, 560)), (T, (960, 545), "linear")],
                 [(0, 20), (8, 20, "out"), (44, 90), (54, 86), (T, 89, "linear")],
                 rotation=[(0, -14), (8, -14, "out"), (44, 2), (T, -1)], opacity=fade_in(6, 22), name="heart photo")
    rings(m, pal, (1640, 900), 80)
    hearts(m, pal, T, 6, 181, region=(80, 520, 600, 1060), appear=(60, 100))
    return m


def t19_shu2_book(T):
    """The hand-over picture turns away like a page, uncovering an open album with two photos."""
    m, pal = new_movie("t19_shu2_book", T, "ivory")
    background(m, pal)
    book = m.null("book", transform(position=(960, 560), scale=[(0, 100), (70, 100), (T, 104, "linear")]))
    paper = hex_rgb("#fffdf6")
    m.shapes("book pages", [
        group([rect(6, 940), fill(rgb(pal, "accent"), 60)]),
        group([rect(160, 940), gradient([(0, (0, 0, 0)), (1, (0, 0, 0))], (-80, 0), (80, 0),
                                        alphas=[(0, 0), (0.5, 0.16), (1, 0)])]),
        group([rect(860, 940, 10), fill(paper, 100)], position=(-430, 0)),
        group([rect(860, 940, 10), fill(paper, 100)], position=(430, 0)),
        group([rect(1760, 980, 22), fill(rgb(pal, "accent"), 100)]),
        group([rect(1800, 1010, 36), fill((0, 0, 0), 12)], position=(10, 20)),
    ], transform(), parent=book)
    frame_asset(m, 1, 660, 820)
    frame_asset(m, 2, 660, 820)
    card(m, "slot1", pal, (-430, 0), 96, rotation=-1.5, name="photo 1", parent=book)
    card(m, "slot2", pal, (430, 0), 96, rotation=1.5, name="photo 2", parent=book)
    corner_flourish(m, pal, T, appear=(80, 110))
    page_turn(m, pal, 6, 70, paper="#fffaf0")
    petals(m, pal, T, 8, 191, appear=(80, 120))
    return m


def t20_heng4_grid(T):
    """Four photos fill the frame in a grid, arriving one by one from the four sides."""
    m, pal = new_movie("t20_heng4_grid", T, "ivory")
    handover(m, "still", 86)
    grid = m.null("grid", transform(anchor=(960, 540), position=(960, 540), scale=[(0, 100), (86, 100), (T, 104, "linear")]))
    m.shapes("grid ground", [group([rect(WIDTH, HEIGHT), fill(rgb(pal, "frame"), 100)])],
             transform(position=(960, 540), opacity=fade_in(70, 86)), parent=grid)
    w, h = 952, 532
    for k, (centre, entry, t0) in enumerate((((480, 270), "left", 8), ((1440, 270), "top", 22),
                                             ((480, 810), "bottom", 36), ((1440, 810), "right", 50)), start=1):
        cover_asset(m, k, w, h)
        cell(m, "slot%d" % k, centre, t0, t0 + 34, entry, parent=grid, name="photo %d" % k)
    gap_lines(m, pal, [((960, 0), (960, 1080)), ((0, 540), (1920, 540))], 84, width=16)
    m.shapes("centre rings", [group([ellipse(150, 150), fill(rgb(pal, "frame"), 100)]),
                              group([ellipse(150, 150), stroke(rgb(pal, "accent"), 3, 90)])],
             transform(position=(960, 540), scale=[(0, 0), (90, 0, "out"), (110, 100)]))
    rings(m, pal, (960, 545), 96, size=80)
    return m


# ---- travel -------------------------------------------------------------------------------

def t21_heng_pan_full(T):
    """The photo pushes the hand-over picture out and pans slowly across; a plane crosses the sky."""
    m, pal = new_movie("t21_heng_pan_full", T, "sky")
    handover(m, "left", 40)
    cover_asset(m, 1, 1920, 1080)
    fullframe_photo(m, "slot1", 112, [(0, (3150, 540)), (40, (1060, 540), "inout"), (T, (860, 520), "linear")])
    vignette(m, 0.7, span=(30, T))
    inset_frame(m, (1, 1, 1), 50, span=(40, T))
    paper_plane(m, pal, T, (-60, 300), (2000, 180), 70, bend=-140)
    compass(m, pal, (170, 910), 90, size=130)
    return m


def t22_heng3_film(T):
    """Three photos on a film strip that slides in and comes to rest."""
    m, pal = new_movie("t22_heng3_film", T, "sand")
    background(m, pal)
    map_lines(m, pal)
    handover(m, "up", 36)
    for k in (1, 2, 3):
        cover_asset(m, k, 540, 380)
    film_strip(m, pal, ["slot1", "slot2", "slot3"], (540, 380), 40, 14, 96, T, tilt=-3)
    compass(m, pal, (1750, 140), 100, size=120)
    paper_plane(m, pal, T, (120, 1000), (900, 930), 120, bend=-80)
    return m


def t23_heng_rounded(T):
    """The photo in a rounded window whose edge fades softly into its mat."""
    m, pal = new_movie("t23_heng_rounded", T, "sea")
    background(m, pal)
    map_lines(m, pal, opacity=12)
    clouds(m, pal, T, 4, 2323, band=(50, 200), appear=(30, 70))
    handover(m, "shrink", 34)
    cover_asset(m, 1, 1440, 960)
    masked_photo(m, pal, "slot1", "rounded", [(0, (1100, 620)), (10, (1100, 620), "out"), (50, (960, 545)), (T, (950, 540), "linear")],
                 [(0, 40), (10, 40, "out"), (50, 84), (T, 87, "linear")],
                 rotation=[(0, -8), (10, -8, "out"), (50, -1.5), (T, -1)], opacity=fade_in(8, 26), name="window photo")
    compass(m, pal, (1790, 950), 70, size=110)
    return m


def t24_shu3_split(T):
    """Three portrait photos side by side fill the frame, sliding in from above and below."""
    m, pal = new_movie("t24_shu3_split", T, "sea")
    handover(m, "still", 66)
    panels = m.null("panels", transform(anchor=(960, 540), position=(960, 540), scale=[(0, 100), (66, 100), (T, 104, "linear")]))
    for k, (x, entry, t0) in enumerate(((320, "top", 6), (960, "bottom", 18), (1600, "top", 30)), start=1):
        cover_asset(m, k, 640, 1080)
        cell(m, "slot%d" % k, (x, 540), t0, t0 + 34, entry, parent=panels, name="panel %d" % k)
    gap_lines(m, pal, [((640, -20), (640, 1100)), ((1280, -20), (1280, 1100))], 62, width=10)
    paper_plane(m, pal, T, (-80, 160), (2000, 120), 110, bend=-60)
    return m


# ---- children -----------------------------------------------------------------------------

def t25_heng_tiles(T):
    """The photo arrives tile by tile in its frame."""
    m, pal = new_movie("t25_heng_tiles", T, "sunny")
    background(m, pal)
    bubbles(m, pal, T, 6, 2525, appear=(20, 70))
    handover(m, "spin", 34)
    cover_asset(m, 1, 1440, 1080)
    pivot = m.null("photo pivot", transform(position=(960, 540), scale=[(0, 74), (T, 77, "linear")],
                                            rotation=[(0, -2), (T, 1, "linear")]))
    b = 38
    m.shapes("photo frame", [group([rect(1440 + 2 * b, 1080 + 2 * b, 10), fill(rgb(pal, "frame"), 100)]),
                             group([rect(1440, 1080), fill(rgb(pal, "bottom"), 60)]),
                             group([rect(1440 + 2 * b + 30, 1080 + 2 * b + 30, 24), fill((0, 0, 0), 10)], position=(16, 24))],
             transform(scale=[(0, 0), (12, 0, "out"), (34, 100)]), parent=pivot)
    tiled_photo(m, "slot1", pivot, 4, 3, 30, 4)
    stars(m, pal, T, 8, 2526, appear=(90, 120))
    confetti(m, pal, T, 12, 2527, appear=(100, 120))
    return m


def t26_shuheng2_bubbles(T):
    """Two photos in round bubbles float up under a rainbow."""
    m, pal = new_movie("t26_shuheng2_bubbles", T, "candy")
    background(m, pal)
    rainbow(m, pal, (960, 1150), 900, 40)
    bubbles(m, pal, T, 6, 2626, appear=(30, 80))
    handover(m, "iris", 40)
    cover_asset(m, 1, 760, 760)
    cover_asset(m, 2, 760, 760)
    masked_photo(m, pal, "slot1", "circle", [(0, (600, 1400)), (14, (600, 1400), "out"), (54, (600, 560)), (120, (590, 540)), (T, (605, 555))],
                 [(0, 84), (T, 88, "linear")], opacity=fade_in(10, 24), name="bubble photo 1")
    masked_photo(m, pal, "slot2", "circle", [(0, (1330, 1400)), (30, (1330, 1400), "out"), (70, (1330, 600)), (140, (1342, 580)), (T, (1328, 592))],
                 [(0, 84), (T, 88, "linear")], opacity=fade_in(26, 40), name="bubble photo 2")
    stars(m, pal, T, 6, 2627, appear=(80, 110))
    return m


def t27_shu_blinds(T):
    """The portrait photo opens in its frame like blinds."""
    m, pal = new_movie("t27_shu_blinds", T, "mint")
    background(m, pal)
    balloons(m, pal, T, 5, 2727, region=(80, 560), appear=(30, 80))
    handover(m, "zoomfade", 36)
    cover_asset(m, 1, 810, 1080)
    pivot = m.null("photo pivot", transform(position=(960, 540), scale=[(0, 60), (12, 60, "out"), (40, 84), (T, 86, "linear")],
                                            rotation=[(0, 6), (12, 6, "out"), (40, 2), (T, 1.5)]))
    b = 34
    m.shapes("photo frame", [group([rect(810 + 2 * b, 1080 + 2 * b, 10), fill(rgb(pal, "frame"), 100)]),
                             group([rect(810, 1080), fill(rgb(pal, "top"), 100)]),
                             group([rect(810 + 2 * b + 30, 1080 + 2 * b + 30, 24), fill((0, 0, 0), 10)], position=(14, 22))],
             transform(opacity=fade_in(6, 20)), parent=pivot)
    blinds_photo(m, "slot1", transform(anchor=(405, 540)), 7, 34, 70, vertical=True, stagger=3, parent=pivot)
    blind_slats(m, pal, 810, 1080, 7, 34, 70, (0, 0), vertical=True, stagger=3, parent=pivot)
    stars(m, pal, T, 6, 2728, appear=(80, 110), region=(1300, 1860, 80, 1000))
    return m


def t28_shu4_cards(T):
    """Four portrait photos drop in a row, taped to the wall."""
    m, pal = new_movie("t28_shu4_cards", T, "sunny")
    background(m, pal)
    handover(m, "down", 40)
    for k, (x, t0, tilt) in enumerate(((300, 16, -4), (740, 28, 3), (1180, 40, -2), (1620, 52, 4)), start=1):
        frame_asset(m, k, 400, 540)
        card(m, "slot%d" % k, pal, [(0, (x, -500)), (t0, (x, -500), "out"), (t0 + 28, (x, 560)), (t0 + 36, (x, 540)), (T, (x, 545))],
             90, rotation=[(0, tilt * 4), (t0, tilt * 4, "out"), (t0 + 30, tilt), (T, tilt * 0.8)], tape=True,
             name="photo %d" % k)
    confetti(m, pal, T, 18, 2828, appear=(80, 110))
    return m


def t29_heng2_diagonal(T):
    """Two photos split the frame along a slanted line, sliding in from both sides."""
    m, pal = new_movie("t29_heng2_diagonal", T, "candy")
    handover(m, "still", 56)
    cover_asset(m, 1, 1920, 1080)
    cover_asset(m, 2, 1920, 1080)
    # left photo: centre at x 580 .. 640, shows the screen left of the line from (1060, 0) to (860, 1080)
    # Both photos drift the same way after they meet, and the seam with them.
    fullframe_photo(m, "slot1", 100, [(0, (580 - WIDTH, 540)), (8, (580 - WIDTH, 540), "out"), (44, (580, 540)), (54, (580, 540)), (T, (620, 540), "linear")],
                    masks=[mask(path_value([(0, 0), (1440, 0), (1240, 1080), (0, 1080)]), "left part")], name="photo 1")
    fullframe_photo(m, "slot2", 100, [(0, (1340 + WIDTH, 540)), (18, (1340 + WIDTH, 540), "out"), (54, (1340, 540)), (T, (1380, 540), "linear")],
                    masks=[mask(path_value([(680, 0), (1920, 0), (1920, 1080), (480, 1080)]), "right part")], name="photo 2")
    drift = [(0, (0, 0)), (54, (0, 0)), (T, (40, 0), "linear")]
    m.shapes("seam", [group([path([[1060, -10], [860, 1090]], [[0, 0]] * 2, [[0, 0]] * 2, closed=False),
                             stroke(rgb(pal, "frame"), 18, 100)]),
                      group([path([[1060, -10], [860, 1090]], [[0, 0]] * 2, [[0, 0]] * 2, closed=False),
                             stroke((0, 0, 0), 34, 12)])],
             transform(position=drift, opacity=fade_in(50, 60)))
    colours = [rgb(pal, "accent")] + [hex_rgb(c) for c in pal["more"]]
    dots = [group([ellipse(22, 22), fill(colours[n % len(colours)], 100)], position=(1060 - 200 * t, -10 + 1100 * t))
            for n, t in enumerate((0.12, 0.3, 0.5, 0.7, 0.88))]
    m.shapes("seam dots", dots, transform(position=drift, opacity=fade_in(60, 70)))
    stars(m, pal, T, 5, 2929, appear=(70, 100), region=(700, 1220, 80, 1000))
    return m


def t30_shuheng4_flip(T):
    """Four square photos flip over one after the other."""
    m, pal = new_movie("t30_shuheng4_flip", T, "lilac")
    background(m, pal)
    handover(m, "zoomfade", 36)
    for k, ((x, y), t0, tilt) in enumerate((((700, 300), 20, -3), ((1220, 300), 34, 2), ((700, 790), 48, 2),
                                            ((1220, 790), 62, -2)), start=1):
        cover_asset(m, k, 440, 440)
        card(m, "slot%d" % k, pal, (x, y), [(0, (0, 98)), (t0, (0, 98), "out"), (t0 + 20, (104, 98)), (t0 + 26, (98, 98)), (T, (100, 100))],
             rotation=tilt, border=20, opacity=[(0, 0), (t0, 0), (t0 + 2, 100)], name="photo %d" % k)
    balloons(m, pal, T, 4, 3030, region=(80, 380), appear=(60, 100))
    balloons(m, pal, T, 4, 3031, region=(1540, 1840), appear=(70, 110))
    return m


# ---- festival and new year ----------------------------------------------------------------

def t31_heng_fireworks(T):
    """The photo fades in full frame and drifts, fireworks burst over it, lanterns hang."""
    m, pal = new_movie("t31_heng_fireworks", T, "night")
    handover(m, "still", 42)
    cover_asset(m, 1, 1920, 1080)
    fullframe_photo(m, "slot1", [(0, 104), (T, 118, "linear")], [(0, (960, 540)), (T, (900, 575), "linear")],
                    opacity=[(0, 0), (4, 0), (42, 100)])
    vignette(m, 1.0)
    inset_frame(m, rgb(pal, "accent"), 40, width=4, opacity=90)
    fireworks(m, pal, T, 3131, 6, region=(260, 1660, 130, 360), start=50, gap=(20, 30))
    lanterns(m, pal, T, [(150, 290), (1770, 290)], appear=(30, 50), size=100)
    return m


def t32_heng_unfold(T):
    """The photo arrives as a folded red card that opens."""
    m, pal = new_movie("t32_heng_unfold", T, "red")
    background(m, pal)
    paper_cut_corners(m, pal, 60)
    handover(m, "zoomfade", 30)
    cover_asset(m, 1, 1200, 800)
    unfold_card(m, pal, "slot1", (960, 560), 30, 84, "#b81d1d")
    lanterns(m, pal, T, [(190, 300), (1730, 300)], appear=(90, 110), size=100)
    gold_sparkles(m, pal, T, 8, 3232, appear=(90, 130))
    return m


def t33_shu_arch(T):
    """The portrait photo in a tall rounded window with blossoms, its edge fading into the mat."""
    m, pal = new_movie("t33_shu_arch", T, "crimson")
    background(m, pal)
    handover(m, "iris", 40)
    cover_asset(m, 1, 720, 960)
    masked_photo(m, pal, "slot1", "rounded", [(0, (960, 560)), (T, (960, 545), "linear")],
                 [(0, 30), (6, 30, "out"), (46, 96), (T, 99, "linear")], rotation=[(0, 8), (6, 8, "out"), (46, 0)],
                 opacity=fade_in(4, 24), name="window photo")
    blossom_branch(m, pal, T, "tl", 50)
    blossom_branch(m, pal, T, "br", 66)
    lanterns(m, pal, T, [(1650, 300)], appear=(80, 80), size=100)
    gold_sparkles(m, pal, T, 6, 3333, appear=(90, 120))
    return m


def t34_heng_blinds(T):
    """The full-frame photo opens like blinds over the hand-over picture, then drifts."""
    m, pal = new_movie("t34_heng_blinds", T, "red")
    handover(m, "still", 62)
    cover_asset(m, 1, 1920, 1080)
    blinds_photo(m, "slot1", transform(anchor=(960, 540), position=[(0, (960, 540)), (62, (960, 540)), (T, (930, 530), "linear")],
                                       scale=[(0, 100), (62, 100), (T, 110, "linear")]),
                 9, 8, 62, stagger=4, name="full-frame photo")
    blind_slats(m, pal, 1920, 1080, 9, 8, 62, (960, 540), stagger=4)
    vignette(m, 0.9, span=(50, T))
    fireworks(m, pal, T, 3434, 4, region=(300, 1620, 140, 380), start=80, gap=(22, 30))
    paper_cut_corners(m, pal, 70)
    return m


def t35_shu2_doors(T):
    """Two portrait photos close over the hand-over picture like doors, a medallion on the seam."""
    m, pal = new_movie("t35_shu2_doors", T, "crimson")
    handover(m, "still", 48)
    doors = m.null("doors", transform(anchor=(960, 540), position=(960, 540), scale=[(0, 100), (48, 100), (T, 103, "linear")]))
    cover_asset(m, 1, 960, 1080)
    cover_asset(m, 2, 960, 1080)
    cell(m, "slot1", (480, 540), 6, 42, "left", parent=doors, name="left door")
    cell(m, "slot2", (1440, 540), 12, 48, "right", parent=doors, name="right door")
    gap_lines(m, pal, [((960, -20), (960, 1100))], 44, colour_key="accent", width=10)
    m.shapes("medallion", [group([ellipse(120, 120), stroke(rgb(pal, "accent"), 5, 100)]),
                           group([ellipse(150, 150), fill(hex_rgb("#c22a3a"), 100)]),
                           group([ellipse(170, 170), stroke(rgb(pal, "accent"), 4, 100)])],
             transform(position=(960, 540), scale=[(0, 0), (50, 0, "out"), (68, 100)], rotation=[(0, -90), (50, -90), (68, 0)]))
    from scenes import blossom_items
    m.shapes("medallion blossom", blossom_items(pal, 70), transform(position=(960, 540), scale=[(0, 0), (60, 0, "out"), (76, 100)],
                                                                   rotation=[(0, 0), (T, 40, "linear")]))
    gold_sparkles(m, pal, T, 8, 3535, appear=(70, 110))
    return m


def t36_heng4_flip(T):
    """Four landscape photos fill the frame in a red and gold grid, each flipping over."""
    m, pal = new_movie("t36_heng4_flip", T, "red")
    handover(m, "still", 82)
    grid = m.null("grid", transform(anchor=(960, 540), position=(960, 540), scale=[(0, 100), (82, 100), (T, 103, "linear")]))
    m.shapes("grid ground", [group([rect(WIDTH + 80, HEIGHT + 80), fill(hex_rgb("#9c1b1b"), 100)])],
             transform(position=(960, 540), opacity=fade_in(6, 20)), parent=grid)
    w, h = 952, 532
    for k, (centre, t0) in enumerate((((480, 270), 10), ((1440, 270), 24), ((1440, 810), 38), ((480, 810), 52)), start=1):
        cover_asset(m, k, w, h)
        cell(m, "slot%d" % k, centre, t0, t0 + 26, "flip", parent=grid, name="photo %d" % k)
    gap_lines(m, pal, [((960, 0), (960, 1080)), ((0, 540), (1920, 540))], 80, colour_key="accent", width=14)
    from scenes import blossom_items
    m.shapes("centre blossom", [group([ellipse(130, 130), fill(hex_rgb("#c22a3a"), 100)]),
                                group([ellipse(130, 130), stroke(rgb(pal, "accent"), 5, 100)])],
             transform(position=(960, 540), scale=[(0, 0), (86, 0, "out"), (102, 100)]))
    m.shapes("blossom", blossom_items(pal, 80), transform(position=(960, 540), scale=[(0, 0), (94, 0, "out"), (110, 100)],
                                                         rotation=[(0, 0), (T, 36, "linear")]))
    return m


def t37_heng_pageturn(T):
    """The hand-over picture turns away like a page, uncovering the photo under a night of fireworks."""
    m, pal = new_movie("t37_heng_pageturn", T, "night")
    background(m, pal)
    gold_sparkles(m, pal, T, 10, 3737, appear=(20, 60))
    fireworks(m, pal, T, 3738, 5, region=(200, 1720, 120, 420), start=40, gap=(24, 34))
    frame_asset(m, 1, 1440, 1080)
    card(m, "slot1", pal, (960, 560), [(0, 72), (T, 76, "linear")], rotation=[(0, -1.5), (T, 0.5, "linear")])
    page_turn(m, pal, 4, 64, paper="#fbeed2")
    return m


def closing_fade(T):
    m = new_movie("closing_fade", T)
    m.shapes("black", [group([rect(WIDTH, HEIGHT), fill((0, 0, 0))])], transform(position=(960, 540)))
    # the picture also drifts gently while it fades
    m.image("hand-over picture", "pic0", WIDTH, HEIGHT,
            transform(anchor=(960, 540), position=(960, 540), scale=[(0, 100), (95, 108, "linear")],
                      opacity=[(0, 100), (5, 100), (95, 0)]), span=(0, 96))
    gold = hex_rgb("#d6b46a")
    m.shapes("heart", [group([heart(90), stroke(gold, 4, 100)])],
             transform(position=(960, 540), scale=[(0, 80), (110, 110, "linear")],
                       opacity=[(0, 0), (55, 0), (80, 70), (108, 0), (T, 0)]))
    return m


# stem, frames, mblx, kind of motion (mbfl after the theme), slots (w, h, orientation), builder
TEMPLATES = [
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
    ("t12_heng2_pair", 175, "双张横照", "横照-左右并排", [(720, 540, "heng")] * 2, t12_heng2_pair),
    ("t13_heng2_stack", 200, "双张横照", "横照-交叠", [(0, 0, "heng")] * 2, t13_heng2_stack),
    ("t14_shu2_halves", 175, "双张竖照", "竖照-开门", [(960, 1080, "shu")] * 2, t14_shu2_halves),
    ("t15_shu2_tilt", 200, "双张竖照", "竖照-斜放", [(0, 0, "shu")] * 2, t15_shu2_tilt),
    ("t16_heng3_collage", 225, "三张横照", "横照-拼贴",
     [(960, 720, "heng"), (720, 540, "heng"), (720, 540, "heng")], t16_heng3_collage),
    ("t17_heng_kenburns", 175, "单张横照", "全屏-缓慢推移", [(0, 0, "heng")], t17_heng_kenburns),
    ("t18_shuheng_heart", 175, "单张横竖皆可", "心形-柔边", [(0, 0, "shuheng")], t18_shuheng_heart),
    ("t19_shu2_book", 200, "双张竖照", "翻页-相册", [(0, 0, "shu")] * 2, t19_shu2_book),
    ("t20_heng4_grid", 200, "四张横照", "四格-依次滑入", [(952, 532, "heng")] * 4, t20_heng4_grid),
    ("t21_heng_pan_full", 200, "单张横照", "全屏-推入平移", [(0, 0, "heng")], t21_heng_pan_full),
    ("t22_heng3_film", 225, "三张横照", "胶片-滑入", [(540, 380, "heng")] * 3, t22_heng3_film),
    ("t23_heng_rounded", 175, "单张横照", "圆角-柔边", [(0, 0, "heng")], t23_heng_rounded),
    ("t24_shu3_split", 200, "三张竖照", "分屏-三联", [(640, 1080, "shu")] * 3, t24_shu3_split),
    ("t25_heng_tiles", 200, "单张横照", "拼块-逐块出现", [(0, 0, "heng")], t25_heng_tiles),
    ("t26_shuheng2_bubbles", 200, "双张横竖皆可", "圆形-泡泡柔边", [(0, 0, "shuheng")] * 2, t26_shuheng2_bubbles),
    ("t27_shu_blinds", 175, "单张竖照", "百叶窗-打开", [(0, 0, "shu")], t27_shu_blinds),
    ("t28_shu4_cards", 225, "四张竖照", "四张-依次落下", [(0, 0, "shu")] * 4, t28_shu4_cards),
    ("t29_heng2_diagonal", 200, "双张横照", "分屏-斜线", [(0, 0, "heng")] * 2, t29_heng2_diagonal),
    ("t30_shuheng4_flip", 225, "四张横竖皆可", "四格-翻转", [(0, 0, "shuheng")] * 4, t30_shuheng4_flip),
    ("t31_heng_fireworks", 200, "单张横照", "全屏-烟花", [(0, 0, "heng")], t31_heng_fireworks),
    ("t32_heng_unfold", 200, "单张横照", "折页-展开", [(0, 0, "heng")], t32_heng_unfold),
    ("t33_shu_arch", 175, "单张竖照", "圆角-柔边", [(0, 0, "shu")], t33_shu_arch),
    ("t34_heng_blinds", 200, "单张横照", "百叶窗-全屏", [(0, 0, "heng")], t34_heng_blinds),
    ("t35_shu2_doors", 200, "双张竖照", "分屏-合门", [(960, 1080, "shu")] * 2, t35_shu2_doors),
    ("t36_heng4_flip", 225, "四张横照", "四格-翻转", [(952, 532, "heng")] * 4, t36_heng4_flip),
    ("t37_heng_pageturn", 200, "单张横照", "翻页-揭开", [(0, 0, "heng")], t37_heng_pageturn),
]

CLOSING = ("closing_fade", 125, closing_fade)
