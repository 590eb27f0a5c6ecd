/*
 * Defines fuzz::battleFeature(), the army group's row, with ArmyMgr asked for before FightMgr.
 */
#pragma once
#include "FeatureRow.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/battle/FightMgr.h"

VARO_FUZZ_FEATURE(battle, {gc::CMD_ARMY_MODULE}, [] { mgr<varo::ArmyMgr>(), mgr<varo::FightMgr>(); })
