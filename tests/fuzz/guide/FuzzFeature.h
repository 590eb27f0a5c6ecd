#pragma once
// The tutorial's step list.
#include "FeatureRow.h"
#include "app/models/guide/GuideMgr.h"

VARO_FUZZ_FEATURE(guide, {gc::CMD_GAME_GUILD}, [] { mgr<varo::GuideMgr>(); })
