// A player's ways to the titans and back over loopback, tapped from the demo
// city of the main scene: the titan building's ring to the repair screen,
// the repair and its queue on the queue panel, the finish with full hit
// points, back to the city; and to the reform screen, whose experience
// button leads to the experience items and the bag's window that gives one
// to titan 24000, whose new level shows on its page and on the city's
// titan building; and the hero altar's ring to the cabinet, post 321001, a
// 4-star hero appointed at 12%, his removal confirmed empty, and a removal
// the server refuses that keeps the hero in his post.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Mgr.h"
#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/BuildingOpenLogic.h"
#include "app/kit/items/BagItemWindow.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/techcard/ScienceCardMgr.h"
#include "app/models/titan/TaiTanMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/support/MainSceneJourney.h"
#include "app/util/I18n.h"
#include "app/views/city/MainCityLayer.h"
#include "app/views/city/building/BuildingsLayer.h"
#include "app/views/city/ring/SlideSplitButton.h"
#include "app/views/items/obtain/PropGetController.h"
#include "app/views/titan/TitanScreens.h"
#include "app/views/titan/cabinet/CabinetCellLayer.h"
#include "app/views/titan/cabinet/CabinetViewController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/Text.h"

namespace titan {
namespace {

using namespace varo;
namespace gc = globalcmd;
using plat::Record;

constexpr int64_t kTitanTag = 1011;
constexpr int64_t kAltarTag = 1024;

class TitanJourneyTest : public testutil::MainSceneJourney {
protected:
    void enterCity() {
        enterMainScene();
        closeTips();
        ASSERT_TRUE(settleUntil([&] { return mgr<TaiTanMgr>().getTaiTanList().size() == 2; }));
    }
    // A building's ring, opened by a tap on its slot once the city's ground
    // has been dragged to bring it into view.
    SlideSplitButton* openRing(int64_t tag) {
        plat::Node* building = nullptr;
        EXPECT_TRUE(settleUntil([&] { return (building = cityBuilding(tag)()) != nullptr; }));
        if (!building) return nullptr;
        tapNode(building);
        // The ring grows in.
        kit.advance(0.6);
        return testutil::firstOf<SlideSplitButton>(&scene());
    }
    // The title bar's return button, and the stack settled.
    void tapReturn() {
        plat::Node* button = nullptr;
        ASSERT_TRUE(settleUntil([&] { return (button = titleBar("btn_return")()) != nullptr; }));
        tapNode(button);
        kit.stepFrames(2);
    }
    plat::Node& scene() { return *plat::Director::shared().getRunningScene(); }
    static std::string text(const WidgetStore* w, const char* name) {
        auto* t = w ? w->get<plat::ui::Text>(name) : nullptr;
        return t ? t->getString() : "<none>";
    }
    static bool shown(const WidgetStore* w, const char* name) {
        auto* n = w ? w->get(name) : nullptr;
        return n && n->isVisible();
    }
    static bool showsText(plat::Node& node, const std::string& text) {
        if (auto* l = dynamic_cast<plat::Label*>(&node); l && l->isVisible() && l->getString() == text) return true;
        for (const auto& c : node.getChildren())
            if (showsText(*c, text)) return true;
        return false;
    }
    // Taps on the post, one on the hero's card once the strip is up, the
    // confirm's button, and the answer.
    void appoint(CabinetCellLayer& panel, int64_t post, int64_t hero) {
        // A second tap on the post tapped last closes the strip: tap again.
        for (int i = 0; i < 2 && !panel.stripOpen(); ++i) {
            tapNode(panel.postWidgets(post)->get("img_bg1"));
            kit.advance(0.6);
        }
        ASSERT_TRUE(panel.stripOpen());
        tapNode(panel.heroCard(hero)->widgets().get("img_icon_bg_1"));
        auto* window = testutil::firstOf<CabinetWindow>(&scene());
        ASSERT_NE(window, nullptr) << "the confirm";
        const size_t before = receivedFor(gc::CMD_CITY_MODULE, gc::CTS_APPOINTMENT_CABINET).size();
        tapNode(window->widgets().get<UIPushButton>("btn_sure"));
        ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_APPOINTMENT_CABINET, before + 1));
        kit.stepFrames(1);
    }
};

TEST_F(TitanJourneyTest, TheRingLeadsToTheRepairWhoseQueueEndsInFullHitPoints) {
    enterCity();
    EXPECT_EQ(mgr<TaiTanMgr>().getTaiTanMaxLv(), 2);
    auto* ring = openRing(kTitanTag);
    ASSERT_NE(ring, nullptr) << "a tap on the titan building opens its ring";
    ASSERT_EQ(ring->buttons().size(), 3u) << "skill, reform, repair";
    tapNode(ring->buttons()[2].btn);
    auto* screen = top<TitanRepairController>();
    ASSERT_NE(screen, nullptr) << "the ring's third button opens the repair screen";
    tapNode(screen->repairBottom()->widgets().get<UIPushButton>("btn_repair"));
    ASSERT_TRUE(settleUntil([&] { return screen->repairBottom()->bar() != nullptr; }));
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
    tapReturn();
    EXPECT_EQ(screens(), std::vector<std::string>{}) << "back in the city";
}

TEST_F(TitanJourneyTest, AnExperienceItemFromTheBagRaisesTheTitanOnItsPageAndInTheCity) {
    enterCity();
    auto* ring = openRing(kTitanTag);
    ASSERT_NE(ring, nullptr);
    tapNode(ring->buttons()[1].btn);
    auto* screen = top<TitanReformController>();
    ASSERT_NE(screen, nullptr) << "the ring's second button opens the reform screen";
    auto* level = screen->infoView()->widgets().get<plat::ui::Text>("lab_lv");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), i18nText("titan_lv", {{"lv", "1"}})) << "24000 is shown first";

    tapNode(screen->infoView()->widgets().get<UIPushButton>("btn_exp_add"));
    auto* shop = top<PropGetController>();
    ASSERT_NE(shop, nullptr) << "the experience items";
    ASSERT_TRUE(settleUntil([&] { return !shop->filling(); }));
    ResourceGoodsItem* row = nullptr;
    for (size_t i = 0; i < shop->cellCount(); ++i)
        if (auto* r = dynamic_cast<ResourceGoodsItem*>(shop->cell(i)); r && r->getItemID() == 97013) row = r;
    ASSERT_NE(row, nullptr) << "the row of the five 97013 held";
    tapNode(row->button());
    auto* window = testutil::firstOf<BagItemWindow>(&scene());
    ASSERT_NE(window, nullptr) << "the bag's window of the item";
    tapNode(testutil::namedIn(window, "btn_use"));
    ASSERT_TRUE(waitForRequests(gc::CMD_TITAN_MODULE, gc::CTS_ADD_TITANEXP_OBJECT, 1));
    ASSERT_TRUE(settleUntil([&] { return mgr<TaiTanMgr>().getTaiTanByID({24000, 1})->getLevel() == 2; }));
    kit.stepFrames(1);

    // Back: the bag's window closed by its close button where it is still
    // up, the titan page at the new level, the city.
    if (auto* still = testutil::firstOf<BagItemWindow>(&scene()); still && still->isVisible())
        tapNode(still->closeButton());
    ASSERT_TRUE(settleUntil([&] { return windows().empty(); }));
    tapReturn();
    ASSERT_EQ(top<TitanReformController>(), screen);
    EXPECT_EQ(level->getString(), i18nText("titan_lv", {{"lv", "2"}}));
    tapReturn();
    EXPECT_EQ(screens(), std::vector<std::string>{}) << "back in the city";
    BuildingsLayer* building = nullptr;
    std::function<void(plat::Node&)> find = [&](plat::Node& n) {
        if (auto* b = dynamic_cast<BuildingsLayer*>(&n); b && b->buildID() == Build_Cate::Build_Titan) building = b;
        for (const auto& c : n.getChildren()) find(*c);
    };
    find(*mainLayer().layerMainCity());
    ASSERT_NE(building, nullptr);
    auto* plate = dynamic_cast<plat::Label*>(building->levelLabel());
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getString(), std::to_string(mgr<TaiTanMgr>().getTaiTanMaxLv()));
}

TEST_F(TitanJourneyTest, TheAltarLeadsToTheCabinetWhereAHeroIsAppointedAndRemoved) {
    enterCity();
    ASSERT_TRUE(mgr<ScienceCardMgr>().isCardDataBack()) << "the tech cards are in";
    mgr<HeroMgr>().GetHeroItemByID(10001)->resetHeroStar(4);
    auto* ring = openRing(kAltarTag);
    ASSERT_NE(ring, nullptr) << "a tap on the hero altar opens its ring";
    const SlideSplitButton::Slot* cabinet = nullptr;
    for (const auto& s : ring->buttons())
        if (s.mType == BuildingOpenLogic::cabinet) cabinet = &s;
    ASSERT_NE(cabinet, nullptr) << "the ring's cabinet button";
    const size_t asked = receivedFor(gc::CMD_CITY_MODULE, gc::CTS_REQUEST_CABINET_DATA).size();
    tapNode(cabinet->btn);
    auto* screen = top<CabinetViewController>();
    ASSERT_NE(screen, nullptr) << "the cabinet screen";
    ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_REQUEST_CABINET_DATA, asked + 1)) << "asked for anew";
    auto* panel = screen->postPanel();
    ASSERT_NE(panel, nullptr);
    const WidgetStore* post = panel->postWidgets(321001);
    EXPECT_EQ(text(post, "lab_add_pro1"), DescriptionLT::GetName(415) + " 3%");

    appoint(*panel, 321001, 10001);
    EXPECT_TRUE(shown(post, "panel_icon1"));
    EXPECT_EQ(text(post, "lab_add_pro1"), DescriptionLT::GetName(415) + " 12%");

    tapNode(post->get("img_close1"));
    ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_CANCEL_CABINET, 1));
    kit.stepFrames(1);
    EXPECT_FALSE(shown(post, "panel_icon1")) << "empty once the removal is confirmed";
    EXPECT_EQ(text(post, "lab_add_pro1"), DescriptionLT::GetName(415) + " 3%");

    // The demo server refuses to take hero 10000 out of a post.
    appoint(*panel, 321001, 10000);
    ASSERT_TRUE(shown(post, "panel_icon1"));
    tapNode(post->get("img_close1"));
    ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_CANCEL_CABINET, 2));
    kit.stepFrames(1);
    EXPECT_TRUE(shown(post, "panel_icon1")) << "the refused removal keeps the hero";
    EXPECT_EQ(text(post, "lab_add_pro1"), DescriptionLT::GetName(415) + " 15%");
    EXPECT_TRUE(showsText(scene(), i18nText("tip_errdefine_80001"))) << "the refusal's tip";
    ASSERT_EQ(windows(), std::vector<std::string>{"SimpleTipWindow"});
    tapNode(textShown("OK")());
    EXPECT_EQ(windows(), std::vector<std::string>{}) << "the tip closed by its OK";

    tapReturn();
    EXPECT_EQ(screens(), std::vector<std::string>{}) << "back in the city";
}

}  // namespace
}  // namespace titan
