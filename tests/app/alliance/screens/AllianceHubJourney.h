#pragma once
// The alliance journeys' common ground: the main scene entered with the
// client's waiting indicator and tips, the finger's drag and the hub's menu
// rows brought into view as a player drags them.
#include <functional>

#include "app/kit/menus/MenuCell.h"
#include "app/kit/menus/MenuScrollView.h"
#include "app/models/ScreenFeedback.h"
#include "app/scenes/ScreenFeedbackHost.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/alliance/AllianceViewController.h"
#include "app/widgets/list/UIListView.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"

namespace testutil {

class AllianceHubJourney : public MainSceneJourney {
protected:
    // The waiting indicator and the tips the managers ask for show as in the client.
    void enterWithFeedback(const plat::Record& scenario = startofplay::demoAccount()) {
        varo::Feedback::setHost(&varo::screenFeedbackHost());
        enterMainScene(true, scenario);
        closeTips();
    }
    void TearDown() override { varo::Feedback::setHost(nullptr); }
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
        kit.advance(0.5);
    }
    // The first step of every alliance journey: the bottom bar's alliance
    // button to the demo alliance's hub.
    Step toTheHub() const {
        return {"the bottom bar's alliance button",
                widgetIn("btn_panel_3", "btn_bg"),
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
            auto* hub = top<varo::AllianceViewController>();
            auto* row = hub ? hub->menuRow(position) : nullptr;
            auto* list = row && hub->menu() ? hub->menu()->listview() : nullptr;
            if (!list) return nullptr;
            if (inside(boxOf(*list), *row)) return row->background();
            dragUp(boxOf(*list), 200);
            return nullptr;
        };
    }
};

}  // namespace testutil
