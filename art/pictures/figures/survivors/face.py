"""The features of a living face.

A head is 200 units from crown to chin, with the eyes at y = 0, and is turned a little to the right. Relief would
coarsen it, so it is laid flat in full light and its shadows are painted.
"""

from dataclasses import dataclass

from ..rig.figure import Figure, Stuff
from ..rig.paths import curves, oval, ribbon, spaced

LASH = "140e10"


@dataclass(frozen=True)
class Complexion:
    base: str
    shade: str
    deep: str
    shine: str
    blush: str


def flat(f: Figure, colour: str, outline: str, line=2.2):
    f.part(Stuff(colour, wear=0, puff=0), outline, line=line, cast=0)
    f.light(outline)


def ear(f: Figure, skin: Complexion):
    flat(f, skin.base, "-58,0 -68,-10 -78,-2 -76,20 -66,38 -56,36")
    f.paint("-62,6 -70,0 -71,14 -63,28", skin.shade)
    f.pen("-62,2 -69,-4 -73,4 -70,20 | -62,12 -66,17 -62,27", 1)


def eye(f: Figure, skin: Complexion, iris: str, opening: float, lashes: float, glance: float):
    """An eye about the origin with its outer corner on the right. `glance` moves the iris along it."""
    upper = f"-15,2.5! -8,{-4.6 * opening} 2,{-6.4 * opening} 10,{-4.6 * opening} 16,-1!"
    f.paint("-20,2 -14,-12 6,-15 21,-7 19,4 4,10", skin.shade, 0.75, soft=1.6)
    f.part(Stuff("ece4d8", wear=0, puff=0), f"{upper} 9,{4 * opening} -2,{4.8 * opening}", line=0, cast=0)
    f.light(oval(0, 0, 20))
    f.paint(oval(glance, -1.6, 7.2), LASH)
    f.paint(oval(glance, -1.4, 6.1), iris)
    f.paint(oval(glance, -1.8, 3), LASH)
    f.paint(ribbon(upper, 1, 3.6, 3.6, 1), "30202c", 0.5)
    f.paint(oval(glance - 2.6, -2.4, 1.4), "ffffff", glow=0.3)
    f.everywhere()
    flick = f" {16 + lashes * 2},{-1 - lashes * 1.6}"
    f.black(
        ribbon(upper.replace("!", "") + flick, 0.4, 0.9 + lashes * 0.2, 1.2 + lashes * 0.35, 1.1 + lashes * 0.4, 0.2)
    )
    f.pen(f"16,-1 9,{4.2 * opening} -2,{5.1 * opening} -11,4", 0.55)
    f.pen(f"-13,{-5 * opening} -2,{-6.4 * opening - 4} 14,{-4 * opening - 4}", 0.55)


def hair(f: Figure, stuff: Stuff, sheen: str, paths: str, width: float):
    """Locks laid one over another, each with a streak of light along it."""
    for path in curves(paths):
        f.part(stuff, ribbon(path, width * 0.45, width, width * 0.95, width * 0.6, 0.2), line=1.1, cast=3)
        along = spaced(path, 12)
        f.paint(ribbon(along[1:7] - width * 0.2, 0.1, width * 0.25, 0.1), sheen, 0.75)
        f.pen([along[3:] + width * 0.2, along[:6] + width * 0.3], 0.5)
