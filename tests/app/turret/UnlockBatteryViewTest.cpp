// The unlock window of a locked turret: what it shows by turret type, the
// gold check before the request, one request until its answer, and the end
// of the window on an accepted unlock.
#include "app/views/turret/UnlockBatteryView.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/whole/Troops.h"
#include "app/kit/ViewsFixture.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/troops/BuildingBattryMgr.h"
#include "app/support/ShownToPlayer.h"
#include "app/widgets/UIPushButton.h"
#include "platform/ui/ImageView.h"

using namespace varo;
using views_test::ViewsTest;

namespace {

class UnlockBatteryViewTest : public ViewsTest, protected testutil::ShownToPlayer {
protected:
    UnlockBatteryViewTest() {
        localize::registerStringTables();
        gModuleMgr().init();
    }
    // Adds to the gold (item 342) rather than setting it, so the amount is the whole holding only
    // when none was held before.
    void holdGold(int64_t amount) { mgr<ItemMgr>().AddItem({342, 0}, amount, ItemMgr::IfMissing::Create); }
    // The holder is returned, not the window itself: tests keep it alive to see window() turn null
    // and the parent go once the window closes.
    std::shared_ptr<UnlockBuildingViewController> open(int64_t type) {
        return kit.show(UnlockBuildingViewController::create(type, 1), UnlockBuildingViewController::kZOrder);
    }
    // Reads the level 1 build conditions, the same level that open() passes. Missing conditions or
    // no entry for 342 give 0, so a test that depends on a real price has to check for that first.
    static int64_t priceOf(int64_t type) {
        auto cond = BuildLT::GetBuildCond(type, 1);
        return cond && cond->count(342) ? static_cast<int64_t>(cond->at(342)) : 0;
    }
    // A running total from the log; tests compare it with a count taken just before the action.
    size_t requestsSent() const { return log.count("Svrconn:sendcmd"); }
};

TEST_F(UnlockBatteryViewTest, TheTitleAndPictureFollowTheTurretAndTrapsGetNoText) {
    struct Case {
        int64_t type;
        std::string title;
        std::string picture;
    };
    for (const Case& c : {Case{20020, "build_battery_type_title_2", "20020_4.png"},
                          Case{20021, "build_battery_type_title_1", "20021_4.png"}}) {
        SCOPED_TRACE(c.type);
        auto holder = open(c.type);
        ASSERT_TRUE(holder->window());
        EXPECT_EQ(kit.text("lab_title"), i18nText(c.title));
        EXPECT_EQ(kit.as<plat::ui::ImageView>("img_battery").getImage(), c.picture);
        EXPECT_EQ(holder->window()->price(), priceOf(c.type));
        EXPECT_EQ(kit.text("lab_price"), std::to_string(priceOf(c.type)));
        // Widgets are looked up by name alone, so this window is removed before the next turret's
        // opens with the same names.
        holder->removeFromParent(true);
    }
    namespace T = WholeDefine::TroopType;
    // Four types give three entries in input order: a single empty string is all that Trap and 999
    // leave between the two named texts.
    EXPECT_EQ(UnlockBatteryView::advantaged({T::Infantry, T::Trap, 999, T::TaiTan}),
              (std::vector<std::string>{i18nText("build_battery_advantaged_Infantry"), "",
                                        i18nText("build_battery_advantaged_TaiTan")}));
}

TEST_F(UnlockBatteryViewTest, WithoutEnoughGoldTheTipShowsAndTheWindowCloses) {
    const int64_t price = priceOf(20021);
    // A price of 0 would make the holding below -1 and leave the one-short boundary untested.
    ASSERT_GT(price, 0) << "the ground turret costs gold to unlock";
    holdGold(price - 1);
    auto holder = open(20021);
    // Counted after opening, so only requests made by the callback can change the result.
    const size_t before = requestsSent();
    holder->window()->actionCallBack();
    EXPECT_EQ(holder->window(), nullptr);
    EXPECT_FALSE(holder->getParent()) << "the holder goes with its window, so the city takes taps again";
    EXPECT_FALSE(tips.tips.empty());
    EXPECT_EQ(requestsSent(), before) << "nothing is asked without the gold";
}

TEST_F(UnlockBatteryViewTest, OneUnlockIsAskedUntilItsAnswerAndAnAcceptedOneClosesTheWindow) {
    holdGold(priceOf(20021));  // exactly the price is enough
    auto holder = open(20021);
    // A plain pointer, usable only while the window is open; after the accepted unlock the checks
    // go through the holder instead.
    auto* window = holder->window();
    auto& unlock = kit.as<UIPushButton>("btn_unlock");
    const size_t before = requestsSent();
    window->actionCallBack();
    EXPECT_EQ(requestsSent(), before + 1);
    EXPECT_FALSE(unlock.isButtonEnabled()) << "a second tap would spend twice";
    EXPECT_FALSE(window->isClosed());

    // Refused: the manager shows why; the unlock may be asked again.
    mgr<BuildingBattryMgr>().dispatchModuleEvent(BuildingBattryMgr::UnlockAnswered{1600});
    // The answer is dispatched by hand, so no server reply is needed. Code 1600 brings the button
    // back and leaves the window open, the state the second request starts from.
    EXPECT_TRUE(unlock.isButtonEnabled());
    EXPECT_FALSE(window->isClosed());

    window->actionCallBack();
    // Acceptance arrives as a different event from the refusal: the refreshed turret data, not an
    // answer code, is what closes the window and detaches its holder.
    mgr<BuildingBattryMgr>().dispatchEvent(BuildingBattryMgr::BatteryUnlockDataRefresh{});
    EXPECT_EQ(holder->window(), nullptr);
    EXPECT_FALSE(holder->getParent());
}

}  // namespace
