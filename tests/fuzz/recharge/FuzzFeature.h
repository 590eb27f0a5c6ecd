#pragma once
// The recharge list, the month cards, the voucher choice and the
// credit push.
#include "FeatureRow.h"
#include "app/models/shop/RechargeMgr.h"

VARO_FUZZ_FEATURE(recharge, {gc::CMD_SHOP_MODULE, gc::CMD_GAME_MOREMONEY}, [] { mgr<varo::RechargeMgr>(); })
