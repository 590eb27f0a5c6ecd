/*
 * Builds one row of the turret property list on top of the shared resource row. The parameters are
 * stored before the node's own init runs; after that the value label is made and placed, and only
 * then are icon, title and colour filled in. That order matters, because initView recolours the
 * label that initWidget creates without checking for null.
 */
#include "app/views/turret/BatteryCellLayer.h"

#include <fmt/format.h>

#include "app/constant/macros.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/util/I18n.h"
#include "app/widgets/UIButton.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
// Whole numbers without a fraction.
std::string batteryNumberText(double v) {
    // The round trip through int64_t drops a fraction, so 12.0 compares equal and reads "12",
    // while 12.5 becomes 12, differs and is printed as "12.5".
    if (v == static_cast<double>(static_cast<int64_t>(v))) return std::to_string(static_cast<int64_t>(v));
    return fmt::format("{}", v);
}
}  // namespace

std::shared_ptr<BatteryCellLayer> BatteryCellLayer::create(Param param) {
    std::shared_ptr<BatteryCellLayer> row = plat::makeNode<BatteryCellLayer>(
        plat::beforeInit([&](BatteryCellLayer& made) { made.param_ = std::move(param); }));
    row->setName("BatteryCellLayer");
    row->initWidget();
    row->initView();
    return row;
}

bool BatteryCellLayer::disposeHp(double current, double maximum) { return current >= maximum; }

std::string BatteryCellLayer::valueText(const Param& p) {
    // A maximum takes precedence over the key: 300 with a maximum of 500 reads "300/500". Without
    // one, AutoRepair at 5 reads "5/min".
    if (p.maximum) return batteryNumberText(p.value) + "/" + batteryNumberText(*p.maximum);
    if (p.key == "AutoRepair") return batteryNumberText(p.value) + "/min";
    return batteryNumberText(p.value);
}

void BatteryCellLayer::initWidget() {
    // The value stands where the requirement rows show their mark.
    auto* mark = widgets().get("img_yes");
    value_ = plat::ui::Text::create(valueText(param_), "", kValueSize);
    value_->setName("lab_value");
    value_->setAnchorPoint({0, 0.5f});
    value_->setTextColor(macros::COLOR_YELLOW);
    // The label joins the mark's own parent so that the mark's coordinates apply to it; without a
    // mark it hangs on the row itself at half height.
    if (mark) {
        value_->setPosition(mark->getPositionX() - 90, mark->getPositionY());
        mark->setVisible(false);
        if (mark->getParent()) mark->getParent()->addChild(value_);
    } else {
        value_->setPosition(470, getContentSize().height / 2);
        addChild(value_);
    }
    if (auto* b = button()) b->setVisible(false);
    // Read from the right in Arabic, as the requirement rows: the value
    // turns over with the mark it was placed from.
    layOutForReading();
    functionCommon::setAraVersionbPosition({{value_.get(), mirrorkind::mLabel, true}});
}

void BatteryCellLayer::initView() {
    if (param_.maximum && !disposeHp(param_.value, *param_.maximum)) value_->setTextColor(macros::COLOR_RED);
    if (auto* image = icon()) image->loadTexture(param_.img);
    if (auto* label = nameLabel()) {
        label->setString(i18nText(param_.name));
        label->setTextColor(macros::COLOR_YELLOW);
    }
}

}  // namespace varo
