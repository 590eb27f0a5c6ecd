// A suit's detail as a player walks to it over loopback to the demo account:
// the city's smithy, its ring's forge, the craft tab's first suit, the suit's
// information button, the detail screen's list dragged to its last bonus
// line, and back to the city.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"
#include "app/util/I18n.h"
#include "app/views/equipment/SuitScreen.h"
#include "app/widgets/list/UIListView.h"
#include "platform/engine/Director.h"

namespace {

constexpr int64_t kSuitJourneySmithy = 1008;

class SuitJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    varo::UIListView* detailList() const {
        auto* detail = top<varo::EquipmentDetailLayer>();
        return detail ? dynamic_cast<varo::UIListView*>(testutil::namedIn(detail, "list_detail")) : nullptr;
    }
    // The detail list's last line stands within the list's view.
    bool lastLineInView() const {
        auto* list = detailList();
        if (!list || list->getItems().empty()) return false;
        const float lineBottom = list->getItems().back()->convertToWorldSpace({0, 0}).y;
        return lineBottom >= list->convertToWorldSpace({0, 0}).y - 1;
    }
};

TEST_F(SuitJourneys, TheSuitsInformationShowsEveryColoursBonusesAndBack) {
    walk({
        {"the smithy", cityBuilding(kSuitJourneySmithy), "", {}, "", {}, ""},
        {"the ring's forge", ringButton("icon_pop_forge_equip.png"), "TabBarTwoBtnController", {}, "", {}, ""},
        {"the first suit",
         widget("btn_arrow"),
         "EquipmentSuitInfo",
         {},
         "",
         [this] {
             auto* suit = top<varo::EquipmentSuitInfo>();
             return suit && !suit->adding();
         },
         ""},
        {"its information",
         widget("btn_info"),
         "EquipmentDetailLayer",
         {varo::i18nText("lab_suitProperty"), varo::i18nText("quality_1"), varo::i18nText("lab_suit_color_1"),
          varo::i18nText("lab_suit_color_2")},
         "",
         [this] { return detailList() != nullptr; },
         ""},
    });
    if (HasFatalFailure()) return;
    auto* detail = top<varo::EquipmentDetailLayer>();
    EXPECT_EQ(detail->pieceLines(), 3u) << "six pieces, two a line";
    ASSERT_FALSE(lastLineInView()) << "the 6-piece lines lie below the screen";
    // The finger drags the list up until its last line shows.
    auto* list = detailList();
    for (int drag = 0; drag < 4 && !lastLineInView(); ++drag) {
        const plat::Vec2 from = plat::testkit::ScreenKit::centreOf(*list);
        auto& director = plat::Director::shared();
        director.touchBegan(0, from);
        for (int i = 1; i <= 5; ++i) director.touchMoved(0, from + plat::Vec2{0, 80.f * float(i)});
        director.touchEnded(0, from + plat::Vec2{0, 400});
        settle(1);
    }
    EXPECT_TRUE(lastLineInView());
    EXPECT_EQ(topScreen(), "EquipmentDetailLayer");
    walk({
        {"back", titleBar("btn_return"), "EquipmentSuitInfo", {}, "", {}, ""},
        {"back", titleBar("btn_return"), "TabBarTwoBtnController", {}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace
