/*
 * Supplies the titans fuzz feature: one command and a lambda reaching TaiTanMgr.
 */
#pragma once
#include "FeatureRow.h"
#include "app/models/titan/TaiTanMgr.h"

VARO_FUZZ_FEATURE(titans, {gc::CMD_TITAN_MODULE}, [] { mgr<varo::TaiTanMgr>(); })
