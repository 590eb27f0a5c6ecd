/*
 * Supplies the worldmap fuzz feature: two commands sharing a lambda that reaches WorldMapMgr.
 */
#pragma once
#include "FeatureRow.h"
#include "app/models/worldmap/WorldMapMgr.h"

VARO_FUZZ_FEATURE(worldmap, {gc::CMD_WORLD_MAP_MODULE, gc::CMD_THRONE_WAR_PLAYER_MODULE},
                  [] { mgr<varo::WorldMapMgr>(); })
