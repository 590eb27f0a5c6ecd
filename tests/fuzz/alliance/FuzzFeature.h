/*
 * Defines fuzz::allianceFeature(), one row over three command groups, whose callback asks for the
 * base manager before the ext one.
 */
#pragma once
#include "FeatureRow.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"

VARO_FUZZ_FEATURE(alliance, {gc::CMD_GAME_ALLIANCE, gc::CMD_ALLIANCE_MEMBER_MODULE, gc::CMD_ALLIANCE_MODULE},
                  [] { mgr<varo::AllianceBaseMgr>(), mgr<varo::AllianceExtMgr>(); })
