"""A place is built once and seen twice: as it is searched, and as the ground of its scripted fights."""

from pictures.kit import Camera, backdrop, render

FIGHT_HORIZON = 360  # the farthest monsters stand some 200 pixels below it

_fighting = False


def in_fight() -> bool:
    """True while a scene is built for its fights' camera, where a painted walker would pass for a target."""
    return _fighting


def fight_view(x: float, y: float, z: float, focal: float = 850) -> Camera:
    """A view from (x, y, z) that is mostly ground, for the monsters to cross."""
    return Camera((x, y, z), focal, (960, FIGHT_HORIZON)).wide()


def place(file: str, view: Camera, fight: Camera | None = None):
    """Registers a function that returns a scene and its lighting. The fight's picture takes the function's name."""

    def register(build):
        def seen_by(camera, fighting=False):
            global _fighting
            _fighting = fighting
            try:
                scene, lighting = build()
            finally:
                _fighting = False
            return render(scene, camera, lighting)

        backdrop(file)(lambda: seen_by(view))
        if fight:
            backdrop(f"image_fight_{build.__name__}.jpg")(lambda: seen_by(fight, True))
        return build

    return register
