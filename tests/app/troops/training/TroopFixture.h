#pragma once
// The troop tests: the start-of-play managers in a fresh registry on the
// manual clock, the demo account's city (30001) as the current one, and a
// recorder of every queue event, module event of the troop model and view
// event the model raises; a real connection to the test server once a test
// connects.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/models/troops/BarracksMgr.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Subscription.h"

namespace troops {

// One event as heard: queue events as "ADD 2 9101", the model's module
// events as "troops CHANGE" (with the troop id when it names one), view
// events by name.
using Heard = std::vector<std::string>;

class TroopFixture : public startofplay::StartOfPlayFixture {
protected:
    TroopFixture();
    void TearDown() override { subs.clear(); }

    varo::BarracksMgr& barracks();
    // The city 30001 of the demo account, current, with the buildings given
    // as (type, instance, level) and the resources as (goods id, amount).
    void enterCity(const std::vector<std::tuple<int64_t, int64_t, int64_t>>& buildings = {},
                   const std::vector<std::pair<int64_t, double>>& resources = {});
    void leaveCity();
    // Connects to the demo account and loads the store house (the troop
    // kinds and their levels).
    void connectAndLoad(const plat::Record& scenario);
    // Sends a message of the scenario form to the client and steps until it
    // and every message before it has been handled.
    void pushAndHandle(const plat::Record& message);

    Heard heard;
    plat::Subscriptions subs;
};

// Scenario-form messages of the troop group.
plat::Record productList(const plat::Record& queues);
plat::Record cureList(const plat::Record& queues);
plat::Record productQueue(int64_t timeID, int64_t queueCate, int64_t remaining, const plat::Record& troop);
plat::Record cureQueue(int64_t timeID, int64_t queueCate, int64_t remaining, const plat::Record& troop);
plat::Record productFinish(int64_t timeID);
plat::Record cureFinish(int64_t timeID, int64_t queueCate);
// (state, [(troop id, count)...]) groups of city 30001.
plat::Record troopCentre(const std::vector<std::pair<int64_t, std::vector<std::pair<int64_t, int64_t>>>>& groups,
                         int64_t cityObjectID = 30001);
plat::Record amounts(const std::vector<std::pair<int64_t, int64_t>>& list);

}  // namespace troops
