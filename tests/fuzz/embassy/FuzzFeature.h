/*
 * Defines fuzz::embassyFeature(), whose row pairs the city command group with EmbassyMgr.
 */
#pragma once
#include "FeatureRow.h"
#include "app/models/alliance/embassy/EmbassyMgr.h"

VARO_FUZZ_FEATURE(embassy, {gc::CMD_CITY_MODULE}, [] { mgr<varo::EmbassyMgr>(); })
