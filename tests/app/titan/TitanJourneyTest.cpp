// A player's way to the titans and back over loopback, tapped from the demo
// city of the main scene: the titan building's ring to the repair screen,
// the repair and its queue on the queue panel, the finish with full hit
// points, back to the city.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Mgr.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/WholeDefine.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/AppScenes.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/titan/TaiTanMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/ScreenHost.h"
#include "app/support/ScreenFixture.h"
#include "app/views/city/MainCityLayer.h"
#include "app/views/city/ring/SlideSplitButton.h"
#include "app/views/titan/TitanScreens.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"
#include "platform/ui/ScrollNode.h"
#include "platform/ui/Text.h"

namespace titan {
namespace {

using namespace varo;
namespace gc = globalcmd;
using plat::Record;

constexpr int64_t kTitanTag = 1011;

template <class T>
T* findFirst(plat::Node& node) {
    if (auto* t = dynamic_cast<T*>(&node)) return t;
    for (const auto& c : node.getChildren())
        if (auto* t = findFirst<T>(*c)) return t;
    return nullptr;
}

class TitanJourneyTest : public testutil::ScreenFixture {
protected:
    ~TitanJourneyTest() override {
        ScreenRegistry::global().setHost({});
        app::resetScenesForTests();
    }
    void enterCity() {
        loadDemoCity();
        mgr<TaiTanMgr>().RequestAllTaiTan();
        ASSERT_TRUE(stepUntil([&] { return mgr<TaiTanMgr>().getTaiTanList().size() == 2; }));
        installSceneBuilders({[] {}, [] {}});
        installScreenHost();
        app::enterScene("MainScene");
        kit.stepFrames(1);
        ASSERT_TRUE(gNavigationController());
        ASSERT_TRUE(gMainLayer() && gMainLayer()->layerMainCity());
        kit.advance(3);  // past the city's start-up zoom
    }
    MainCityLayer& city() { return *gMainLayer()->layerMainCity(); }
    // The titan building's ring, opened by a tap on its slot.
    SlideSplitButton* openTitanRing() {
        auto& scroll = city().scrollView();
        scroll.setZoomScale(1);
        auto* slot = city().slots().byTag(kTitanTag);
        if (!slot) return nullptr;
        const plat::Vec2 at = slot->button->getPosition();
        const plat::Size view = scroll.getViewSize();
        scroll.setContentOffset({view.width / 2 - at.x, view.height / 2 - at.y});
        kit.clock().passWithoutFrames(2);
        kit.tapAt(plat::testkit::ScreenKit::centreOf(*slot->button));
        kit.advance(0.6);
        return findFirst<SlideSplitButton>(*plat::Director::shared().getRunningScene());
    }
    UIViewController* top() { return gNavigationController()->topViewController(); }
};

TEST_F(TitanJourneyTest, TheRingLeadsToTheRepairWhoseQueueEndsInFullHitPoints) {
    enterCity();
    EXPECT_EQ(mgr<TaiTanMgr>().getTaiTanMaxLv(), 2);
    auto* ring = openTitanRing();
    ASSERT_NE(ring, nullptr) << "a tap on the titan building opens its ring";
    ASSERT_EQ(ring->buttons().size(), 3u) << "skill, reform, repair";
    kit.tapAt(plat::testkit::ScreenKit::centreOf(*ring->buttons()[2].btn));
    kit.advance(0.3);
    auto* screen = dynamic_cast<TitanRepairController*>(top());
    ASSERT_NE(screen, nullptr) << "the ring's third button opens the repair screen";
    auto* button = screen->repairBottom()->widgets().get<UIPushButton>("btn_repair");
    tapButton(button);
    ASSERT_TRUE(stepUntil([&] { return screen->repairBottom()->bar() != nullptr; }));
    EXPECT_TRUE(QueueLogic::GetTimeQueue(WholeDefine::QueueType::TaiTanRepair, 9317).has_value())
        << "queue 17 runs, for the queue panel to list";

    pushAndWait({{"cmd", "CMD_TROOP_MODULE"},
                 {"action", "STC_CURE_TROOP_FINISH"},
                 {"pbtype", "tutorial.CureTroopPB"},
                 {"record", {{"timeInfo", {{"timeID", 9317}, {"queueCate", 17}}}}}});
    pushAndWait(
        {{"cmd", "CMD_TITAN_MODULE"},
         {"action", "STC_TITANLIST_DATA_BACK"},
         {"pbtype", "tutorial.TitanDetailListPB"},
         {"record",
          {{"titanList",
            Record::array({{{"titanID", {{"ObjectID", 24000}, {"PrivateID", 1}}},
                            {"titanData", {{"baseProperty", {{"lv", 1}, {"hpSum", 5000}, {"state", 1}}}}}}})}}}});
    EXPECT_FALSE(QueueLogic::GetTimeQueue(WholeDefine::QueueType::TaiTanRepair, 9317).has_value());
    auto* life = screen->repairBottom()->widgets().get<plat::ui::Text>("lab_titan_life");
    ASSERT_NE(life, nullptr);
    EXPECT_EQ(life->getString(), "5000/5000");
    gNavigationController()->popViewControllerAnimated();
    kit.stepFrames(2);
    EXPECT_TRUE(gNavigationController()->viewControllers().empty()) << "back in the city";
}

}  // namespace
}  // namespace titan
