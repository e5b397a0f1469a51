#!/usr/bin/env python3
"""Reads the battle window's readouts from a screenshot, as a player sees them.

Usage: readout.py SCREENSHOT.ppm LEFT TOP
  SCREENSHOT.ppm  a binary PPM of the whole screen (import -window root -depth 8 x.ppm)
  LEFT TOP        the battle window's client area on the screen, in pixels

Prints one line of shell assignments:
  clock=4:59 points1=600 points2=573 light1=#FF0000 light2=#000000
Each digit picture is read by sampling the centres of its seven segments: lit red, unlit
dark red. An unlit digit (all seven segments dark) reads "_", a segment pattern that is no
digit, or a sample that is neither lit nor unlit (a picture missing, moved or covered),
reads "?". The lights give the colour of a pixel of each light that no caption covers.
"""
import sys

# Places in the battle window, in twips (15 per pixel at scale 1): left, top, width, height.
CLOCK = [(3960, 1200, 375, 645), (4440, 1200, 255, 405), (4680, 1200, 255, 405)]
POINTS = {
    1: [(240, 5760, 495, 765), (720, 5760, 495, 765), (1200, 5760, 495, 765)],
    2: [(7680, 5760, 495, 765), (8160, 5760, 495, 765), (8640, 5760, 495, 765)],
}
# Inside each turn light, left of its centred "Ready!!" caption.
LIGHTS = {1: (180, 4260), 2: (6780, 4260)}
TWIPS_PER_PIXEL = 15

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
        left, top, width, height = (v // TWIPS_PER_PIXEL for v in place)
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

    def light(self, player):
        x, y = (v // TWIPS_PER_PIXEL for v in LIGHTS[player])
        return "#%02X%02X%02X" % self.rgb(x, y)


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__.split("\n\n")[1])
    screen = Screen(argv[1], int(argv[2]), int(argv[3]))
    clock = [screen.digit(p) for p in CLOCK]
    print(f"clock={clock[0]}:{clock[1]}{clock[2]}"
          f" points1={''.join(screen.digit(p) for p in POINTS[1])}"
          f" points2={''.join(screen.digit(p) for p in POINTS[2])}"
          f" light1={screen.light(1)} light2={screen.light(2)}")


if __name__ == "__main__":
    main(sys.argv)
