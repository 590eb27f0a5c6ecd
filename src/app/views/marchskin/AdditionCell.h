#pragma once
// One line of text under the skin block (an empty line without a text).
#include <memory>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/ui/Layout.h"

namespace varo {

class AdditionCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "addition_cell.json";
    static constexpr float kExtraHeight = 7;
    static std::shared_ptr<AdditionCell> create(const std::string& text = {});
    const WidgetStore& widgets() const { return widgets_; }

private:
    AdditionCell() = default;
    WidgetStore widgets_{"AdditionCell"};
};

}  // namespace varo
