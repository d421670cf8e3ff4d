#!/usr/bin/python3
"""Makes the interface's own font from one face of a larger collection.

    make-font.py SOURCE.ttc FACE FAMILY OUTPUT.otf

The collection's face holds every glyph of four written forms of Chinese, Japanese and Korean, some 65,000;
the interface draws a few hundred of them, yet each glyph it reads brings the pages around it into memory.
The font made here keeps the characters of simplified Chinese text in common use (the national standard set
of 6,763 and its symbols), the Latin, punctuation and symbol blocks, and the rules of layout for horizontal
simplified Chinese, as they stand in the source, so that text drawn from it is the same to the pixel. A
character beyond it is drawn from the source's family, which the interface names as its fallback.
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

# Blocks kept whole beside the standard set: Basic Latin, Latin-1 and Latin Extended-A, general punctuation,
# letter-like symbols, number forms and arrows, enclosed numbers, geometric shapes, CJK punctuation, and the
# full- and half-width forms.
BLOCKS = [(0x20, 0x7E), (0xA0, 0x17F), (0x2000, 0x206F), (0x2100, 0x21FF), (0x2460, 0x24FF), (0x25A0, 0x25FF),
          (0x3000, 0x303F), (0xFF00, 0xFFEF)]

# The layout of horizontal text: what the text shaper applies to it, for the scripts the interface writes in,
# in their default and simplified Chinese forms.
FEATURES = ["ccmp", "rlig", "calt", "clig", "liga", "kern", "mark", "mkmk", "rvrn", "locl"]
SCRIPTS = ["DFLT.dflt"] + [f"{script}.{language}" for script in ("latn", "hani", "cyrl", "grek", "kana", "hang")
                           for language in ("dflt", "ZHS")]


def characters():
    kept = set()
    for first in range(0xA1, 0xF8):
        for second in range(0xA1, 0xFF):
            try:
                kept.add(ord(bytes([first, second]).decode("gb2312")))
            except UnicodeDecodeError:
                pass
    for first, last in BLOCKS:
        kept.update(range(first, last + 1))
    return sorted(kept)


def main(source, face, family, output):
    font = TTCollection(source).fonts[int(face)]
    # The same font from the same source, whenever it is made.
    font.recalcTimestamp = False
    original = font["name"].getDebugName(1)
    options = subset.Options()
    options.layout_features = FEATURES
    options.layout_scripts = SCRIPTS
    options.prune_unicode_ranges = False
    options.notdef_outline = True
    # The source's copyright and licence go with it.
    options.name_IDs = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters())
    subsetter.subset(font)
    # A family of its own, so that the source's family stays what it is for the characters beyond this one.
    names = font["name"]
    style = names.getDebugName(2)
    postscript = f"{family.replace(' ', '')}-{style}"
    for record in names.names:
        if record.nameID in (1, 4, 16):
            record.string = record.toUnicode().replace(original, family)
        elif record.nameID in (3, 6):
            record.string = postscript
    top = font["CFF "].cff
    top.fontNames = [postscript]
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
