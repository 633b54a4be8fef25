"""The light and the weather of a scene."""

from dataclasses import dataclass

import numpy as np

from .sky import Sky


@dataclass
class Lighting:
    sky: Sky
    sun: tuple  # points at the light
    sunlight: np.ndarray
    ambient: np.ndarray
    shadow_box: tuple  # the centre and the width of the region in which the sun casts shadows
    fog: float = 1 / 175  # one over the distance at which things fade
    shafts: float = 0  # sunbeams in the air: about 0.03 outdoors and 0.3 in a room
    wet: float = 0  # how brightly puddles at y = 0 mirror
    puddles: float = 0  # -1 for hardly any, 1 for a flood
    wave_size: float = 1
    grime: float = 1  # stains a metre
    wear: float = 0  # slides the cracks and puddles along, so that no two streets share them
    cool_front: float = 0  # the depth up to which the ground is kept out of the sun
    ink_depth: float = 60  # where outlines have faded to half
    relief: float = 1  # raise it for a distant camera, to which steps in depth are slight
    rain: float = 0
    exposure: float = 1
    vignette: float = 0.75


@dataclass
class Lamp:
    position: np.ndarray
    colour: np.ndarray
    reach: float
    halo: float
    shadows: bool
    aim: np.ndarray | None = None
    spread: float = 180


@dataclass
class Puff:
    centre: np.ndarray
    radius: float
    colour: np.ndarray
    underside: np.ndarray
    opacity: float
