#pragma once
// The alliance journeys' common ground: the main scene entered with the
// client's waiting indicator and tips, the finger's drag and the hub's menu
// rows brought into view as a player drags them; and the roads the
// journeys and the unattended session both walk (a rally joined from the
// War Halls, a Market trade). `AllianceRoads<Journey>` adds them to any
// MainSceneJourney fixture.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/kit/menus/MenuCell.h"
#include "app/kit/menus/MenuScrollView.h"
#include "app/models/ScreenFeedback.h"
#include "app/scenes/ScreenFeedbackHost.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/alliance/AllianceViewController.h"
#include "app/views/alliance/MarketScreens.h"
#include "app/views/alliance/PalaceOfWarScreens.h"
#include "app/widgets/list/UIListView.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Slider.h"

namespace testutil {

template <class Journey>
class AllianceRoads : public Journey {
protected:
    using Step = typename Journey::Step;

    // The node's box on the screen.
    static plat::Rect boxOf(const plat::Node& node) {
        const plat::Vec2 low = node.convertToWorldSpace({0, 0});
        return {low.x, low.y, node.getContentSize().width, node.getContentSize().height};
    }
    static bool inside(const plat::Rect& box, const plat::Node& node) {
        return box.containsPoint(plat::testkit::ScreenKit::centreOf(node));
    }
    // A finger's drag up over the box by `distance`.
    void dragUp(const plat::Rect& box, float distance) {
        const plat::Vec2 from{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
        auto& director = plat::Director::shared();
        director.touchBegan(0, from);
        for (int i = 1; i <= 10; ++i) director.touchMoved(0, {from.x, from.y + distance * float(i) / 10});
        director.touchEnded(0, {from.x, from.y + distance});
        this->kit.advance(0.5);
    }
    // The first step of every alliance journey: the bottom bar's alliance
    // button to the demo alliance's hub.
    Step toTheHub() const {
        return {"the bottom bar's alliance button",
                this->widgetIn("btn_panel_3", "btn_bg"),
                "AllianceViewController",
                {"Iron Wolves"},
                "",
                {},
                ""};
    }
    // The hub's menu row at `position`; the menu is dragged up until the
    // row stands in it.
    std::function<plat::Node*()> hubRow(int position) {
        return [this, position]() -> plat::Node* {
            auto* hub = this->template top<varo::AllianceViewController>();
            auto* row = hub ? hub->menuRow(position) : nullptr;
            auto* list = row && hub->menu() ? hub->menu()->listview() : nullptr;
            if (!list) return nullptr;
            if (inside(boxOf(*list), *row)) return row->background();
            dragUp(boxOf(*list), 200);
            return nullptr;
        };
    }

    // From the main scene: the War Halls, the first rally's detail and the
    // march that joins it with every troop that fits (the peace shield
    // dropped, else the armies stay home), left on the rally's detail.
    std::vector<Step> rallyJoinedFromTheWarHalls() {
        auto hallsFilled = [this] {
            auto* halls = this->template top<varo::PalaceOfWarController>();
            return halls && halls->answered() && halls->cells().size() == 3;
        };
        return {
            toTheHub(),
            {"the hub's row 1, the War Halls",
             hubRow(1),
             "PalaceOfWarController",
             {"War Halls", "Brannoc", "Rebels Lv.1", "Marching"},
             "",
             hallsFilled,
             ""},
            {"look at the first rally",
             this->widget("btn_action"),
             "AllianceBattleInfoController",
             {"Tamsin", "Troops: 2,500", "Arrived", "Reinforce"},
             "",
             {},
             ""},
            {"join on the first free slot", this->widget("btn_check"), "MarchController", {"March"}, "", {}, ""},
            {"every troop that fits", this->widget("btn_all_queue"), "MarchController", {}, "", {}, ""},
            {"march", this->widget("btn_march"), "AllianceBattleInfoController", {}, "", {}, ""},
        };
    }

    // From the main scene: the Market (level 1) and the send screen for the
    // member shown as `member`.
    std::vector<Step> toTheMarketSendFor(const std::string& member) {
        auto marketFilled = [this] {
            auto* m = this->template top<varo::MarketController>();
            return m && m->ready() && m->rowCount() >= 3;
        };
        return {
            toTheHub(),
            {"the hub's row 9, the Market", hubRow(9), "MarketController", {"Tamsin", "Brannoc"}, "", marketFilled, ""},
            {"help " + member,
             this->inRowShowing("MarketCellLayer", member, "btn_help"),
             "MarketHelpController",
             {"Resource Help", "0/5k"},
             "",
             {},
             ""},
        };
    }
    // On the send screen: a finger on the stone slider at 60 per cent of
    // its track, which shows 4.3k of stone to send.
    Step stoneAtSixty(const std::string& what) {
        auto touched = std::make_shared<bool>(false);
        return {what,
                {},
                "MarketHelpController",
                {"4.3k"},
                "",
                [this, touched] {
                    if (*touched) return true;
                    auto* send = this->template top<varo::MarketHelpController>();
                    auto* slider = send ? send->widgets().template get<plat::ui::Slider>("slider_stone") : nullptr;
                    if (!slider) return false;
                    const plat::Rect box = boxOf(*slider);
                    const plat::Vec2 at{box.minX() + box.size.width * 0.6f, box.minY() + box.size.height / 2};
                    auto& director = plat::Director::shared();
                    director.touchBegan(0, at);
                    director.touchEnded(0, at);
                    *touched = true;
                    return false;
                },
                ""};
    }
};

class AllianceHubJourney : public AllianceRoads<MainSceneJourney> {
protected:
    // The waiting indicator and the tips the managers ask for show as in the client.
    void enterWithFeedback(const plat::Record& scenario = startofplay::demoAccount()) {
        varo::Feedback::setHost(&varo::screenFeedbackHost());
        enterMainScene(true, scenario);
        closeTips();
    }
    void TearDown() override { varo::Feedback::setHost(nullptr); }
};

}  // namespace testutil
