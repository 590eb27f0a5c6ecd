#!/usr/bin/env python3
"""Writes the layouts, placeholder armatures and map files the tree commits
in res/ (the pictures they name are drawn by the build). Run it after
changing one of its writers or a table they read:

    python3 tools/art/layouts.py [--res DIR]

It rewrites only the files whose bytes change; `hand_run_output_is_current`
(test_committed_output.py) fails on a file edited in res/ alone."""
import argparse
import os

import building_layouts
import hero_location_layouts
import hero_research_layouts
import hero_talent_layouts
import mail_report_layouts
import map_layouts
import map_popup_layouts
import mirror_layouts
import titan_layouts
from layoutkit import Out

# A writer that reads another's output (a mirror of a written layout)
# writes that layout itself first.
WRITERS = [hero_research_layouts, hero_location_layouts, hero_talent_layouts, mail_report_layouts,
           titan_layouts, mirror_layouts, map_popup_layouts, map_layouts, building_layouts]


def run(res):
    """Every writer into `res`; the files written, by the writer's name."""
    out = Out(res)
    for writer in WRITERS:
        out.writer = writer.__name__
        writer.write_all(out)
    return out.written


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--res", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res"))
    run(parser.parse_args().res)


if __name__ == "__main__":
    main()
