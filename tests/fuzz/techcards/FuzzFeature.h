/*
 * Supplies the techcards fuzz feature: one command and a lambda reaching ScienceCardMgr.
 */
#pragma once
#include "FeatureRow.h"
#include "app/models/techcard/ScienceCardMgr.h"

VARO_FUZZ_FEATURE(techcards, {gc::CMD_TITANTECHCARD_MODULE}, [] { mgr<varo::ScienceCardMgr>(); })
