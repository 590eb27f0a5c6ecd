// The store-house load: the ready event once every library has answered,
// again only after the first library answers again, and the paged library.
#include <gtest/gtest.h>

#include <vector>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/constant/globalcmd.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/general/ItemMgr.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/net/CommandMessage.h"

namespace startofplay {
namespace {

using plat::Record;
using namespace varo::globalcmd;

constexpr size_t kLibraries = 11;

Record libraryReply(int library) {
    return {{"cmd", "CMD_STORE_HOUSE"},
            {"action", "STC_REQUEST_ITEM_STORE_HOUSE_BACK"},
            {"pbtype", "tutorial.StoreHouseMsg"},
            {"record", {{"cate", library}, {"err", 0}, {"item", Record::array()}}}};
}

class ItemCenterTest : public StartOfPlayFixture {
protected:
    void SetUp() override {
        itemCenter = &varo::mgr<varo::ItemCenter>();
        heard = itemCenter->addEventListener<varo::ItemCenter::DataReady>([this] { ++ready; });
    }
    // Starts the load and handles every reply of it, the pages included.
    void loadAll() {
        itemCenter->ReqInitGameData();
        ASSERT_TRUE(stepUntil([&] { return libraryRequests().size() == kLibraries + 2; }));
        ASSERT_TRUE(handleRepliesSoFar());
    }

    varo::ItemCenter* itemCenter = nullptr;
    int ready = 0;
    plat::Subscription heard;
};

TEST_F(ItemCenterTest, FiresOnceWhenEveryLibraryHasAnsweredAndPagesTheLastLibrary) {
    connectTo(demoScenario());
    loadAll();

    EXPECT_EQ(ready, 1) << "the later pages of library 10 fire nothing";
    // Eleven requests at once, in table order; the further pages of library
    // 10 one by one as each page names the next.
    std::vector<std::pair<int, int>> expected;
    for (int library = 0; library < 11; ++library) expected.emplace_back(library, 0);
    expected.emplace_back(10, 40);
    expected.emplace_back(10, 80);
    EXPECT_EQ(libraryRequests(), expected);
    // The goods are filed in the item store.
    auto& store = itemCenter->GetItemMgr();
    EXPECT_EQ(store.GetItemCount(342, 0), 500);
    EXPECT_EQ(store.GetItemCount(100001, 0), 3);
}

TEST_F(ItemCenterTest, FiresAgainOnlyAfterTheFirstLibraryAnswersAgain) {
    connectTo(demoScenario());
    loadAll();
    ASSERT_EQ(ready, 1);

    push(libraryReply(5));
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(ready, 1);

    push(libraryReply(0));
    ASSERT_TRUE(stepUntil([&] { return ready == 2; }));
}

TEST_F(ItemCenterTest, ALibraryThatAnswersWithAnErrorHoldsTheEventBack) {
    Record failing = {{"cmd", "CMD_STORE_HOUSE"},
                      {"action", "CTS_REQUEST_ITEM_STORE_HOUSE"},
                      {"request", {{"pbtype", "tutorial.StoreHouseMsg"}}},
                      {"when", {{"record.cate", 7}}},
                      {"send", Record::array({libraryReply(7)})}};
    failing["send"][0]["record"]["err"] = 5;
    connectTo(withFirstRule(demoScenario(), failing));
    loadAll();

    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(itemCenter->libdataready());
}

TEST_F(ItemCenterTest, ANewGameStartLoadsEveryLibraryAgain) {
    connectTo(demoScenario());
    loadAll();
    ASSERT_EQ(ready, 1);

    varo::gModuleMgr().RefreshAllMgr();
    EXPECT_FALSE(itemCenter->libdataready());
    EXPECT_EQ(itemCenter->GetItemMgr().GetItemCount(342, 0), 0);
    itemCenter->ReqInitGameData();
    ASSERT_TRUE(stepUntil([&] { return ready == 2; }));
}

}  // namespace
}  // namespace startofplay
