#pragma once
// The campaign's road from the main scene, shared by its journeys: the
// bottom bar's campaign button, then a chapter's zones and a zone's pin,
// which opens the march screen. `Journey` is the fixture they walk in (a
// MainSceneJourney); a journey of another fixture finds the pin on the
// zones screen with `zonePinIn`.
#include <functional>
#include <string>
#include <vector>

#include "app/support/MainSceneJourney.h"

namespace testutil {

// A zone's pin on the chapter's zones screen: the button of the cell that
// shows the zone's name ("Campaign 1-15").
inline plat::Node* zonePinIn(plat::Node* zones, const std::string& zone) {
    plat::Node* cell = showingIn(zones, "BarrierCell", zone);
    return cell ? namedIn(cell, "btn_barrier") : nullptr;
}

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
    // A tap on the pin of the zone of that name on the front.
    std::function<plat::Node*()> zonePin(const std::string& zone) const {
        return [this, zone] { return zonePinIn(this->front(), zone); };
    }
};

}  // namespace testutil
