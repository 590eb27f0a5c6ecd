"""The interface-looking names the world's sheets (world.py) draw, which the
interface generator leaves to them: a frame must sit in one sheet only."""
import re

WORLD_FRAMES = re.compile(
    r"(building_\d{5}|plane_fire_\d{4}|Appearance_(plane|helicopter|tank)_\d+|helicopter_\d\d)\.png")
