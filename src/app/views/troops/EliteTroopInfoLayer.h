#pragma once
// The information window of an elite troop kind (always at level 1): its
// values, what it is strong and weak against, its special abilities, and
// the dismissal of idle troops with a slider (after a confirmation: the
// troops are lost). Opened from the elite button of the troop information
// window and from reward icons whose item is a troop.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/kit/window/WindowNewStyleBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/engine/Color.h"

namespace varo {

class CountSlider;
class UIPushButton;

class EliteTroopInfoLayer : public WindowNewStyleBase {
public:
    static constexpr const char* kLayout = "elite_troop_info_view.json";
    static constexpr const char* kEffect = "elite_troop_effect.plist";
    static constexpr float kNameWidth = 300;
    static constexpr float kAbilityTableWidth = 400;
    static constexpr float kAbilityBandWidth = 500;

    static std::shared_ptr<EliteTroopInfoLayer> create(int64_t troopID);

    // One row of the ability list: its text and colour.
    struct AbilityRow {
        std::string text;
        plat::Color colour;
    };
    // The abilities of a kind at a level: the level's own (with chance and
    // effect), then every ability of any level (locked ones with the level
    // that brings them), each with its description.
    static std::vector<AbilityRow> abilityRows(int64_t troopID, int64_t level);
    // The rows as a one-column table, centred in a holder `width` wide; a
    // kind without abilities gets one row saying so.
    static std::shared_ptr<plat::Node> refreshExpProperty(int64_t troopID, int64_t level, float width);

    int64_t dismissValue() const { return dismissValue_; }
    CountSlider* slider() const;
    UIPushButton* dismissButton() const;
    const WidgetStore& widgets() const { return widgets_; }

    // The slider at `percent` of the idle count.
    void sliderDismissEvent(int percent);
    // With a count chosen, asks for a confirmation and then dismisses and
    // closes; with none, closes.
    void btnDismissCheck();

private:
    friend plat::NodeMaker;
    EliteTroopInfoLayer() = default;
    void init(int64_t troopID);
    void initWidget();

    int64_t troopID_ = 0;
    int64_t dismissValue_ = 0;
    WidgetStore widgets_{"EliteTroopInfoLayer"};
    CountSlider* slider_ = nullptr;
};

}  // namespace varo
