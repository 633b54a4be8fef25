"""The portrait of an empty slot: a hood with nobody in it yet."""

from pathlib import Path

from recipes import recipe

from ..rig import trim
from ..rig.figure import Stuff
from ..rig.paths import symmetric
from .face import flat
from .sheets import portrait

COAT = Stuff("56686e", wear=0.3)


def stranger(f):
    with f.at(80):
        f.part(COAT, symmetric("0,100 34,108 68,126 82,190 0,200"))
        for _ in f.both_sides():
            f.pen("64,140 60,152 60,170", 0.8, fold=2)
            trim.strap(f, Stuff("4c4436", wear=0.3), "44,112 48,140 46,180", 5.5)
        f.part(COAT, symmetric("0,12 20,18 38,48 44,88 38,114 16,130 0,138!"), cast=5)
        for _ in f.both_sides():
            f.pen("36,60 38,90 28,114 | 8,18 22,30 30,44 | 34,112 20,124 6,130", 0.6, fold=2)
        f.part(COAT, symmetric("0,28 18,35 31,64 30,96 14,117 0,126!"), line=0.8, cast=1)
        flat(f, "0a1014", symmetric("0,33 16,39 27,65 26,94 12,112 0,120!"), line=0.7)
        f.stencil("?", 0, 96, 56, "e8843c")


@recipe("images/avatar_unknown_1.jpg")
def unknown(out: Path):
    portrait("unknown", stranger, (0, 0, 160)).save(out, quality=92, subsampling=0)
