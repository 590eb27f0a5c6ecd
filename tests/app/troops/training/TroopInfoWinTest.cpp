// The troop information window against the demo account: the idle count and
// the dismissal slider, the confirmation before troops are lost, the count
// after the server's answer, and the values and lists it shows.
#include "app/views/troops/TroopInfoWin.h"

#include <algorithm>
#include <cctype>

#include "app/command/CmdPB.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/globalcmd.h"
#include "app/support/ShownToPlayer.h"
#include "app/troops/training/TroopFixture.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/net/CommandMessage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

namespace gc = varo::globalcmd;
using varo::i18nText;
using varo::TroopInfoWin;

class TroopInfoWinTest : public troops::TroopFixture, protected testutil::ShownToPlayer {
protected:
    std::string text(const TroopInfoWin& w, const char* name) {
        auto* t = w.widgets().get<plat::ui::Text>(name);
        return t ? t->getString() : std::string("<missing>");
    }
    std::string countLine(int64_t chosen, int64_t total) {
        return i18nText("title_troop_count") + ":" + std::to_string(chosen) + "/" + std::to_string(total);
    }
};

TEST_F(TroopInfoWinTest, DismissalIsConfirmedAndTheCountFollowsTheServersAnswer) {
    enterCity();
    connectAndLoad(startofplay::demoAccount());
    barracks().Init();
    ASSERT_TRUE(stepUntil([&] { return noticesOf("BarracksMgr") == 1; }));
    ASSERT_TRUE(handleRepliesSoFar());
    auto window = TroopInfoWin::create(80000);
    EXPECT_EQ(window->totalCount(), 1200);
    EXPECT_EQ(text(*window, "lab_value"), countLine(0, 1200));
    EXPECT_FALSE(window->dismissButton()->isButtonEnabled());
    // Infantry T1 is strong against ranged troops and weak against vehicles.
    EXPECT_EQ(text(*window, "lab_advantage"),
              i18nText("troop_lab_strongvs", {{"_type", varo::DescriptionLT::GetName(272) + " "}}));
    EXPECT_EQ(text(*window, "lab_inferiority"),
              i18nText("troop_lab_weakvs", {{"_type", varo::DescriptionLT::GetName(271) + " "}}));

    window->sliderStep(10);
    EXPECT_EQ(window->dismissValue(), 120);
    EXPECT_EQ(text(*window, "lab_value"), countLine(120, 1200));
    EXPECT_TRUE(window->dismissButton()->isButtonEnabled());

    // Nothing is sent before the player confirms.
    window->dismiss();
    ASSERT_EQ(tips.sureTips.size(), 1u);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(receivedFor(gc::CMD_TROOP_MODULE, gc::CTS_DISMISS_TROOP).empty());
    tips.sureTips.front().lBtnCallback();
    ASSERT_TRUE(stepUntil([&] { return window->totalCount() == 1100; }));
    const auto sent = receivedFor(gc::CMD_TROOP_MODULE, gc::CTS_DISMISS_TROOP);
    ASSERT_EQ(sent.size(), 1u);
    plat::CommandMessage message;
    message.setBody(sent[0].body);
    plat::Record body;
    ASSERT_TRUE(varo::CmdPB::decode("tutorial.TroopProductPB", message.ReadBinary(), body));
    EXPECT_EQ(body["troop"], troops::amounts({{80000, 120}}));
    // The slider is back at 0 under the new count.
    EXPECT_EQ(window->dismissValue(), 0);
    EXPECT_EQ(window->slider()->getPercent(), 0);
    EXPECT_EQ(text(*window, "lab_value"), countLine(0, 1100));
    EXPECT_FALSE(window->dismissButton()->isButtonEnabled());
    window->cleanupTree();
}

TEST_F(TroopInfoWinTest, WithoutIdleTroopsNothingCanBeChosenAndPercentagesAreShortest) {
    enterCity();
    connectAndLoad(startofplay::demoAccount());
    auto window = TroopInfoWin::create(80004);  // locked in the demo account
    EXPECT_EQ(window->totalCount(), 0);
    EXPECT_FALSE(window->slider()->isEnabled());
    EXPECT_EQ(text(*window, "lab_value"), countLine(0, 0));
    window->dismiss();
    EXPECT_TRUE(tips.sureTips.empty());
    window->cleanupTree();

    struct Case {
        double fraction;
        const char* shown;
    };
    for (const Case& c :
         {Case{0.05, "5"}, Case{0.125, "12.5"}, Case{0, "0"}, Case{0.2, "20"}, Case{1.0 / 3, "33.333333333333"}})
        EXPECT_EQ(TroopInfoWin::percentText(c.fraction), c.shown) << c.fraction;
}

// The layouts are not mirrored in Arabic: the skill row's description goes
// on the side of the name with room, whole inside the row, in either reading
// direction.
// The heroes' bonus cell is as wide as the screen at its own scale: in the
// window's small panel it keeps to the panel's width, its page arrows inside.
TEST_F(TroopInfoWinTest, TheHeroesBonusCellKeepsToItsPanelsWidth) {
    enterCity();
    connectAndLoad(startofplay::demoAccount());
    auto window = TroopInfoWin::create(80000);
    auto* panel = window->widgets().get("panel_buff_data");
    ASSERT_NE(panel, nullptr);
    varo::WidgetStore found{"test"};
    varo::functionCommon::getAllChildFromWidget(panel, found);
    const plat::Rect room = panel->nodeToWorldTransform().applyToRect(
        plat::Rect(0, 0, panel->getContentSize().width, panel->getContentSize().height));
    for (const char* name : {"gain_holder", "btn_left", "btn_right"}) {
        auto* node = found.get(name);
        ASSERT_NE(node, nullptr) << name;
        const plat::Size size = node->getContentSize();
        const plat::Rect box = node->nodeToWorldTransform().applyToRect(plat::Rect(0, 0, size.width, size.height));
        EXPECT_GE(box.minX(), room.minX() - 0.5f) << name;
        EXPECT_LE(box.maxX(), room.maxX() + 0.5f) << name;
    }
}

TEST_F(TroopInfoWinTest, ASkillsDescriptionLiesBesideItsNameInsideTheRowInEitherDirection) {
    enterCity();
    connectAndLoad(startofplay::demoAccount());
    for (int64_t language : {varo::LanguageType::ENGLISH, varo::LanguageType::ARABIC}) {
        varo::functionCommon::setGameLanguage(language);
        varo::functionCommon::setMultiLanguagePostfix();
        auto cell = varo::TroopInfoSkillCell::create(3011, 80000);
        varo::WidgetStore found{"test"};
        varo::functionCommon::getAllChildFromWidget(cell.get(), found);
        auto* name = found.get<plat::ui::Text>("lab_skill_name");
        auto* des = found.get<plat::ui::Text>("lab_skill_des");
        ASSERT_TRUE(name && des) << language;
        EXPECT_FALSE(des->getString().empty()) << language;
        const plat::Rect n = name->getBoundingBox(), d = des->getBoundingBox();
        EXPECT_GE(d.minX(), 0) << language;
        EXPECT_LE(d.maxX(), cell->getContentSize().width) << language;
        EXPECT_TRUE(d.maxX() <= n.minX() || d.minX() >= n.maxX()) << language << " the description covers the name";
        EXPECT_GE(d.size.width, 100) << language << " the description is squeezed";
    }
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
}

// A skill's effect and its chance are two figures under one name: each line
// says which it is ("Infantry Onslaught +15%" over "Infantry Onslaught +22%"
// told neither).
TEST_F(TroopInfoWinTest, ASkillsEffectAndChanceLinesSayWhichFigureEachIs) {
    enterCity();
    connectAndLoad(startofplay::demoAccount());
    const auto words = [](std::string text) {
        text.erase(std::remove_if(text.begin(), text.end(),
                                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; }),
                   text.end());
        return text;
    };
    for (int64_t language : {varo::LanguageType::ENGLISH, varo::LanguageType::CHINESE, varo::LanguageType::ARABIC,
                             varo::LanguageType::RUSSIAN}) {
        varo::functionCommon::setGameLanguage(language);
        varo::functionCommon::setMultiLanguagePostfix();
        auto window = TroopInfoWin::create(80000);
        varo::WidgetStore found{"test"};
        varo::functionCommon::getAllChildFromWidget(window->widgets().get("skill_listview"), found);
        auto* effect = found.get<plat::ui::Text>("lab_skill_value_1");
        auto* chance = found.get<plat::ui::Text>("lab_skill_rate_1");
        ASSERT_TRUE(effect && chance) << language;
        EXPECT_NE(words(effect->getString()), words(chance->getString()))
            << language << ": " << effect->getString() << " / " << chance->getString();
        window->cleanupTree();
    }
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
}

}  // namespace
