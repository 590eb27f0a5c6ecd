// The secretary: its topics and questions, the growth plan's question, the
// help button's switch kept per player, and a question that starts its
// guide and closes the panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/constant/whole/Guide.h"
#include "app/guide/GuideFixture.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/views/todo/SecretaryController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/store/Settings.h"

namespace {

using guidetest::GuideFixture;
using varo::SecretaryController;
namespace G = varo::WholeDefine::guideID;

// The fixture fixes the player and opens panels on the scene the way the tests need them. The
// player's id comes first because the switch is stored under a key that begins with it.
class SecretaryScreen : public GuideFixture {
protected:
    SecretaryScreen() { varo::mgr<varo::PlayerMgr>().SetPayerid(5001); }
    std::shared_ptr<SecretaryController> open(bool isSuper) {
        auto panel = SecretaryController::create(isSuper);
        kit.scene().addChild(panel, 102);
        return panel;
    }
    // A button without a label gives an empty string instead of being skipped, so an index here
    // always matches the same index in buttons().
    static std::vector<std::string> labels(const SecretaryController& s) {
        std::vector<std::string> out;
        for (auto* b : s.buttons()) out.push_back(b->getButtonLabel() ? b->getButtonLabel()->getString() : "");
        return out;
    }
};

// All eight pairs of isSuper and topic are opened, so the single disabled question is checked
// against every one that must stay enabled.
TEST_F(SecretaryScreen, TopicsThenQuestionsWithTheGrowthPlansQuestionWaitingForItsOffer) {
    for (bool isSuper : {false, true}) {
        SCOPED_TRACE(isSuper);
        for (int topic = 1; topic <= 4; ++topic) {
            auto panel = open(isSuper);
            ASSERT_EQ(panel->buttons().size(), 4u);
            EXPECT_EQ(labels(*panel)[1], varo::i18nText("secretary_btn_2"));
            // The topic replaces the four buttons with six in the same panel, and the help button
            // goes with the first page.
            panel->showTopic(topic);
            ASSERT_EQ(panel->buttons().size(), 6u);
            EXPECT_EQ(panel->helpButton(), nullptr);
            EXPECT_EQ(labels(*panel)[2], varo::i18nText("secretary_btn_" + std::to_string(topic) + "_3"));
            // Only question 6 of topic 2 is disabled, and only when the panel is not opened as
            // super. The buttons count from 0 and the questions from 1, hence the q - 1.
            for (int q = 1; q <= 6; ++q)
                EXPECT_EQ(panel->buttons()[size_t(q - 1)]->isButtonEnabled(), isSuper || topic != 2 || q != 6) << q;
            panel->close();
        }
    }
}

// The panel closes in both halves of the test, so the guide's id is what tells a started question
// from a refused one.
TEST_F(SecretaryScreen, AQuestionStartsItsGuideAndClosesUnlessAGuideRuns) {
    auto panel = open(true);
    panel->showTopic(3);
    panel->askQuestion(1);
    EXPECT_EQ(guides().getCurGuideID(), G::op_secretary_3_1);
    EXPECT_EQ(panel->getParent(), nullptr);
    // Another question while that guide runs: closed, nothing started.
    auto again = open(true);
    // Topic 4 with question 4 differs from the running guide, so an id still at op_secretary_3_1
    // shows that nothing new was started.
    again->showTopic(4);
    again->askQuestion(4);
    EXPECT_EQ(guides().getCurGuideID(), G::op_secretary_3_1);
    EXPECT_EQ(again->getParent(), nullptr);
}

TEST_F(SecretaryScreen, TheHelpButtonSwitchesTheSecretaryButtonPerPlayer) {
    auto& settings = plat::Settings::shared();
    // A value left in the shared settings would hide the first opening's own write, so the key is
    // cleared first.
    settings.remove(SecretaryController::settingKey());
    int told = 0;
    // The count covers taps only: two switches make two events, and the openings add none.
    auto listening = varo::gViewEvent().addEventListener<varo::ViewEvents::SecretaryOpenClose>([&] { ++told; });
    auto panel = open(false);
    EXPECT_EQ(settings.getString("5001secretary_setting"), "on") << "the first opening stores the switch";
    EXPECT_EQ(panel->helpButton()->getButtonLabel()->getString(), varo::i18nText("secretary_close"));
    panel->helpTap();
    EXPECT_EQ(settings.getString("5001secretary_setting"), "off");
    EXPECT_EQ(panel->getParent(), nullptr) << "switching off closes it";
    // The panel can still be opened while the switch is off, and its help button then offers to
    // switch the secretary on.
    auto reopened = open(false);
    EXPECT_EQ(reopened->helpButton()->getButtonLabel()->getString(), varo::i18nText("secretary_open"));
    reopened->helpTap();
    EXPECT_EQ(settings.getString("5001secretary_setting"), "on");
    EXPECT_NE(reopened->getParent(), nullptr) << "switching on keeps it open";
    EXPECT_EQ(reopened->helpButton()->getButtonLabel()->getString(), varo::i18nText("secretary_close"));
    EXPECT_EQ(told, 2);
    // Another player keeps a switch of their own.
    varo::mgr<varo::PlayerMgr>().SetPayerid(5002);
    EXPECT_EQ(settings.getString(SecretaryController::settingKey(), "on"), "on");
    // The settings are shared, so the stored switch is removed instead of being left for other
    // tests.
    settings.remove("5001secretary_setting");
}

}  // namespace
