#!/usr/bin/env python3
"""Writes the placeholder art of the treasure boxes into res/: the ready
chest's glow "Baoxiang" (an armature of a turning ray burst over a pulsing
glow, "Animation1" looped, with its two images), the blue sparkles of the
daily bonus's claimable row ("blue.plist") and the gold bitmap font of its
reward counts ("font/goldfont.fnt", its digits).

    tools/chestart/chestart.py [--res DIR]

The output is committed; the script needs nothing beyond Python 3 and the
drawing helpers of the main bar and the buildings beside it.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "mainbarart"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "buildingart"))
from mainbarart import Canvas, radial  # noqa: E402
import buildingart  # noqa: E402  (its canvas writes digits)


def armature():
    bones = [
        {"name": "glow", "displays": [{"image": "Baoxiang_glow.png", "size": [150, 150]}], "opacity": 200},
        {"name": "rays", "displays": [{"image": "Baoxiang_rays.png", "size": [170, 170]}], "opacity": 160, "z": 1},
    ]
    tracks = {
        "glow": [{"frame": 0, "opacity": 120, "scale": [0.9, 0.9]}, {"frame": 24, "opacity": 230, "scale": [1.05, 1.05]},
                 {"frame": 48, "opacity": 120, "scale": [0.9, 0.9]}],
        "rays": [{"frame": 0, "rotation": 0}, {"frame": 48, "rotation": 90}],
    }
    return {"armature": 1, "armatures": [{"name": "Baoxiang", "fps": 24, "bones": bones, "movements": [
        {"name": "Animation1", "duration": 48, "loop": True, "tracks": tracks}]}]}


def sparkles():
    return {"particle": 1, "duration": -1, "texture": "", "maxParticles": 60, "emissionRate": 30,
            "life": 1.6, "lifeVariance": 0.4, "speed": 220, "speedVariance": 60, "angle": 180, "angleVariance": 10,
            "gravity": [0, 0], "positionVariance": [0, 70], "startSize": 12, "startSizeVariance": 4, "endSize": 2,
            "endSizeVariance": 0, "startColor": [120, 200, 255, 230], "startColorVariance": [0, 20, 0, 0],
            "endColor": [60, 120, 255, 0], "endColorVariance": [0, 0, 0, 0], "additive": True, "positionType": "free"}


def gold_font(out):
    chars = "0123456789"
    sheet = buildingart.Canvas(16 * len(chars), 24)
    for n, ch in enumerate(chars):
        sheet.text(ch, n * 16 + 8, 12, 3, (255, 210, 60), shadow=(90, 60, 0))
    os.makedirs(os.path.join(out, "font"), exist_ok=True)
    with open(os.path.join(out, "font", "goldfont.png"), "wb") as f:
        f.write(sheet.png())
    lines = ['info face="goldfont" size=24 bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
             'padding=0,0,0,0 spacing=1,1',
             'common lineHeight=26 base=22 scaleW=%d scaleH=24 pages=1 packed=0' % sheet.w,
             'page id=0 file="goldfont.png"', 'chars count=%d' % len(chars)]
    for n, ch in enumerate(chars):
        lines.append('char id=%d x=%d y=0 width=16 height=24 xoffset=0 yoffset=0 xadvance=15 page=0 chnl=15'
                     % (ord(ch), n * 16))
    with open(os.path.join(out, "font", "goldfont.fnt"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--res", default=os.path.join(os.path.dirname(__file__), "..", "..", "res"))
    out = parser.parse_args().res
    radial(os.path.join(out, "Baoxiang_glow.png"), 150, (255, 220, 110, 255), 0)
    radial(os.path.join(out, "Baoxiang_rays.png"), 170, (255, 240, 170, 255), 6)
    with open(os.path.join(out, "armature", "Baoxiang.json"), "w") as f:
        f.write(json.dumps(armature(), indent=1) + "\n")
    with open(os.path.join(out, "particle", "blue.plist"), "w") as f:
        f.write(json.dumps(sparkles(), indent=1) + "\n")
    gold_font(out)


if __name__ == "__main__":
    main()
