// The titan manager and screens over loopback with the demo account: the
// list merged in place, a titan item asking for the list again, the reform,
// skill and experience answers, the repair with its queue 17 and finish
// push, a titan arriving while a screen stands, and the paths a player
// taps from the city's titan building and back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Sound.h"
#include "app/kit/bars/TimeLBSpeedUpAndCancelView.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/gViewEvent.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/titan/TaiTanMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/support/SideBySide.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/titan/TitanScreens.h"
#include "app/widgets/UIPushButton.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"

namespace titan {
namespace {

using namespace varo;
namespace gc = globalcmd;
using plat::Record;

// One titan as a list message carries it. Private id 1, reform step 0, two skill points and skill
// 54000 at level 1 are fixed; a test that needs another id changes the returned record.
Record titanEntry(int64_t kind, int64_t lv, int64_t exp, int64_t hp, int64_t state) {
    return {{"titanID", {{"ObjectID", kind}, {"PrivateID", 1}}},
            {"titanData",
             {{"baseProperty", {{"lv", lv}, {"exp", exp}, {"hpSum", hp}, {"state", state}, {"reformNum", 0}}},
              {"titanSkillList",
               {{"titanSkillPoint", 2}, {"titanSkillData", Record::array({{{"key", 54000}, {"value", 1}}})}}}}}};
}
// A list message sent without a request from the client. It may name just some of the titans,
// because the manager merges it into what it has.
Record listPush(std::vector<Record> entries) {
    return {{"cmd", "CMD_TITAN_MODULE"},
            {"action", "STC_TITANLIST_DATA_BACK"},
            {"pbtype", "tutorial.TitanDetailListPB"},
            {"record", {{"titanList", Record(entries)}}}};
}

// Answers do not arrive within the call that asks, so the tests use stepUntil to run on until a
// result shows, pushAndWait to play in a server message, and sentBodies to read back what the
// client sent.
class TitanScreensTest : public testutil::ScreenFixture {
protected:
    TaiTanMgr& titans() { return mgr<TaiTanMgr>(); }
    // Leaves the demo city with two titans. The first, 24000/1, is at level 1 with 3000 experience
    // and 2000 of 5000 hit points, figures the tests below count on. The helper returns void
    // because the ASSERT macros require it.
    void loadTitans() {
        loadDemoCity();
        titans().RequestAllTaiTan();
        ASSERT_TRUE(stepUntil([&] { return titans().getTaiTanList().size() == 2; }));
    }
    // A missing widget reads as an empty string, so a comparison with an expected text fails
    // instead of crashing.
    std::string text(const WidgetStore& w, const char* name) {
        auto* t = w.get<plat::ui::Text>(name);
        return t ? t->getString() : "";
    }
};

TEST_F(TitanScreensTest, TheListIsMergedInPlaceAndATitanItemAsksForItAgain) {
    loadTitans();
    // One notice for the whole list, not one for each titan in it.
    EXPECT_EQ(noticesOf("TaiTanMgr"), 1u);
    // Kept so that the merge below can be checked for updating this very record instead of
    // replacing it.
    const auto first = titans().getTaiTanList().front();
    EXPECT_EQ(first->getTaitanID(), (ObjectIdPair{24000, 1}));
    EXPECT_EQ(first->getHpSum(), 2000);
    EXPECT_EQ(titans().getTaiTanMaxLv(), 2);
    EXPECT_EQ(titans().getFreeTimeTaitan().size(), 2u);

    // Names one titan of the two. State 5 puts it on the march and so out of the free list, and
    // level 3 raises the highest level from 2.
    pushAndWait(listPush({titanEntry(24000, 3, 0, 5000, 5)}));
    EXPECT_EQ(titans().getTaiTanList().size(), 2u) << "a titan the list leaves out stays";
    EXPECT_EQ(titans().getTaiTanList().front(), first) << "the same record, updated";
    EXPECT_EQ(first->getLevel(), 3);
    EXPECT_EQ(titans().getTaiTanMaxLv(), 3);
    EXPECT_EQ(titans().getFreeTimeTaitan().size(), 1u) << "the marching titan is not free";

    // Loading has already asked for the list, so the two new requests are counted from here.
    const size_t before = receivedFor(gc::CMD_TITAN_MODULE, gc::CTS_TITANLIST_DATA).size();
    // Two titan items in a single store message. Asking once per message would stop the count at
    // before + 1.
    pushAndWait({{"cmd", "CMD_STORE_HOUSE"},
                 {"action", "STC_USE_OR_ADD_OBJECT_BACK"},
                 {"pbtype", "tutorial.StoreHouseMsg"},
                 {"record",
                  {{"item", Record::array({{{"objectid", {{"ObjectID", 24000}, {"PrivateID", 2}}}, {"Count", 1}},
                                           {{"objectid", {{"ObjectID", 24001}, {"PrivateID", 2}}}, {"Count", 1}}})}}}});
    EXPECT_TRUE(waitForRequests(gc::CMD_TITAN_MODULE, gc::CTS_TITANLIST_DATA, before + 2))
        << "one list request per titan item";
}

TEST_F(TitanScreensTest, ExperienceFromTheBagRaisesTheLevelWithAToast) {
    loadTitans();
    titans().AddExp({24000, 1}, {97013, 0}, std::nullopt, 5);
    ASSERT_TRUE(stepUntil([&] { return titans().getTaiTanByID({24000, 1})->getLevel() == 2; }));
    const auto sent = sentBodies(gc::CMD_TITAN_MODULE, gc::CTS_ADD_TITANEXP_OBJECT, "tutorial.AddTitanExpPB");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("count", 0), 5);
    EXPECT_EQ(sent[0]["propID"].value("ObjectID", 0), 97013);
    // The toast tells the experience gained, not the new total: level 1 needs 10000 and 3000 were
    // there, so 7000 complete it, and 1500 more go into level 2, 8500 in all.
    ASSERT_FALSE(feedback.toasts.empty());
    EXPECT_EQ(feedback.toasts.back().kind, PopInfoKind::TitanExp);
    EXPECT_EQ(feedback.toasts.back().value, 10000 - 3000 + 1500) << "the rest of level 1 and the new experience";
    // The answer must clear the pending mark of the request.
    EXPECT_FALSE(titans().requestOut(TaiTanMgr::Request::Exp));
}

TEST_F(TitanScreensTest, TheRepairStartsQueue17AndItsFinishBringsFullHitPoints) {
    loadTitans();
    auto screen = testutil::openAsTheStackDoes(kit, TitanRepairController::create());
    auto* panel = screen->repairBottom();
    ASSERT_TRUE(panel->titan());
    EXPECT_EQ(*panel->titan(), (ObjectIdPair{24000, 1})) << "the first titan is handed over at once";
    EXPECT_EQ(text(panel->widgets(), "lab_titan_life"), "2000/5000");
    auto* button = panel->widgets().get<UIPushButton>("btn_repair");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isButtonEnabled());
    tapButton(button);
    ASSERT_TRUE(stepUntil([&] { return panel->bar() != nullptr; }));
    EXPECT_EQ(panel->barTimeID(), 9317);
    EXPECT_FALSE(button->isVisible()) << "the bar stands in the button's place";
    // One tap sends one repair, which names the titan by its id and level.
    const auto cure = sentBodies(gc::CMD_TROOP_MODULE, gc::CTS_CURE_TROOP, "tutorial.CureTroopPB");
    ASSERT_EQ(cure.size(), 1u);
    EXPECT_EQ(cure[0]["titanID"].value("ObjectID", 0), 24000);
    EXPECT_EQ(cure[0].value("titanLv", 0), 1);

    // The finish push names the bar's time id 9317 and queue 17 but carries no hit points. The
    // list push after it brings the 5000, so the panel is checked once both are in.
    pushAndWait({{"cmd", "CMD_TROOP_MODULE"},
                 {"action", "STC_CURE_TROOP_FINISH"},
                 {"pbtype", "tutorial.CureTroopPB"},
                 {"record", {{"timeInfo", {{"timeID", 9317}, {"queueCate", 17}}}}}});
    pushAndWait(listPush({titanEntry(24000, 1, 3000, 5000, 1)}));
    EXPECT_EQ(panel->bar(), nullptr);
    EXPECT_EQ(text(panel->widgets(), "lab_titan_life"), "5000/5000");
    EXPECT_TRUE(button->isVisible());
}

// Pages are made for the listed titans at once, figures one after the other: the first on opening,
// the second within the next 0.15 seconds. Kind and private id together identify a titan, so
// 24000/7 is new beside 24000/1 and gets a third page.
TEST_F(TitanScreensTest, ATitanArrivingWhileTheScreenStandsGetsItsPage) {
    loadTitans();
    auto screen = testutil::openAsTheStackDoes(kit, TitanSkillController::create());
    auto* info = screen->infoView();
    EXPECT_EQ(info->titans().size(), 2u);
    EXPECT_EQ(info->figuresMade(), (std::vector<int>{1})) << "only the shown titan's figure at once";
    kit.advance(0.15);
    EXPECT_EQ(info->figuresMade(), (std::vector<int>{1, 2}));
    pushAndWait(listPush({titanEntry(24001, 1, 0, 6250, 1)}));
    EXPECT_EQ(info->titans().size(), 2u) << "a known titan makes no page";
    Record third = titanEntry(24000, 1, 0, 5000, 1);
    third["titanID"]["PrivateID"] = 7;
    pushAndWait(listPush({third}));
    ASSERT_EQ(info->titans().size(), 3u);
    EXPECT_EQ(info->pager()->getPageCount(), 3);
    // Pages count from 1, so 3 is the new titan's, and the panel below must follow the page to it.
    info->selectPage(3);
    ASSERT_TRUE(screen->skillBottom()->titan());
    EXPECT_EQ(screen->skillBottom()->titan()->PrivateID, 7);
}

TEST_F(TitanScreensTest, TheBackgroundIsStretchedOverTheWholeScreen) {
    loadTitans();
    // Functions that make the screens, not the screens themselves, so each one is created after
    // the one before it has been removed.
    const std::vector<std::function<std::shared_ptr<TitanBaseController>()>> screens = {
        [] { return TitanSkillController::create(); }, [] { return TitanRepairController::create(); },
        [] { return TitanReformController::create(); }};
    for (const auto& create : screens) {
        auto screen = testutil::openAsTheStackDoes(kit, create());
        const auto* bg = screen->getChildByName("img_titan_bg");
        ASSERT_NE(bg, nullptr);
        testutil::expectNineSlicedAt(*bg, screen->getContentSize());
        screen->removeFromParent();
    }
}

TEST_F(TitanScreensTest, AReformAndASkillLevelRedrawThePanels) {
    loadTitans();
    auto screen = testutil::openAsTheStackDoes(kit, TitanReformController::create());
    auto* reform = screen->reformBottom();
    // The demo player holds 15 pages against a cost of 10, enough for this one reform.
    EXPECT_EQ(text(reform->widgets(), "lab_pieces_count"), "15/10");
    EXPECT_EQ(text(reform->widgets(), "lab_value_6"), "5000");
    EXPECT_EQ(text(reform->widgets(), "lab_next_value_6"), "6000");
    auto* button = reform->widgets().get<UIPushButton>("btn_reform");
    tapButton(button);
    // On a loaded machine the answer may already be in after the click's delay.
    if (titans().getTaiTanByID({24000, 1})->getReformNum() == 0) {
        EXPECT_TRUE(titans().requestOut(TaiTanMgr::Request::Reform)) << "the button waits for the answer";
    }
    ASSERT_TRUE(stepUntil([&] { return titans().getTaiTanByID({24000, 1})->getReformNum() == 1; }));
    // The left column now shows step 1, 5000 x 1.2 = 6000, and the right one step 2, 5000 x 1.4 =
    // 7000. The screen is not opened again, so the panel has to redraw itself on the answer.
    EXPECT_EQ(text(reform->widgets(), "lab_value_6"), "6000");
    EXPECT_EQ(text(reform->widgets(), "lab_next_value_6"), "7000");
    EXPECT_EQ(feedback.sounds.back(), std::string(WholeDefine::Sound::TimeOver));

    // Goes straight to the manager, without the skill panel's button, while the reform screen
    // stands.
    titans().UpgradeSkill({24000, 1}, 54000);
    ASSERT_TRUE(stepUntil([&] { return titans().getTaiTanByID({24000, 1})->getSkillLevelBySkillID(54000) == 2; }));
    const auto sent = sentBodies(gc::CMD_TITAN_MODULE, gc::CTS_UPGRADE_TITANSKILL, "tutorial.TitanDataPB");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["titanSkillList"]["titanSkillData"].size(), 1u);
    EXPECT_EQ(sent[0]["titanSkillList"]["titanSkillData"][0].value("key", 0), 54000);
    // The lookup falls back to 0 for an absent field, so this holds whether the level is left out
    // or sent as 0.
    EXPECT_EQ(sent[0]["titanSkillList"]["titanSkillData"][0].value("value", 0), 0) << "no level is sent";
}

// The panels read from the right in Arabic: a reform row's arrow points from
// the value now to the next one, on its left; the hit points' bar fills from
// the right; the skill's wrapped name starts its lines at the right.
TEST_F(TitanScreensTest, ThePanelsFollowTheReadingDirection) {
    loadTitans();
    for (int language : {int(LanguageType::ENGLISH), int(LanguageType::ARABIC)}) {
        const bool arabic = language == int(LanguageType::ARABIC);
        // Language first, postfix second, and both before a screen is created, so that what the
        // screens build already sees the new language.
        functionCommon::setGameLanguage(language);
        functionCommon::setMultiLanguagePostfix();
        auto reform = testutil::openAsTheStackDoes(kit, TitanReformController::create());
        for (int i = 1; i <= 6; ++i) {
            const std::string n = std::to_string(i);
            auto* arrow = reform->reformBottom()->widgets().get("img_drect_" + n);
            auto* next = reform->reformBottom()->widgets().get("lab_next_value_" + n);
            ASSERT_TRUE(arrow && next) << n;
            const plat::Rect a = testutil::drawnBox(*arrow), b = testutil::drawnBox(*next);
            // Centres are compared, so neither the widgets' widths nor the mirrored arrow affect
            // the result.
            const float arrowX = (a.minX() + a.maxX()) / 2, nextX = (b.minX() + b.maxX()) / 2;
            // A negative horizontal scale mirrors the arrow. Comparing with the flag checks both
            // ways: mirrored in Arabic, not mirrored in English.
            EXPECT_EQ(arrow->getScaleX() < 0, arabic) << "row " << n << " arrow drawn turned over";
            EXPECT_EQ(nextX < arrowX, arabic) << "row " << n << " the next value on the arrow's side";
        }
        reform->removeFromParent();
        auto repair = testutil::openAsTheStackDoes(kit, TitanRepairController::create());
        auto* life = repair->repairBottom()->widgets().get<plat::ui::LoadingBar>("bar_life");
        ASSERT_NE(life, nullptr);
        EXPECT_EQ(life->getDirection() == plat::ui::LoadingBar::Direction::Right, arabic);
        repair->removeFromParent();
        auto skill = testutil::openAsTheStackDoes(kit, TitanSkillController::create());
        auto* name = skill->skillBottom()->widgets().get<plat::ui::Text>("lab_skill_name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->label().getHorizontalAlignment(),
                  arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
        skill->removeFromParent();
    }
    // The language setting outlives the screens, so English is put back for the tests that follow.
    functionCommon::setGameLanguage(int(LanguageType::ENGLISH));
    functionCommon::setMultiLanguagePostfix();
}

}  // namespace
}  // namespace titan
