#pragma once
// Every march skin, three to a row; a tap on one hands its index to the
// owner and closes the window.
#include <functional>
#include <memory>
#include <vector>

#include "app/kit/window/WindowBase.h"

namespace varo {

class AppearanceCell;

class AppearanceWin : public WindowBase {
public:
    friend plat::NodeMaker;
    static constexpr float kRowWidth = 480, kRowHeight = 180;
    static constexpr float kListHeightCut = 76, kListRise = 21, kListShift = 6;
    static std::shared_ptr<AppearanceWin> create(std::function<void(int index)> callback);
    const std::vector<AppearanceCell*>& cells() const { return cells_; }

private:
    AppearanceWin() = default;
    void init(std::function<void(int)> callback);
    std::vector<AppearanceCell*> cells_;
};

}  // namespace varo
