/*
 * Defines fuzz::campaignFeature(), the row that pairs the zone battle group with PVEMgr.
 */
#pragma once
#include "FeatureRow.h"
#include "app/models/campaign/PVEMgr.h"

VARO_FUZZ_FEATURE(campaign, {gc::CMD_GAME_ZONEBATTLE}, [] { mgr<varo::PVEMgr>(); })
