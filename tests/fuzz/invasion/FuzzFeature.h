/*
 * Defines the invasion row: alliance and army command groups, one manager.
 */
#pragma once
#include "FeatureRow.h"
#include "app/models/invasion/ZergInvadeMgr.h"

VARO_FUZZ_FEATURE(invasion, {gc::CMD_ALLIANCE_MODULE, gc::CMD_ARMY_MODULE}, [] { mgr<varo::ZergInvadeMgr>(); })
