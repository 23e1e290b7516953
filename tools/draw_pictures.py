#!/usr/bin/env python3
"""Draws the program's pictures into resources/ with ImageMagick's convert.

Every picture is drawn on a canvas four (or more) times its size and reduced
with a box filter, which gives smooth edges at icon size.

Conventions the program relies on:
- button icons are drawn on pure white, which the program makes transparent;
  white that must stay visible is drawn as #f4f4f4;
- mask pictures are black where the picture shows and white where it is hidden.

Run from anywhere: python3 tools/draw_pictures.py
"""
import math
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources")
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
KEPT_WHITE = "#f4f4f4"


def run(args):
    subprocess.run(["convert"] + [str(a) for a in args], check=True)


def shape(primitive, fill="none", stroke="none", width=0, cap="round", join="round"):
    return ["-fill", fill, "-stroke", stroke, "-strokewidth", width,
            "-draw", f"stroke-linecap {cap} stroke-linejoin {join} {primitive}"]


def text(s, size, fill, font=FONT_BOLD, dx=0, dy=0):
    return ["-font", font, "-pointsize", size, "-fill", fill, "-stroke", "none",
            "-gravity", "center", "-annotate", f"{dx:+d}{dy:+d}", s, "+gravity"]


def poly(points):
    return "polygon " + " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def polyline(points):
    return "polyline " + " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def render(name, size, ops, background="white", scale=4, post=()):
    big = size * scale
    run(["-size", f"{big}x{big}", f"xc:{background}"] + ops
        + ["-filter", "Box", "-resize", f"{size}x{size}", "-depth", 8, "-strip"] + list(post)
        + [os.path.join(OUT, name)])


# ---- 25 x 25 button icons on white (design grid 100 x 100) ----

def newnote():
    page = [(22, 8), (62, 8), (80, 26), (80, 92), (22, 92)]
    ops = shape(poly(page), "#fff6c2", "#8a7630", 4)
    ops += shape(poly([(62, 8), (62, 26), (80, 26)]), "#e6d48a", "#8a7630", 4)
    for y, x2 in ((40, 70), (52, 70), (64, 52)):
        ops += shape(f"line 31,{y} {x2},{y}", stroke="#b3a260", width=5)
    ops += shape("circle 72,74 72,52", "#2e9e3e", "#1c6a27", 4)
    ops += shape("rectangle 60,70 84,78", KEPT_WHITE)
    ops += shape("rectangle 68,62 76,86", KEPT_WHITE)
    render("newnote.gif", 25, ops)


def infoicon():
    ops = shape("circle 50,50 50,7", "#2a6fd6", "#1b4c9a", 4)
    ops += shape("circle 50,27 50,19", KEPT_WHITE)
    ops += shape("roundrectangle 43,40 57,80 3,3", KEPT_WHITE)
    ops += shape("rectangle 36,40 50,47", KEPT_WHITE)
    ops += shape("rectangle 36,74 64,81", KEPT_WHITE)
    render("infoicon.gif", 25, ops)


def deleteicon():
    ops = shape("circle 50,50 50,7", "#d83030", "#961b1b", 4)
    ops += shape("line 33,33 67,67", stroke=KEPT_WHITE, width=13)
    ops += shape("line 67,33 33,67", stroke=KEPT_WHITE, width=13)
    render("deleteicon.gif", 25, ops)


def printicon():
    ops = shape("rectangle 28,8 72,40", "#f8f8f8", "#5c5c5c", 4)
    ops += shape("roundrectangle 8,34 92,74 10,10", "#8c97a8", "#454e5c", 4)
    ops += shape("rectangle 8,50 92,56", "#6d7889")
    ops += shape("circle 80,44 80,40", "#35c043")
    ops += shape("rectangle 24,58 76,94", "#f8f8f8", "#5c5c5c", 4)
    for y, x2 in ((70, 66), (80, 58)):
        ops += shape(f"line 33,{y} {x2},{y}", stroke="#9a9a9a", width=4)
    render("print.gif", 25, ops)


def gear_points(cx, cy, outer, inner, teeth):
    pts = []
    for i in range(teeth):
        base = 2 * math.pi * i / teeth
        step = 2 * math.pi / teeth
        for frac, r in ((0.0, inner), (0.12, outer), (0.38, outer), (0.5, inner)):
            a = base + frac * step
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def prefsicon():
    ops = shape(poly(gear_points(50, 50, 45, 33, 8)), "#7f8996", "#49515c", 4)
    ops += shape("circle 50,50 50,28", "#a3acb8", "#49515c", 3)
    ops += shape("circle 50,50 50,38", "white", "#49515c", 4)
    render("prefsicon.gif", 25, ops)


def statistics():
    ops = []
    for (x1, y1, x2), colour in zip(((18, 58, 32), (38, 36, 52), (58, 18, 72), (78, 46, 92)),
                                   ("#e05050", "#f0b030", "#3cae4a", "#3a78d8")):
        ops += shape(f"rectangle {x1},{y1} {x2},88", colour, "#333333", 3)
    ops += shape(polyline([(10, 8), (10, 90), (96, 90)]), stroke="#333333", width=5, cap="square")
    render("statistics.gif", 25, ops)


def arrows():
    render("arrowdown.gif", 25, shape(poly([(20, 34), (80, 34), (50, 70)]), "#505660", "#3a3f47", 5))
    render("arrowup.gif", 25, shape(poly([(20, 66), (80, 66), (50, 30)]), "#505660", "#3a3f47", 5))


# ---- 14 x 14 backdrops of the course summary switch ----

def switch_backdrops():
    render("telephone.png", 14, text("\u260e", 74, "#303030", FONT, dy=3), scale=5)
    render("numbers.png", 14, text("12", 44, "#303030", FONT_BOLD, dy=1), scale=5)


# ---- the program icon: a dimpled golf ball on a tee (design 512 x 512) ----

BALL_C = (256, 200)
BALL_R = 165
TEE = [(180, 350), (332, 350), (312, 378), (284, 394), (270, 400), (264, 490), (256, 506),
       (248, 490), (242, 400), (228, 394), (200, 378)]


def dimples():
    """Dimples spread evenly over the front of the ball, foreshortened towards the rim."""
    cx, cy = BALL_C
    ops = ["-fill", "rgba(70,76,88,0.24)", "-stroke", "rgba(255,255,255,0.35)", "-strokewidth", 1.5]
    n = 520
    golden = math.pi * (3 - math.sqrt(5))
    for i in range(n):
        y = 1 - 2 * (i + 0.5) / n
        r = math.sqrt(1 - y * y)
        x, z = r * math.cos(golden * i), r * math.sin(golden * i)
        if z < 0.18:
            continue
        px, py = cx + BALL_R * x, cy + BALL_R * y
        size = 11.5
        angle = math.degrees(math.atan2(y, x))
        ops += ["-draw", f"translate {px:.1f},{py:.1f} rotate {angle:.1f} "
                         f"ellipse 0,0 {size * z:.2f},{size:.2f} 0,360"]
    return ops


def ball_picture(path, size, prefix):
    cx, cy = BALL_C
    with tempfile.TemporaryDirectory() as tmp:
        grad, disk, ball = (os.path.join(tmp, n) for n in ("grad.png", "disk.png", "ball.png"))
        run(["-size", "512x512", "-define", f"gradient:center={cx - 60},{cy - 70}",
             "-define", "gradient:radii=300,300", "radial-gradient:#ffffff-#98a0ad", grad])
        run(["-size", "512x512", "xc:black", "-fill", "white",
             "-draw", f"circle {cx},{cy} {cx},{cy - BALL_R}", disk])
        run([grad, disk, "-alpha", "off", "-compose", "CopyOpacity", "-composite", ball])
        ops = shape(poly(TEE), "#e0a847", "#8b5e1a", 6)
        ops += shape("line 262,404 258,488", stroke="#f3cf83", width=6)
        ops += [ball, "-compose", "over", "-composite"]
        ops += dimples()
        ops += shape(f"circle {cx},{cy} {cx},{cy - BALL_R}", stroke="#6f7682", width=5)
        run(["-size", "512x512", "xc:white"] + ops
            + ["-filter", "Box", "-resize", f"{size}x{size}", "-depth", 8, "-strip", prefix + path])


def ball_mask(path, size, prefix):
    cx, cy = BALL_C
    ops = shape(poly(TEE), "black", "black", 6)
    ops += shape(f"circle {cx},{cy} {cx},{cy - BALL_R - 3}", "black")
    run(["-size", "512x512", "xc:white"] + ops
        + ["-filter", "Box", "-resize", f"{size}x{size}", "-threshold", "50%",
           "-depth", 8, "-strip", "-compress", "none", prefix + path])


def program_icons():
    ball_picture(os.path.join(OUT, "Round Ball Icon"), 128, "png:")
    ball_mask(os.path.join(OUT, "Round Ball Icon Mask.tif"), 128, "tiff:")
    ball_picture(os.path.join(OUT, "Round Ball Icon 32.tif"), 32, "tiff:")
    ball_mask(os.path.join(OUT, "Round Ball Icon Mask 32.tif"), 32, "tiff:")


# ---- 32 x 32 toolbar icons with masks (design 128 x 128) ----

def masked(name, mask_name, ops, mask_ops):
    render(name, 32, ops + ["-quality", 95], scale=4)
    render(mask_name, 32, mask_ops, scale=4, post=["-threshold", "50%", "-quality", 95])


def settings_icon():
    panel = "roundrectangle 8,8 120,120 20,20"
    ops = shape(panel, "#e7ecf4", "#56657c", 6)
    for i, y in enumerate((22, 53, 84)):
        ops += shape(f"roundrectangle 22,{y} 46,{y + 24} 4,4", "#fbfbfb", "#56657c", 5)
        ops += shape(f"rectangle 58,{y + 8} {106 - 12 * i},{y + 16}", "#8b97aa")
        if i < 2:
            ops += shape(polyline([(26, y + 12), (33, y + 20), (50, y - 2)]),
                         stroke="#2f9e3f", width=8)
    masked("settingsicon.jpg", "settingsiconmask.jpg", ops, shape(panel, "black", "black", 6))


def defaults_icon():
    card = "roundrectangle 12,8 92,120 10,10"
    ops = shape(card, "#fffcec", "#646464", 5)
    ops += shape("rectangle 12,8 92,30", "#3f8f3f")
    for y in (46, 64, 82, 100):
        ops += shape(f"line 20,{y} 84,{y}", stroke="#b8b8a8", width=3)
    for x in (44, 64):
        ops += shape(f"line {x},36 {x},110", stroke="#b8b8a8", width=3)
    # pencil lying from bottom left to top right
    d = (1 / math.sqrt(2), -1 / math.sqrt(2))
    n = (1 / math.sqrt(2), 1 / math.sqrt(2))
    tip, w = (58, 112), 9

    def at(t, s):
        return (tip[0] + d[0] * t + n[0] * s, tip[1] + d[1] * t + n[1] * s)

    ops += shape(poly([at(0, 0), at(18, -w), at(18, w)]), "#f1d2a6", "#5a4630", 3)
    ops += shape(poly([at(0, 0), at(6, -3), at(6, 3)]), "#333333")
    ops += shape(poly([at(18, -w), at(70, -w), at(70, w), at(18, w)]), "#f5c227", "#5a4630", 3)
    ops += shape(poly([at(70, -w), at(80, -w), at(80, w), at(70, w)]), "#e88a9a", "#5a4630", 3)
    pencil = [at(0, 0), at(18, -w - 2), at(80, -w - 2), at(80, w + 2), at(18, w + 2)]
    mask = shape(card, "black", "black", 5) + shape(poly(pencil), "black", "black", 3)
    masked("defaultsicon.jpg", "defaultsiconmask.jpg", ops, mask)


# ---- 16 x 16 comment buttons, transparent background (design 64 x 64) ----

def comment_button(name, fill, ink):
    ops = shape("roundrectangle 5,7 59,45 10,10", fill, ink, 4)
    ops += shape(poly([(16, 43), (12, 59), (30, 43)]), fill, ink, 4)
    ops += shape("rectangle 16,41 30,45", fill)
    for y, x2 in ((19, 48), (29, 40)):
        ops += shape(f"line 15,{y} {x2},{y}", stroke=ink, width=5)
    render(name, 16, ops, background="none", post=["-channel", "A", "-threshold", "50%", "+channel"])


def comment_buttons():
    comment_button("maximize.gif", "#fff7c4", "#5e5218")
    comment_button("greyedmaximize.gif", "#eeeeee", "#a6a6a6")


# ---- 20 x 20 tee-shot symbols (design 80 x 80) ----

ROUGH = "#3d7a2a"
FAIRWAY = ("#6fc24c", "#80d25d")
PUTTING = "#a2e67e"
FRINGE = "#5fae3f"


def tufts(points):
    ops = []
    for x, y in points:
        ops += shape(polyline([(x - 5, y - 6), (x, y + 2), (x + 5, y - 6)]), stroke="#2a5a1c", width=3)
    return ops


def ball(x, y, r=7):
    return shape(f"circle {x},{y} {x},{y - r}", "#ffffff", "#6a6a6a", 2)


def fairway_band(x1, x2):
    ops = []
    for i, y in enumerate(range(0, 80, 16)):
        ops += shape(f"rectangle {x1},{y} {x2},{y + 16}", FAIRWAY[i % 2])
    return ops


def border():
    return shape("rectangle 2,2 77,77", stroke="rgba(0,0,0,0.45)", width=4, join="miter")


def tee_shot(name, ops, background=ROUGH):
    render(name, 20, ops + border(), background=background)


def tee_shots():
    tee_shot("TeeShotFairway.gif", tufts([(12, 22), (68, 58)]) + fairway_band(20, 60) + ball(40, 42))
    tee_shot("TeeShotFringe.gif",
             shape("circle 40,40 40,9", FRINGE) + shape("circle 40,40 40,19", PUTTING) + ball(58, 58))
    tee_shot("TeeShotGreen.gif",
             shape("circle 40,44 40,12", FRINGE) + shape("circle 40,44 40,18", PUTTING)
             + shape("ellipse 42,58 6,3 0,360", "#1d1d1d")
             + shape("line 42,57 42,12", stroke="#2e2e2e", width=3)
             + shape(poly([(43, 12), (66, 20), (43, 28)]), "#e02a2a", "#8e1515", 2))
    tee_shot("TeeShotLeftRough.gif", fairway_band(44, 80) + tufts([(12, 16), (28, 64)]) + ball(20, 40))
    tee_shot("TeeShotRightRough.gif", fairway_band(0, 36) + tufts([(68, 16), (52, 64)]) + ball(60, 40))
    tee_shot("TeeShotRoughOther.gif",
             tufts([(14, 16), (40, 12), (66, 18), (14, 66), (40, 70), (66, 64), (16, 42), (64, 42)])
             + ball(40, 42))
    tee_shot("TeeShotBunker.gif",
             shape("ellipse 40,42 33,24 0,360", "#ecd9a2", "#c3a766", 3)
             + shape("ellipse 30,34 10,4 0,360", "#f6e9c4") + ball(48, 46))
    waves = []
    for y in (20, 40, 60):
        waves += shape(polyline([(x, y + 5 * math.sin(x / 6.0)) for x in range(4, 78, 3)]),
                       stroke="#cfe6ff", width=5)
    tee_shot("TeeShotWater.gif", waves, background="#2f7fd3")
    tee_shot("TeeShotPenalty.gif", text("P", 60, "#ffffff", dy=2), background="#d22f2f")
    tee_shot("TeeShotUnknown.gif", text("?", 62, "#505050", dy=2), background="#d4d4d4")


def main():
    os.makedirs(OUT, exist_ok=True)
    for draw in (newnote, infoicon, deleteicon, printicon, prefsicon, statistics, arrows,
                 switch_backdrops, program_icons, settings_icon, defaults_icon, comment_buttons,
                 tee_shots):
        draw()
    return 0


if __name__ == "__main__":
    sys.exit(main())
