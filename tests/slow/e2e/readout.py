#!/usr/bin/env python3
"""Reads the battle window's readouts from a screenshot, as a player sees them.

Usage: readout.py SCREENSHOT.ppm LEFT TOP
  SCREENSHOT.ppm  a binary PPM of the whole screen (import -window root -depth 8 x.ppm)
  LEFT TOP        the battle window's client area on the screen, in pixels
The readouts' places come from the window layout the build writes (tests/layout), named by
the environment variable BRAWL_LAYOUT.

Prints one line of shell assignments:
  clock=4:59 points1=600 points2=573 light1=#FF0000 light2=#000000
Each digit picture is read by sampling the centres of its seven segments: lit red, unlit
dark red. An unlit digit (all seven segments dark) reads "_", a segment pattern that is no
digit, or a sample that is neither lit nor unlit (a picture missing, moved or covered),
reads "?". The lights give the colour of a pixel of each light that no caption covers.
"""
import os
import sys

# The battle window's readouts by control name: the clock's digits, each player's hit-point
# digits, and the turn lights.
CLOCK = ["ImgMin", "ImgSec10", "ImgSec1"]
POINTS = {1: ["ImgChar11", "ImgChar12", "ImgChar13"], 2: ["ImgChar21", "ImgChar22", "ImgChar23"]}
LIGHTS = {1: "ShpBacklight1", 2: "ShpBacklight2"}
# A light is sampled this many pixels inside its left edge, half-way down: left of its
# "Ready!!" caption, which starts further in.
LIGHT_INSET = 4


def battle_layout(path):
    """The battle window's control rectangles (left, top, width, height) by name."""
    places = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if len(fields) == 6 and fields[0] == "FrmBattle":
                places[fields[1]] = tuple(int(v) for v in fields[2:])
    return places


# The digit pictures are 50 x 75 pixels, stretched to their control. Centres of the segments
# a to g in picture pixels.
PICTURE_SIZE = (50, 75)
SEGMENT_CENTRES = [
    (23.5, 7.5),   # a, top
    (39.5, 22.0),  # b, upper right
    (39.5, 52.5),  # c, lower right
    (23.0, 69.5),  # d, bottom
    (6.5, 52.5),   # e, lower left
    (6.5, 22.0),   # f, upper left
    (23.5, 37.5),  # g, middle
]
# Lit segments, as the string of segment letters, for each digit.
DIGITS = {
    "bc": "1", "abdeg": "2", "abcdg": "3", "bcfg": "4", "acdfg": "5",
    "acdefg": "6", "abc": "7", "abcdefg": "8", "abcfg": "9", "abcdef": "0",
    "": "_",
}


def read_ppm(path):
    """Returns (width, height, bytes) of a binary PPM with 8-bit samples."""
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise ValueError(f"{path}: not an 8-bit binary PPM")
    return int(fields[1]), int(fields[2]), data[pos + 1:]


class Screen:
    def __init__(self, path, left, top):
        self.width, self.height, self.pixels = read_ppm(path)
        self.left, self.top = left, top

    def rgb(self, x, y):
        """The colour of window pixel x, y as (r, g, b)."""
        sx, sy = self.left + x, self.top + y
        if not (0 <= sx < self.width and 0 <= sy < self.height):
            raise ValueError(f"pixel {sx},{sy} is off the screen")
        i = 3 * (sy * self.width + sx)
        return tuple(self.pixels[i:i + 3])

    def digit(self, place):
        left, top, width, height = place
        lit = ""
        for letter, (cx, cy) in zip("abcdefg", SEGMENT_CENTRES):
            x = left + int((cx + 0.5) * width / PICTURE_SIZE[0])
            y = top + int((cy + 0.5) * height / PICTURE_SIZE[1])
            r, g, b = self.rgb(x, y)
            if r >= 0x80 and g < 0x40 and b < 0x40:
                lit += letter
            elif not (0x10 <= r < 0x50 and g < 0x20 and b < 0x30):
                return "?"
        return DIGITS.get(lit, "?")

    def light(self, place):
        left, top, _, height = place
        return "#%02X%02X%02X" % self.rgb(left + LIGHT_INSET, top + height // 2)


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__.split("\n\n")[1])
    screen = Screen(argv[1], int(argv[2]), int(argv[3]))
    places = battle_layout(os.environ["BRAWL_LAYOUT"])
    clock = [screen.digit(places[name]) for name in CLOCK]
    points = {p: "".join(screen.digit(places[name]) for name in POINTS[p]) for p in POINTS}
    lights = {p: screen.light(places[name]) for p, name in LIGHTS.items()}
    print(f"clock={clock[0]}:{clock[1]}{clock[2]}"
          f" points1={points[1]} points2={points[2]}"
          f" light1={lights[1]} light2={lights[2]}")

if __name__ == "__main__":
    main(sys.argv)
