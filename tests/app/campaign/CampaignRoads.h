#pragma once
// The campaign's road from the main scene, shared by its journeys: the
// bottom bar's campaign button, then a chapter's zones. `Journey` is the
// fixture they walk in (a MainSceneJourney).
#include <string>
#include <vector>

#include "app/support/MainSceneJourney.h"

namespace testutil {

template <class Journey>
class CampaignRoads : public Journey {
protected:
    using Step = typename Journey::Step;

    // From the main scene to the zones of chapter `chapter` (its title as
    // the chapter list shows it, "Chapter 2").
    std::vector<Step> toTheChapter(const std::string& chapter) {
        return {
            {"the bottom bar's campaign button",
             this->widgetIn("btn_panel_1", "btn_bg"),
             "PVEMainController",
             {chapter},
             "",
             {},
             ""},
            {chapter, this->widgetShowing("PVEChapterCell", chapter), "BarrierController", {}, "", {}, ""},
        };
    }
};

}  // namespace testutil
