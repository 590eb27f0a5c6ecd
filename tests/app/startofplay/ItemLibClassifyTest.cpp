// Categories of object ids by the id ranges of "itemID", and their use as
// the category resolver of object events.
#include <gtest/gtest.h>

#include "app/component/IDEvent.h"
#include "app/logic/ItemLibClassify.h"

namespace {

using namespace varo::ItemLibClassify;

struct CategoryCase {
    int64_t objectId;
    int64_t cateId;
    int library;
};

class GetCateIDOIDTest : public ::testing::TestWithParam<CategoryCase> {};

TEST_P(GetCateIDOIDTest, FindsTheCategoryAndItsLibrary) {
    const auto& c = GetParam();
    EXPECT_EQ(GetCateIDOID(c.objectId), c.cateId);
    EXPECT_EQ(GetCateIDOID(c.objectId), c.cateId) << "the remembered answer is the same";
    EXPECT_EQ(GetLibraryOID(c.objectId), c.library);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, GetCateIDOIDTest,
                         ::testing::Values(CategoryCase{362, 362, 0},        // a category number is its own category
                                           CategoryCase{342, 342, 0},        // gold
                                           CategoryCase{13000, 1000, 1},     // first id of a hero band
                                           CategoryCase{15999, 1000, 1},     // last id of the last hero band
                                           CategoryCase{1230000, 1001, 2},   // an equipment band
                                           CategoryCase{100001, 1004, 4},    // an item
                                           CategoryCase{110000, 1005, 0},    // a category no library keeps
                                           CategoryCase{199999, 199999, 0},  // no category at all
                                           CategoryCase{600, 600, 0}));  // kept by library 8, but not a category member

TEST(ItemLibClassifyTest, LibrariesInTableOrder) {
    const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(GetLibraryList(), expected);
    EXPECT_EQ(GetLibraryCID(600), 8);
    EXPECT_EQ(GetLibraryCID(357), std::nullopt);
}

TEST(ItemLibClassifyTest, ObjectEventsReachTheListenersOfTheObjectsCategory) {
    installCategoryResolver();
    varo::IDEvent events(nullptr);
    int heard = 0;
    auto listener = events.addCateIDEventListener(1000, [&](plat::Event&) { ++heard; });
    events.dispatchObjectIDEvent(plat::Event({{"ObjectID", 13000}, {"PrivateID", 1}}));
    EXPECT_EQ(heard, 1);
    varo::IDEvent::setCategoryResolver(nullptr);
}

}  // namespace
