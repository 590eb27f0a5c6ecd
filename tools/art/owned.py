"""The interface-looking names this generator draws (the throne titles'
marks, the world's, the people's and the battle's sheets and pictures:
world.py, people.py, battle.py), which the interface generator leaves to
it, and the names it leaves to that one: a frame must sit in one sheet
only, and a file have one writer."""
import re

# The throne titles' marks, the resource bar's five, the header's gold and
# the game's own portrait are the objects' pictures (catalogue.py), whose
# names read like the interface's.
_OBJECTS = r"icon_post_\d+|food|wood|stone|ore|silver|icon_diamond|icon_limit_beauty"
# The effects' pictures the code and the particle files name (effects.STILLS).
_EFFECTS = r"img_top_bulb|slotmachine_bulb_light|VIP_light_1|celebrity_spark"
# The world guide's four pages are scenes of the world's (world.GUIDE_PAGES);
# the city's slots' ground is its terrain (world.terrain_files).
_WORLD = (r"icon_(getres|hitmonster|hitplayer|enteralliance)|building_\d{5}|plane_fire_\d{4}"
          r"|Appearance_(plane|helicopter|tank)_\d+|helicopter_\d\d"
          r"|inner_building_block|outer_builiding_block|building_block_tranparent")
_PEOPLE = (r"(woman1|man2|prisoner[12]|man3[WR]1|miner[123])\d{3}|man3O\d|mineraction\d\d|car\d{4}|car[12]\d"
           r"|helicopter[1-5]0\d\d|Appearance_titan_\d{4}|helicopter(NE|SW)\d|Dragon(SN|DW)_\d"
           r"|crow(SN|SW|Shadow)_\d\d|transparent|shadow|img_city_activity|icon_battleship|icon_online_gift"
           r"|icon_month_card|icon_daily_welfare|guanggaopai_light|\d{5}_ani_\d_\d\d")
_BATTLE = (r"\d{5}_(move|attack|dead|fire)_(up|down)_\d{3}|\d{5}_(up|down)_(model|fire_\d{3})|\d{3,5}_shadow"
           r"|Tank_dead_\d{3}|battle/redfont|battleClip|battleMapBG_2|battleStenic|battle_(boom|dust|smoke)_\d\d"
           r"|battle_(hero|hpbar|panel|planeshadow|rut|skip|vs)|hp_(backGround|red|split)|tankCrater"
           r"|planeflame_(up|down)_\d{3}")

WORLD_FRAMES = re.compile(r"(%s|%s|%s|%s|%s)\.png" % (_OBJECTS, _EFFECTS, _WORLD, _PEOPLE, _BATTLE))

# The other way round: the cloud transition's frames, which an armature asks
# for too, are the interface generator's, in the clouds' own sheet.
CLOUD_FRAMES = "Cloud_Guochang_"
