/*
 * Defines fuzz::chestsFeature(), the row in which ChestsMgr serves both groups.
 */
#pragma once
#include "FeatureRow.h"
#include "app/models/chests/ChestsMgr.h"

VARO_FUZZ_FEATURE(chests, {gc::CMD_CHEST_MODULE, gc::CMD_MVIP_MODULE}, [] { mgr<varo::ChestsMgr>(); })
