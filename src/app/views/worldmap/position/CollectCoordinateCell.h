#pragma once
// One bookmark row: its x and y, its remark cut to 160 points, go there
// and delete (the row is only marked; it goes when the list is built anew).
#include <cstdint>
#include <memory>
#include <utility>

#include "app/command/player/PlayerCmd.h"
#include "platform/ui/Layout.h"

namespace varo {

class CollectCoordinateCell : public plat::ui::Layout {
public:
    static constexpr float kWidth = 600, kHeight = 80;
    static constexpr float kRemarkWidth = 160, kRemarkFont = 20;
    static std::shared_ptr<CollectCoordinateCell> create(const PlayerCmd::Site& site);

    bool isRmove() const { return remove_; }
    // A refused removal leaves the row on the list, no longer marked.
    void unmark() { remove_ = false; }
    std::pair<int64_t, int64_t> returnxy() const { return {site_.x, site_.y}; }
    const std::string& shownRemark() const { return shownRemark_; }
    void btnGo();
    void btnDelete();

private:
    friend plat::NodeMaker;
    CollectCoordinateCell() = default;
    void init(const PlayerCmd::Site& site);
    PlayerCmd::Site site_;
    std::string shownRemark_;
    bool remove_ = false;
};

}  // namespace varo
