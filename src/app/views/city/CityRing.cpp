#include "app/views/city/CityRing.h"

#include <cmath>
#include <numbers>
#include <string>

#include "app/views/city/LatestBinding.h"
#include "platform/engine/Label.h"
#include "platform/ui/Button.h"

namespace varo {

namespace {

LatestBinding<CityRingMaker>& makers() {
    static LatestBinding<CityRingMaker> binding;
    return binding;
}

// The button's caption: the icon's name without its extension.
std::string captionOf(const BuildingOpenLogic::Entry& entry) {
    std::string name = entry.iconName;
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

class PlainRing final : public CityRing, public std::enable_shared_from_this<PlainRing> {
public:
    explicit PlainRing(CityRingRequest request) : request_(std::move(request)) {}

    void build() {
        node_ = plat::Node::create();
        node_->setName("city_ring");
        node_->setContentSize({300, 300});
        node_->setAnchorPoint({0.5f, 0.5f});
        const size_t n = request_.entries.size();
        for (size_t i = 0; i < n; ++i) {
            // Below the building, spread over the lower half circle.
            const double angle =
                n == 1 ? -std::numbers::pi / 2 : std::numbers::pi * (1.1 + 0.8 * double(i) / double(n - 1));
            auto button = plat::ui::Button::create(request_.entries[i].iconName);
            button->setName("ring_btn_" + std::to_string(i + 1));
            button->setContentSize({76, 76});
            button->setTitleText(captionOf(request_.entries[i]));
            button->setTitleFontSize(14);
            button->setPosition(150 + float(130 * std::cos(angle)), 150 + float(130 * std::sin(angle)));
            std::weak_ptr<PlainRing> weak = weak_from_this();
            button->addClickEventListener([weak, i](plat::ui::Widget&) {
                if (auto self = weak.lock()) self->press(i);
            });
            buttons_.push_back(button.get());
            node_->addChild(button);
        }
    }

    plat::Node::Ptr node() override { return node_; }
    void setUpgradeBtnLight() override { light(BuildingOpenLogic::upgradeBuilding); }
    void setOpenBtnLight() override { light(BuildingOpenLogic::openBuilding); }

private:
    void light(int64_t kind) {
        for (size_t i = 0; i < buttons_.size(); ++i)
            if (request_.entries[i].mType == kind) buttons_[i]->setColor({255, 240, 120, 255});
    }
    void press(size_t i) {
        auto keep = shared_from_this();
        const auto& entry = request_.entries[i];
        const plat::Record param = entry.param.value_or(plat::Record::object());
        if (entry.callback) entry.callback(param);
        close();
    }
    void close() {
        if (auto onClose = std::move(request_.onClose)) onClose();
        request_.onClose = nullptr;
        if (node_) node_->removeFromParent();
    }

    CityRingRequest request_;
    plat::Node::Ptr node_;
    std::vector<plat::ui::Button*> buttons_;
};

}  // namespace

std::shared_ptr<CityRing> makeCityRing(CityRingRequest request) {
    const CityRingMaker* latest = makers().latest();
    if (latest) return (*latest)(std::move(request));
    auto ring = std::make_shared<PlainRing>(std::move(request));
    ring->build();
    return ring;
}

plat::Subscription bindCityRingMaker(CityRingMaker maker) { return makers().bind(std::move(maker)); }

}  // namespace varo
