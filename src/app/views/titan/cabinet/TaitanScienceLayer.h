#pragma once
// The cabinet's tech-card tab for one category (`TaitanScienceLayer`): four
// slots (`TaitanScienceCell`), one for any card of the category, one for
// green and better, one for blue and better, one for purple. An empty slot
// opens the card picker with the cards that fit; its confirm equips the
// one card ticked. A filled slot opens the card's full view, whose button
// takes it off. Each slot draws what the city manager's slot list holds.
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "app/command/ObjectIdPair.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class TaitanScienceCell : public plat::ui::Layout {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "taitan_science_cell.csb";
    static std::shared_ptr<TaitanScienceCell> create(int panel, int64_t slot, int64_t cardCategory);

    // The slot as the slot list holds it: its card, or the empty look.
    void refreshData();
    void setDataVisible();
    // A tap on the plus or the card.
    void imgPlusCallBack();

    int64_t slot() const { return slot_; }
    int64_t limitColor() const { return color_; }
    // The card drawn, {0, 0} for the empty look.
    ObjectIdPair shownCard() const { return shown_; }
    const WidgetStore& widgets() const { return widgets_; }

private:
    TaitanScienceCell() = default;
    void init(int panel, int64_t slot, int64_t cardCategory);

    WidgetStore widgets_{"TaitanScienceCell"};
    int panel_ = 1;
    int64_t slot_ = 0;
    int64_t category_ = 0;
    int64_t color_ = 0;
    ObjectIdPair shown_;
};

class TaitanScienceLayer : public plat::ui::Layout {
public:
    friend plat::NodeMaker;
    static std::shared_ptr<TaitanScienceLayer> create(int panel, plat::Size size);
    int panel() const { return panel_; }
    const std::array<int64_t, 4>& slots() const { return slots_; }
    TaitanScienceCell* cell(int64_t slot) const;

    // The picker's confirm for one of the panel's slots: the equip.
    void btnRefresh(int64_t slot, ObjectIdPair card);
    // The equip or removal answer.
    void refreshCellListData(int64_t slot);

protected:
    void onCleanup() override;

private:
    TaitanScienceLayer() = default;
    void init(int panel, plat::Size size);

    int panel_ = 1;
    std::array<int64_t, 4> slots_{};
    std::map<int64_t, TaitanScienceCell*> cells_;
    plat::Subscription selected_, refreshed_;
};

}  // namespace varo
