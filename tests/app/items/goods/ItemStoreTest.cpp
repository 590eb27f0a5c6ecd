// The item store: answers for instance 0 and for one instance, the city
// resources from the current city, holders made and dropped, counts that
// never fall below 0, the validity countdown of each instance, category
// lists and the refresh.
#include <optional>

#include "app/items/goods/GoodsFixture.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemMgr.h"
#include "platform/core/FrameLoop.h"

namespace goods {
namespace {

using varo::ItemMgr;
using varo::ObjectIdPair;
using varo::TimeInfo;
constexpr auto kStoreCreate = ItemMgr::IfMissing::Create;

// The remaining time starts equal to the interval, so an instance made here begins with its whole
// period ahead of it. The timeID follows from the length: validity(3600) carries 12600 and
// validity(600) carries 9600, so two instances with different periods never share one.
TimeInfo validity(int64_t seconds) {
    TimeInfo t;
    t.timeID = 9000 + seconds;
    t.remaining = seconds;
    t.interval = seconds;
    return t;
}

class ItemStoreTest : public GoodsFixture {
protected:
    ItemMgr& store() { return mgr<ItemMgr>(); }
    // The category list as (pair, count), sorted by pair.
    std::vector<std::pair<std::pair<int64_t, int64_t>, int64_t>> listOf(int64_t cate) {
        // A category that no library keeps and a kept but empty one both come back as an empty
        // vector. A test that must tell them apart calls GetItemsByCateID itself.
        std::vector<std::pair<std::pair<int64_t, int64_t>, int64_t>> out;
        auto list = store().GetItemsByCateID(cate);
        if (!list) return out;
        for (const auto& e : *list) out.push_back({{e.objectid.ObjectID, e.objectid.PrivateID}, e.count});
        // Pairs order by ObjectID and then PrivateID, so the expected lists do not depend on the
        // order in which the store gives its entries.
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(ItemStoreTest, InstanceZeroSumsEveryInstanceAndOneInstanceIsItsOwnHolder) {
    store().AddItem({342, 0}, 120, kStoreCreate);
    store().AddItem({100006, 5}, 1, kStoreCreate, validity(3600));
    store().AddItem({100006, 9}, 1, kStoreCreate, validity(600));

    auto gold = store().GetItem(342);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->objectid, (ObjectIdPair{342, 0}));
    EXPECT_EQ(gold->count, 120);
    ASSERT_EQ(gold->items.size(), 1u);
    EXPECT_EQ(gold->items.count(0), 1u);
    EXPECT_TRUE(gold->items.at(0).timeInfo->empty());

    // Asked by kind alone, the answer adds up the instances: 1 of instance 5 and 1 of instance 9
    // make 2, and each keeps its own validity under its PrivateID.
    auto vouchers = store().GetItem(100006);
    ASSERT_TRUE(vouchers);
    EXPECT_EQ(vouchers->count, 2);
    ASSERT_EQ(vouchers->items.size(), 2u);
    EXPECT_EQ(vouchers->items.at(5).timeInfo->remaining, 3600);
    EXPECT_EQ(vouchers->items.at(9).timeInfo->remaining, 600);

    auto five = store().GetItem(ObjectIdPair{100006, 5});
    ASSERT_TRUE(five);
    EXPECT_EQ(five->count, 1);
    ASSERT_EQ(five->items.size(), 1u);
    EXPECT_EQ(five->items.at(5).timeInfo->remaining, 3600);
    EXPECT_FALSE(store().GetItem(ObjectIdPair{100006, 7})) << "an instance not held";

    // Each validity counts down on its own; a record at 0 stays until the
    // server's change removes the holder.
    clock.advance(10.0);
    // These answers were fetched before the clock moved, and they still show the new time: 3600 -
    // 10 and 600 - 10. The validity in an answer is live, not a snapshot.
    EXPECT_EQ(vouchers->items.at(5).timeInfo->remaining, 3590);
    EXPECT_EQ(vouchers->items.at(9).timeInfo->remaining, 590);
    // 610 seconds have now passed for a period of 600, and the remaining time stops at 0 instead
    // of going to -10.
    clock.advance(600.0);
    EXPECT_EQ(vouchers->items.at(9).timeInfo->remaining, 0);
    EXPECT_EQ(store().GetItem(100006)->count, 2);
}

TEST_F(ItemStoreTest, CityResourcesComeFromTheCurrentCityAndAreNeverFiled) {
    // The answer itself exists even without a city; it is its optional count that is empty. An
    // empty count means unknown, which differs from a count of 0.
    EXPECT_FALSE(store().GetItem(357)->count) << "no city yet: no count";
    varo::CityItem city(1);
    city.setResource(357, 1234.5);
    mgr<varo::CityMgr>().SetCurrentCityItem(city);

    // The refused 500 leaves no trace, since the next read gives the city's 1234.5 unchanged.
    EXPECT_FALSE(store().AddItem({357, 0}, 500, kStoreCreate));
    EXPECT_EQ(store().GetItem(357)->count, 1234.5);
    EXPECT_EQ(store().GetItem(ObjectIdPair{357, 3})->count, 1234.5) << "any instance reads the city";
    EXPECT_EQ(store().GetItemsByCateID(357), std::nullopt) << "no library keeps 357";
    EXPECT_FALSE(store().AddItem({110000, 0}, 1, kStoreCreate)) << "1005 lands in library 0, which does not keep it";
}

TEST_F(ItemStoreTest, HoldersComeWithTheirFirstCountAndGoAtZero) {
    struct Step {
        ObjectIdPair pair;
        int64_t count;
        ItemMgr::IfMissing ifMissing;
        bool filed;
        std::optional<double> heldAfter;  // GetItem of the pair's kind afterwards
    } steps[] = {
        {{100001, 0}, -2, ItemMgr::IfMissing::Skip, false, std::nullopt},  // nothing to take from
        {{100001, 0}, 5, kStoreCreate, true, 5},
        {{100001, 0}, 2, ItemMgr::IfMissing::Skip, true, 7},
        {{100001, 0}, -7, ItemMgr::IfMissing::Skip, true, std::nullopt},  // exactly 0: the holder goes
        {{100001, 0}, 1, ItemMgr::IfMissing::Skip, false, std::nullopt},  // a gain without a holder to make
        {{100001, 0}, 3, kStoreCreate, true, 3},
        // More taken than held: none left, never below 0.
        {{100001, 0}, -5, ItemMgr::IfMissing::Skip, true, std::nullopt},
    };
    // The steps build on each other's holder, so their order matters: 5 and 2 make 7, -7 removes
    // the holder, the following gain of 1 is refused, and 3 makes a new one.
    for (const auto& s : steps) {
        EXPECT_EQ(store().AddItem(s.pair, s.count, s.ifMissing), s.filed) << s.count;
        auto held = store().GetItem(s.pair.ObjectID);
        // A missing holder is turned into an empty optional, so nullopt in the table means that
        // the holder is gone. A holder kept at 0 would give 0 and fail the comparison.
        EXPECT_EQ(held ? held->count : std::nullopt, s.heldAfter) << s.count;
    }
    // Written by the last step, which takes 5 from a holder of 3. The call still returns true, so
    // the log is where the shortfall shows.
    EXPECT_TRUE(log.contains("taken from 100001_0 but 3 held"));
    EXPECT_TRUE(listOf(1004).empty());
    // Calling value() throws when the category is absent, which the empty vector from listOf above
    // could not show.
    EXPECT_EQ(store().GetItemsByCateID(1004).value().size(), 0u) << "the category is kept, empty";
}

TEST_F(ItemStoreTest, AGainOfInstanceZeroBesideOtherInstancesMakesItsOwnHolder) {
    store().AddItem({100006, 5}, 1, kStoreCreate, validity(3600));
    store().AddItem({100006, 9}, 1, kStoreCreate, validity(600));
    EXPECT_FALSE(store().holds({100006, 0}));
    // Instances 5 and 9 do not stand in for instance 0: a gain for {100006, 0} needs a holder of
    // exactly that pair, or leave to create one.
    EXPECT_FALSE(store().AddItem({100006, 0}, 1)) << "without kStoreCreate nothing is made";
    EXPECT_TRUE(store().AddItem({100006, 0}, 1, kStoreCreate));
    EXPECT_EQ(store().GetItem(100006)->count, 3);
    EXPECT_EQ(store().GetItemCount(100006, 5), 1) << "the other instances are untouched";
    EXPECT_EQ(listOf(1004), (std::vector<std::pair<std::pair<int64_t, int64_t>, int64_t>>{
                                {{100006, 0}, 1}, {{100006, 5}, 1}, {{100006, 9}, 1}}));
}

// The counterpart of a negative AddItem: taking the last piece with AddItem drops the holder,
// while SubItem leaves it in its category with count 0.
TEST_F(ItemStoreTest, SubItemKeepsTheHolderAtZero) {
    store().AddItem({100001, 0}, 5, kStoreCreate);
    EXPECT_TRUE(store().SubItem({100001, 0}, 5));
    EXPECT_EQ(store().GetItem(100001)->count, 0);
    EXPECT_EQ(listOf(1004), (std::vector<std::pair<std::pair<int64_t, int64_t>, int64_t>>{{{100001, 0}, 0}}));
    // The result tells whether the pair has a holder, not whether enough was held: taking 3 from 0
    // returns true, while the pair without a holder below returns false.
    EXPECT_TRUE(store().SubItem({100001, 0}, 3));
    EXPECT_EQ(store().GetItem(100001)->count, 0) << "never below 0";
    EXPECT_FALSE(store().SubItem({100002, 0}, 1));
    EXPECT_TRUE(log.contains("item does not exist: 100002_0"));
}

TEST_F(ItemStoreTest, RefreshEmptiesEveryLibrary) {
    store().AddItem({342, 0}, 120, kStoreCreate);
    store().AddItem({70001, 0}, 4, kStoreCreate);
    store().Refresh();
    EXPECT_FALSE(store().GetItem(342));
    EXPECT_FALSE(store().GetItem(70001));
    // Only the contents go; the libraries themselves remain after the refresh and can be filled
    // again.
    EXPECT_EQ(store().libraryCount(), 11u);
}

}  // namespace
}  // namespace goods
