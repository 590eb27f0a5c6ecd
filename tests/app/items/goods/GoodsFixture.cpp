/*
 * Builds the scenario rules, store entries and store pushes that the goods tests use, and gives
 * them the texts of the tips shown so far.
 */
#include "app/items/goods/GoodsFixture.h"

#include "app/models/ErrHandle.h"
#include "app/util/Localize.h"
#include "app/util/functionCommon/Language.h"

namespace goods {

using plat::Record;

std::vector<std::string> GoodsFixture::tipTexts() const {
    std::vector<std::string> texts;
    for (const auto& tip : tips.tips) texts.push_back(tip.content);
    return texts;
}

::testing::AssertionResult GoodsFixture::waitForRequests(int cmd, int action, size_t count) {
    return stepUntilRequests(cmd, action, count);
}

Record withRules(Record scenario, const std::vector<Record>& rules) {
    // Goes from last to first because each call puts its rule in front: rules a and b end up as a,
    // b and then the rules of the scenario.
    for (auto it = rules.rbegin(); it != rules.rend(); ++it) scenario = startofplay::withFirstRule(scenario, *it);
    return scenario;
}

Record entry(int64_t objectId, int64_t privateId, int64_t count, Record more) {
    Record e = {{"objectid", {{"ObjectID", objectId}, {"PrivateID", privateId}}}, {"Count", count}};
    // Keys in more win over the ones set above, so a test can also replace Count.
    e.update(more);
    return e;
}

namespace {
Record storeMessage(const char* action, Record items) {
    return {{"cmd", "CMD_STORE_HOUSE"},
            {"action", action},
            {"pbtype", "tutorial.StoreHouseMsg"},
            {"record", {{"item", std::move(items)}}}};
}
}  // namespace

Record addPush(Record items) { return storeMessage("STC_USE_OR_ADD_OBJECT_BACK", std::move(items)); }

Record updatePush(Record items) { return storeMessage("STC_USE_UPDATE_OBJECT_BACK", std::move(items)); }

}  // namespace goods
