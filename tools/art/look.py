"""The one look every generated picture follows (docs/art.md describes it).

Colours are (r, g, b) in 0..1. The interface, the objects and the world's
generators import these values rather than keeping their own, so that a
change of the look is one change here.
"""

# Surfaces: dark slate panels with a lighter rim, so white text reads on them.
PANEL = (0.16, 0.19, 0.24)
PANEL_LIGHT = (0.23, 0.27, 0.33)
CELL = (0.21, 0.25, 0.30)
# An unselected tab, darker than the panel: the tab bars' khaki titles
# (164, 121, 41 the darkest) keep a 3:1 contrast on it.
TAB = (0.11, 0.13, 0.17)
RIM = (0.52, 0.58, 0.66)
TRIM = (0.80, 0.66, 0.36)  # title bars and frames: a muted brass
SHADOW = (0.0, 0.0, 0.0)
SHADOW_ALPHA = 0.35
INK = (0.95, 0.96, 0.97)  # marks drawn on pictures (never text)

# Buttons by the colour their names say; each dark enough that a white
# title keeps a 3:1 contrast.
BUTTON = {
    "green": (0.16, 0.50, 0.27),
    "blue": (0.17, 0.38, 0.66),
    "red": (0.66, 0.19, 0.17),
    "yellow": (0.57, 0.46, 0.03),
    "gold": (0.44, 0.31, 0.08),
    "grey": (0.40, 0.42, 0.45),
}
DISABLED = (0.36, 0.37, 0.39)

# Qualities, lowest first (white, green, blue, purple, orange, red).
QUALITY = [
    (0.72, 0.74, 0.76),
    (0.27, 0.62, 0.33),
    (0.25, 0.50, 0.85),
    (0.60, 0.36, 0.80),
    (0.88, 0.55, 0.18),
    (0.82, 0.22, 0.20),
]

# Bars: the fills dark enough that a countdown or a figure laid on them, in
# white or the layouts' yellow, keeps a 3:1 contrast.
BAR_BACK = (0.10, 0.12, 0.15)
BAR_FILL = {
    "green": (0.18, 0.48, 0.24),
    "blue": (0.20, 0.42, 0.78),
    "red": (0.86, 0.28, 0.24),
    "yellow": (0.58, 0.42, 0.06),
}
BADGE_RED = (0.85, 0.16, 0.14)

# Shape.
RADIUS = 8  # corner radius at 1x, scaled down for small pictures
STROKE = 2  # rim width
SHADOW_OFFSET = 2


def state_shift(rgb, state):
    """A button state's colour: pressed darker, selected lighter, disabled grey."""
    if state == "disabled":
        return DISABLED
    factor = {"pressed": 0.78, "selected": 1.15}.get(state, 1.0)
    return tuple(min(1.0, c * factor) for c in rgb)
