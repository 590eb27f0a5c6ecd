#pragma once
// One reward row of the recharge packs and the reward pop-ups: the object's
// icon (tap for its detail), its name cut to the row and the amount.
// Mirrored for right-to-left.
#include <cstdint>
#include <memory>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class Text;
}

namespace varo {

struct RewardEntry {
    int64_t key = 0;    // object id
    std::string value;  // the amount, shown as it stands
};

class RechargeCellCenterLayer : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "jiao_qian_jie_mian_huadong_2.json";
    static constexpr float kNameCut = 350, kNameFontSize = 23;

    static std::shared_ptr<RechargeCellCenterLayer> create(const RewardEntry& entry);
    // The second look: another background and a white name.
    void setOtherStyle();

    plat::Node* widget(const std::string& name) const { return widgets_.get(name); }
    plat::ui::Text* nameLabel() const;
    plat::ui::Text* countLabel() const;
    plat::Node* itemIcon() const { return icon_; }

private:
    friend plat::NodeMaker;
    RechargeCellCenterLayer() = default;
    void init(const RewardEntry& entry);

    WidgetStore widgets_{"RechargeCellCenterLayer"};
    plat::Node* icon_ = nullptr;
};

}  // namespace varo
