/*
 * Defines fuzz::activityFeature(), the row that pairs the event group with NewhandActMgr.
 */
#pragma once
#include "FeatureRow.h"
#include "app/models/activity/NewhandActMgr.h"

VARO_FUZZ_FEATURE(activity, {gc::CMD_EVENT_MODULE}, [] { mgr<varo::NewhandActMgr>(); })
