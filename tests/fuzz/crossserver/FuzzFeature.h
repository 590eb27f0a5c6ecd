/*
 * Defines fuzz::crossserverFeature(), whose row pairs two command groups with the
 * CountryIntrusionMgr callback.
 */
#pragma once
#include "FeatureRow.h"
#include "app/models/activity/CountryIntrusionMgr.h"

VARO_FUZZ_FEATURE(crossserver, {gc::CMD_CROSS_SERVER_MODULE, gc::CMD_GAME_PLAYER_JOIN_SERVER},
                  [] { mgr<varo::CountryIntrusionMgr>(); })
