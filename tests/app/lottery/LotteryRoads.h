#pragma once
// The lottery's roads shared by its journeys and the unattended session:
// the roulette reached from an item's ways to get it. `Journey` is the
// fixture they walk in (a MainSceneJourney).
#include <memory>
#include <vector>

#include "app/Mgr.h"
#include "app/ScreenName.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/util/I18n.h"
#include "app/views/lottery/RouletteController.h"

namespace testutil {

template <class Journey>
class LotteryRoads : public Journey {
protected:
    using Step = typename Journey::Step;

    // From anywhere, once the main scene's first requests brought the
    // roulette: the spell books' ways to get them (a prize of the
    // roulette's), opened by name as an item's window opens them, and the
    // lucky roulette among them with its sixteen cells.
    std::vector<Step> toTheRouletteFromAnItemsWays() {
        auto opened = std::make_shared<bool>(false);
        return {
            {"the spell books' ways to get them",
             {},
             "",
             {},
             "ChoiceViewWindow",
             [opened] {
                 if (*opened) return true;
                 if (!varo::mgr<varo::RouletteMgr>().getRouletteData().held) return false;
                 varo::ScreenRegistry::global().open(VARO_SCREEN("ChoiceViewWindow"), {{"itemID", 42004}});
                 *opened = true;
                 return false;
             },
             ""},
            {"the lucky roulette",
             this->textShown(varo::i18nText("lucky_roulette")),
             "RouletteController",
             {},
             "",
             [this] {
                 auto* roulette = this->template top<varo::RouletteController>();
                 return roulette && roulette->cells() == 16;
             },
             ""},
        };
    }
};

}  // namespace testutil
