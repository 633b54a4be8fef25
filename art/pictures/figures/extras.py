"""People who stand in the backdrops. The player may be either survivor, so the traveller keeps the hood up."""

from PIL import Image

from .rig import limbs, trim
from .rig.figure import Figure, Stuff
from .rig.lighting import Light, render
from .rig.paths import joined, oval, ragged, ribbon, slab, symmetric

SHEET = (0, 0, 400, 720)
COAT, TROUSERS, PACK = Stuff("8c7050", wear=0.6), Stuff("5c6c7c", wear=0.6), Stuff("7c8458", wear=0.5)
LEATHER, BEDROLL, SCARF = Stuff("5c483a", wear=0.4), Stuff("a85038", wear=0.4), Stuff("d0a048", wear=0.3)
SKIN, DEAD_SKIN = Stuff("d8a078", wear=0), Stuff("b0bca4")


def backlit(draw, rim="ffb060", bands=("2c4450", "5c7880", "90a4a4")) -> Image.Image:
    """A drawing lit from behind and to the right."""
    figure = Figure(draw.__name__, SHEET, zoom=2)
    draw(figure)
    return render(figure, Light(bands, rim, rim_width=7, hatching=0.3))


def _legs_from_behind(f, cloth):
    for _ in f.both_sides():
        f.part(LEATHER, "36,640! 74,640! 76,690 86,704 78,718! 38,718! 34,700")
        limbs.trouser_leg(f, cloth, "30,380 46,526 55,660", 37, 1, 192)


def traveller_from_behind(f):
    with f.at(200):
        _legs_from_behind(f, TROUSERS)
        hem = ragged("92,452 0,462 -78,446", f.random("hem"), 7, 16)
        f.part(COAT, joined("-78,446 -66,300 -78,160 -30,124 30,124 78,160 68,300 92,452", hem))
        f.pen("0,370 2,458 | -40,360 -48,440 | 44,360 58,446", 1.2, fold=5)
        for _ in f.both_sides():
            with f.at(108, 356, 0, 1.05):
                limbs.fist(f, LEATHER)
            limbs.sleeve(f, COAT, "72,166 100,266 108,360", 25, 1)
        f.part(SCARF, ribbon("20,124 80,112 124,126 176,104", 10, 12, 9, 1))
        f.part(COAT, symmetric("0,14 24,22 38,56 40,98 44,128 0,150"))
        f.pen("0,16 2,70 0,130 | -34,104 -16,120 | 36,102 18,120", 1, fold=3)
        f.part(PACK, symmetric("0,160 44,166 56,220 58,320 0,334"), cast=10)
        f.part(PACK, symmetric("0,158 46,164 52,216! 0,226"))
        trim.pouch(f, PACK, -30, 256, 60, 54)
        f.part(BEDROLL, slab(-70, 322, 140, 42, 12), cast=8)
        for _ in f.both_sides():
            trim.strap(f, LEATHER, "26,164 28,200 28,244", 3.5)
            trim.strap(f, LEATHER, "38,320 40,342 38,366", 4)


def traveller_limping(f):
    """Coming towards the viewer, one hand pressed to the ribs and the other holding his hammer."""
    with f.at(200):
        for joints, side, ankle in ("26,384 40,520 62,634", 1, (62, 636)), ("-30,380 -34,530 -22,670", -1, (-22, 672)):
            with f.at(*ankle, 0, 1.05, side):
                limbs.boot(f, LEATHER, 20)
            limbs.trouser_leg(f, TROUSERS, joints, 37, side, 190)
        f.part(BEDROLL, slab(-84, 108, 160, 44, 14))
        hem = ragged("96,456 10,440 -76,452", f.random("hem"), 8, 30)
        f.part(COAT, joined("-76,452 -66,300 -84,184 -40,136 24,126 72,156 62,300 96,456", hem))
        f.pen("-4,170 2,300 10,440 | -44,340 -50,440 | 44,340 62,440", 1.2, fold=5)
        with f.at(-113, 376, 6, 1.1, -1):
            trim.claw_hammer(f, LEATHER)
        with f.at(-113, 372, 4, 1.05, -1):
            limbs.fist(f, LEATHER, SKIN)
        limbs.sleeve(f, COAT, "-78,184 -102,282 -113,376", 25, -1)
        with f.at(20, 284, 84, 0.95):
            limbs.fist(f, LEATHER, SKIN)
        limbs.sleeve(f, COAT, "68,164 102,266 20,284", 25, 1)
        with f.at(-12, 92, -8):
            f.part(COAT, symmetric("0,-66 26,-56 40,-20 42,24 30,56 0,68"))
            f.black(symmetric("0,-40 20,-30 27,4 18,36 0,46"))
            f.part(SCARF, symmetric("0,12 28,8! 30,44 0,76!"))
            f.pen("-22,26 0,36 22,26 | -16,46 0,54 16,46", 0.8, fold=2)


def cloaked_from_behind(f):
    cloak = Stuff("8c6858")
    with f.at(200):
        _legs_from_behind(f, TROUSERS)
        hem = ragged("124,540 0,570 -100,544", f.random("hem"), 10, 50)
        f.part(cloak, joined("-100,544 -92,340 -80,180 -30,130 30,130 80,180 100,340 124,540", hem))
        f.pen("-44,200 -56,380 -60,540 | 0,230 2,400 8,556 | 46,200 62,380 76,540", 1.3, fold=7)
        f.part(Stuff("a87850", puff=0.3), slab(-40, 300, 40, 46), line=1)
        f.part(cloak, symmetric("0,26 30,36 46,78 46,128! 72,184! 0,216"), cast=10)
        f.pen("0,30 2,110 0,200 | -40,116 -20,140 | 42,114 22,140", 1, fold=4)


def old_man_from_behind(f):
    overcoat = Stuff("6c7078", wear=0.3)
    with f.at(200):
        _legs_from_behind(f, overcoat)
        f.part(overcoat, symmetric("0,116 40,128 78,170 72,300 86,520! 0,530"))
        f.pen("0,340 0,526 | -60,322 0,330 60,322 | -44,360 -54,510 | 44,360 54,510", 1.2, fold=5)
        f.part(LEATHER, ribbon("104,384 122,364 138,384 150,716", 4.5, 4.5))
        for _ in f.both_sides():
            with f.at(112, 352):
                limbs.fist(f, SKIN)
            limbs.sleeve(f, overcoat, "72,176 100,270 112,356", 25, 1)
        f.part(SKIN, oval(-33, 92, 6, 11), oval(33, 92, 6, 11))
        f.part(Stuff("d8d8d0", wear=0), oval(0, 88, 31, 40))
        f.part(overcoat, symmetric("0,116 34,110! 44,142! 0,150"))
        f.part(LEATHER, oval(0, 68, 58, 12), symmetric("0,26 28,24 34,66! 0,70"))


def reaching_arm(f):
    f.part(DEAD_SKIN, "150,720! 156,480 176,300! 226,300! 252,480 262,720!")
    f.pen("190,330 186,440 194,560 | 214,330 226,430", 1.6, fold=6)
    with f.at(200, 306, 180, 3.6):
        limbs.clawing_hand(f, DEAD_SKIN, spread=1, curl=9)
    f.part(TROUSERS, joined(ragged("136,560 270,540", f.random("cuff"), 6, -50), "270,540 284,720! 126,720! 136,560"))
