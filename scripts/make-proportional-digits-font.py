#!/usr/bin/python3
"""Writes Pneumora/testdata/ProportionalDigits.ttf: a font whose ten digits are each of another
width (plain boxes), the kind of app font whose numbers jostle as they change. The screen tests
make it the app's font to see that numbers shown in place or in columns keep one width.
Needs python3-fonttools (Debian); run from the top folder."""

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen


def box(width):
    pen = TTGlyphPen(None)
    pen.moveTo((50, 0))
    pen.lineTo((50, 700))
    pen.lineTo((width - 50, 700))
    pen.lineTo((width - 50, 0))
    pen.closePath()
    return pen.glyph()


digits = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]
widths = {name: 300 + 40 * index for index, name in enumerate(digits)}
builder = FontBuilder(1000, isTTF=True)
builder.setupGlyphOrder([".notdef", "space"] + digits)
builder.setupCharacterMap({0x20: "space", **{0x30 + index: name for index, name in enumerate(digits)}})
glyphs = {".notdef": box(500), "space": TTGlyphPen(None).glyph()}
glyphs.update({name: box(widths[name]) for name in digits})
builder.setupGlyf(glyphs)
metrics = {".notdef": (500, 50), "space": (250, 0)}
metrics.update({name: (widths[name], 50) for name in digits})
builder.setupHorizontalMetrics(metrics)
builder.setupHorizontalHeader(ascent=800, descent=-200)
builder.setupNameTable({"familyName": "Proportional Digits Test", "styleName": "Regular"})
builder.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
builder.setupPost()
builder.save("Pneumora/testdata/ProportionalDigits.ttf")
