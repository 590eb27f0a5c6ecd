/*
 * Defines the row behind marchskinFeature(): buff command group, one manager.
 */
#pragma once
#include "FeatureRow.h"
#include "app/models/marchskin/MarchAppearanceMgr.h"

VARO_FUZZ_FEATURE(marchskin, {gc::CMD_BUFF_MODULE}, [] { mgr<varo::MarchAppearanceMgr>(); })
