#pragma once
// One skin in the all-skins pop-up: its name and icon; a tap hands its
// index to the owner.
#include <functional>
#include <memory>

#include "app/widgets/WidgetStore.h"
#include "platform/ui/Layout.h"

namespace varo {

class MarchAppearanceItem;

class AppearanceCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "appearance_cell.json";
    static constexpr float kExtraWidth = 20;
    static constexpr float kDefaultIconScale = 0.4f;
    static std::shared_ptr<AppearanceCell> create(const MarchAppearanceItem& info, int index,
                                                  std::function<void(int index)> callback);
    int index() const { return index_; }
    void tapped();
    const WidgetStore& widgets() const { return widgets_; }

private:
    AppearanceCell() = default;
    int index_ = 0;
    std::function<void(int)> callback_;
    WidgetStore widgets_{"AppearanceCell"};
};

}  // namespace varo
