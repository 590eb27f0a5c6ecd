#pragma once
// One troop kind of a march or a bunker protection: its picture, name and
// level, the troop space one unit takes, and the count picked with a slider
// from 0 to the units at hand, a maximum button and a digits-only entry.
// Every change is kept within the room the troop model's march ledger has
// left (the other rows' picks count against it), recorded in the ledger and
// reported to the owner with the troop id and the count.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class EditBox;
class Slider;
}  // namespace plat::ui

namespace varo {

class UIPushButton;

class MarchTroopCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "march_troop_cell.json";
    static constexpr float kLevelGap = 10;

    struct Param {
        int64_t troopID = 0;
        int64_t totalCount = 0;
        std::function<void(int64_t troopID, int64_t count)> callback;
    };
    static std::shared_ptr<MarchTroopCell> create(Param param);
    // A row's height, from its layout.
    static float layoutHeight();

    int64_t troopID() const { return param_.troopID; }
    int64_t totalCount() const { return param_.totalCount; }
    int64_t count() const { return count_; }

    // Sets the count from outside (at most the units at hand, then the
    // ledger's room).
    void setSliderCount(int64_t count);
    // What the three controls do.
    void sliderMoved(int percent);
    void maxPressed();
    void entryChanged(const std::string& text);
    // What is typed keeps its digits only, at once.
    static void stripNonDigits(plat::ui::EditBox& box);

    plat::ui::Slider* slider() const { return slider_; }
    plat::ui::EditBox* entry() const { return entry_; }
    UIPushButton* maxButton() const;
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    MarchTroopCell() = default;
    void init(Param param);
    // The largest count the ledger's room allows this row.
    int64_t roomCount() const;
    void apply(int64_t wanted);

    Param param_;
    int64_t count_ = 0;
    double population_ = 1;
    WidgetStore widgets_{"MarchTroopCell"};
    plat::ui::Slider* slider_ = nullptr;
    plat::ui::EditBox* entry_ = nullptr;
};

}  // namespace varo
