/*
 * Defines fuzz::chatFeature(), the row that gives ChatMgr two command groups.
 */
#pragma once
#include "FeatureRow.h"
#include "app/models/chat/ChatMgr.h"

VARO_FUZZ_FEATURE(chat, {gc::CMD_GAME_CHAT, gc::CMD_CHAT_MODULE}, [] { mgr<varo::ChatMgr>(); })
