#pragma once
// The demo account with the player crowned: the scenario's throneKing set,
// then the current war's kill ranking asked, whose answer brings the
// king's title buff and the throne area as its king holds it.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/whole/Rankings.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/RankingMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/ScreenFixture.h"

namespace thronetest {

inline constexpr varo::MapPoint kThrone{2, 175, 175}, kAmberBarrack{2, 170, 170}, kFreeBarrack{2, 180, 170};

class CrownedFixture : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        auto scenario = startofplay::demoAccount();
        scenario["state"]["throneKing"] = true;
        loadDemoCity(scenario);
        // The demo's own player, whom the crowning names.
        varo::mgr<varo::PlayerMgr>().SetPayerid(5001);
        // The map and the buffs take the pushes of the crowning only once they exist.
        varo::mgr<varo::WorldMapMgr>();
        varo::mgr<varo::BuffMgr>();
        // The armies are the mini map's rows.
        varo::mgr<varo::ArmyMgr>().ReqArmyList();
        varo::mgr<varo::RankingMgr>().ReqRankingList(varo::WholeDefine::RankingListType::RL_THRONE_WAR_KILLS_PID);
        ASSERT_TRUE(stepUntil([] {
            auto b = varo::mgr<varo::WorldMapMgr>().GetPointData(kAmberBarrack);
            return b && b->getThroneData() && b->getThroneData()->occupant == 72 &&
                   varo::mgr<varo::BuffMgr>().isKing() && varo::mgr<varo::ArmyMgr>().GetArmyData(5) != nullptr;
        }));
    }
    // Waits until the player cache holds the record.
    ::testing::AssertionResult cached(int64_t playerID) {
        varo::mgr<varo::OtherMgr>().GetPlayerData(playerID);
        return stepUntil([&] { return varo::mgr<varo::OtherMgr>().GetPlayerDataNotRequest(playerID) != nullptr; });
    }
};

}  // namespace thronetest
