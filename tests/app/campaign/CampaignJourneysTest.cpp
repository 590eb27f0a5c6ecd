// The campaign as a player plays it, over loopback to the demo account (its
// second chapter with a zone to play): the bottom bar's campaign button, the
// chapter list, the chapter's zones, the march screen, the battle's replay
// and its result, and back on the zones.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/support/MainSceneJourney.h"
#include "app/views/campaign/BattleResultPanels.h"
#include "platform/engine/Director.h"

namespace {

using testutil::textsShownIn;

class CampaignJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    // The widget of that name on the front that shows the text.
    std::function<plat::Node*()> showing(const std::string& name, const std::string& text) const {
        return [this, name, text]() -> plat::Node* {
            std::function<plat::Node*(plat::Node*)> look = [&](plat::Node* node) -> plat::Node* {
                for (const auto& child : node->getChildren()) {
                    if (!child->isVisible()) continue;
                    if (child->getName() == name) {
                        const auto texts = textsShownIn(*child);
                        if (std::find(texts.begin(), texts.end(), text) != texts.end()) return child.get();
                    }
                    if (auto* found = look(child.get())) return found;
                }
                return nullptr;
            };
            plat::Node* shown = front();
            return shown ? look(shown) : nullptr;
        };
    }
    // The last widget of that name the player sees on the front.
    std::function<plat::Node*()> last(const std::string& name) const {
        return [this, name]() -> plat::Node* {
            plat::Node* found = nullptr;
            std::function<void(plat::Node*)> look = [&](plat::Node* node) {
                for (const auto& child : node->getChildren()) {
                    if (!child->isVisible()) continue;
                    if (child->getName() == name) found = child.get();
                    look(child.get());
                }
            };
            if (plat::Node* shown = front()) look(shown);
            return found;
        };
    }
    static varo::BattleResultBase* resultPanel() {
        return testutil::firstOf<varo::BattleResultBase>(plat::Director::shared().getRunningScene());
    }
};

TEST_F(CampaignJourneys, AZoneFromTheChapterListToItsResultAndBackOnTheZones) {
    // A zone's pin: the button of the cell that shows its name.
    auto zonePin = [this](const std::string& zone) {
        return [find = showing("BarrierCell", zone)]() -> plat::Node* {
            plat::Node* cell = find();
            return cell ? testutil::namedIn(cell, "btn_barrier") : nullptr;
        };
    };
    auto resultShown = [] { return resultPanel() != nullptr; };
    auto resultGone = [] { return resultPanel() == nullptr; };
    auto resultClose = [] { return resultPanel() ? testutil::namedIn(resultPanel(), "btn_close") : nullptr; };
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the bottom bar's campaign button",
         widgetIn("btn_panel_1", "btn_bg"),
         "PVEMainController",
         {"Campaign", "Stamina", "Chapter 2"},
         "",
         {},
         ""},
        {"chapter 2", showing("PVEChapterCell", "Chapter 2"), "BarrierController", {}, "", {}, ""},
        {"the zone to play, 2-5", zonePin("Campaign 2-5"), "MarchController", {}, "", {}, ""},
        // The battle plays over the zones: the march screen went as it sent.
        {"march",
         widget("btn_march"),
         "BarrierController",
         {"Loot", "Close", "Battle Report"},
         "BattleResultWin",
         resultShown,
         ""},
        {"close the result", resultClose, "BarrierController", {"Campaign 2-5"}, "", resultGone, ""},
    });
}

}  // namespace
