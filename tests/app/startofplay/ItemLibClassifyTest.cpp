// Categories of object ids by the id ranges of "itemID", their store
// libraries and pile sizes, and their use as the category resolver of
// object events.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/command/ObjectIdPair.h"
#include "app/component/IDEvent.h"
#include "app/config/ltable/ItemLibClassify.h"

namespace {

using namespace varo::ItemLibClassify;

struct CategoryCase {
    int64_t objectId;
    std::optional<std::string> name;
    int64_t cateId;
    int library;
    std::optional<int64_t> pile;  // of the category
};

void PrintTo(const CategoryCase& c, std::ostream* os) { *os << c.objectId; }

class GetCateIDOIDTest : public ::testing::TestWithParam<CategoryCase> {};

TEST_P(GetCateIDOIDTest, FindsTheCategoryItsLibraryAndItsPile) {
    const auto& c = GetParam();
    EXPECT_EQ(GetCateTypeOID(c.objectId), c.name);
    EXPECT_EQ(GetCateIDOID(c.objectId), c.cateId);
    EXPECT_EQ(GetCateIDOID(c.objectId), c.cateId) << "the remembered answer is the same";
    EXPECT_EQ(GetLibraryOID(c.objectId), c.library);
    EXPECT_EQ(GetPileNumByCID(c.cateId), c.pile);
    // Written in decimal, the id is the same id.
    const std::string text = std::to_string(c.objectId);
    EXPECT_EQ(GetCateTypeOID(text), c.name);
    EXPECT_EQ(GetCateIDOID(text), c.cateId);
    EXPECT_EQ(GetLibraryOID(text), c.library);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, GetCateIDOIDTest,
    ::testing::Values(CategoryCase{342, "GOLD", 342, 0, 9999},  // no range: a category number is its own category
                      CategoryCase{357, "FOOD", 357, 0, std::nullopt},    // no library keeps food
                      CategoryCase{341, "SILVER", 341, 0, std::nullopt},  // library 0, no pile row
                      CategoryCase{362, "LOYAL_POINT", 362, 0, 9999}, CategoryCase{100001, "ITEM", 1004, 4, 9999},
                      CategoryCase{10500, "HERO", 1000, 1, 1},
                      CategoryCase{13000, "HERO", 1000, 1, 1},  // first id of a band
                      CategoryCase{15999, "HERO", 1000, 1, 1},  // last id of the last band
                      CategoryCase{1030000, "EQUIPMENT", 1001, 2, 1}, CategoryCase{1230000, "EQUIPMENT", 1001, 2, 1},
                      CategoryCase{76000, "GEM", 1003, 3, 9999},
                      CategoryCase{110000, "PRIVATE_ITEM", 1005, 0, std::nullopt},  // no library keeps it
                      CategoryCase{2619, "EXPEDITION_ITEM", 2619, 4, 9999},         // one number, two names
                      CategoryCase{140001, "SCIENCE_CARD", 2710, 10, std::nullopt},
                      CategoryCase{600, std::nullopt, 600, 0, 9999},  // kept by library 8, but no category member
                      CategoryCase{199999, std::nullopt, 199999, 0, std::nullopt}));

TEST(ItemLibClassifyTest, LibrariesCategoriesAndPilesInTableOrder) {
    const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(GetLibraryList(), expected);
    EXPECT_EQ(GetLibraryCID(600), 8);
    EXPECT_EQ(GetLibraryCID(1004), 4);
    EXPECT_EQ(GetLibraryCID(357), std::nullopt);
    EXPECT_EQ(GetCateIDListOfStore(0),
              (std::vector<int64_t>{341, 342, 343, 345, 346, 348, 349, 355, 356, 365, 366, 367, 374}));
    EXPECT_EQ(GetCateIDListOfStore(10), (std::vector<int64_t>{2710}));
    EXPECT_TRUE(GetCateIDListOfStore(11).empty());
    EXPECT_EQ(GetCateTypeCID(1000), "HERO");
    EXPECT_EQ(GetCateTypeCID(600), std::nullopt);
    const auto pileOne = GetCateIDListByPileNum(1);
    EXPECT_EQ(pileOne, (std::vector<int64_t>{364, 1000, 1001, 2601, 2602, 2603, 2606, 2607, 2608, 2614, 1006}));
}

TEST(ItemLibClassifyTest, TheRangesOfACategoryName) {
    const auto* heroes = GetObjectIDInfo("HERO");
    ASSERT_NE(heroes, nullptr);
    ASSERT_EQ(heroes->size(), 6u);
    EXPECT_EQ((*heroes)[0].BEGINID, 10000);
    EXPECT_EQ((*heroes)[5].ENDID, 15999);
    EXPECT_EQ((*heroes)[5].COLOR, "RED");
    EXPECT_EQ(GetObjectIDInfo("EQUIPMENT")->size(), 30u);
    EXPECT_EQ(GetObjectIDInfo("GOLD"), nullptr);
    EXPECT_EQ(GetCateIDOID(std::string_view("12ab")), std::nullopt) << "not a number";
}

TEST(ItemLibClassifyTest, ObjectEventsReachTheListenersOfTheObjectsCategory) {
    installCategoryResolver();
    varo::IDEvent events(nullptr);
    int heard = 0;
    struct HeroChanged {
        varo::ObjectIdPair id;
    };
    auto listener = events.addCateIDEventListener<HeroChanged>(1000, [&] { ++heard; });
    events.dispatchObjectIDEvent(HeroChanged{{13000, 1}});
    EXPECT_EQ(heard, 1);
    varo::IDEvent::setCategoryResolver(nullptr);
}

}  // namespace
