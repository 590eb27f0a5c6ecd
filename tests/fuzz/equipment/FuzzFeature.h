/*
 * Defines fuzz::equipmentFeature(), the row that the equipment target keeps for every input.
 */
#pragma once
#include "FeatureRow.h"
#include "app/models/equipment/EquipCardMgr.h"

VARO_FUZZ_FEATURE(equipment, {gc::CMD_EQUIP_CARD}, [] { mgr<varo::EquipCardMgr>(); })
