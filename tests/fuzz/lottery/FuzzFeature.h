/*
 * Pairs three command groups with the roulette and turntable managers, made in that order.
 */
#pragma once
#include "FeatureRow.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/models/activity/TurnTableMgr.h"

VARO_FUZZ_FEATURE(lottery, {gc::CMD_ROULETTE_MODULE, gc::CMD_BLESSING_GIFTS_MODULE, gc::CMD_RANK_MODULE},
                  [] { mgr<varo::RouletteMgr>(), mgr<varo::TurnTableMgr>(); })
