/*
 * Builds a cell's label and optional image once, then takes the label's size as the cell's own, so
 * that callers can stack cells by height.
 */
#include "app/kit/moreinfo/MoreInfoCell.h"

#include "app/kit/tables/NewStyleTable.h"
#include "app/widgets/WidgetFactories.h"

namespace varo {

namespace {
const plat::Size kImageSize{60, 60};
}

std::shared_ptr<MoreInfoCell> MoreInfoCell::create(const std::optional<InfoCell>& param) {
    return plat::makeNode<MoreInfoCell>(param);
}

void MoreInfoCell::init(const std::optional<InfoCell>& given) {
    // Nothing is built without one.
    if (!given) return;
    const InfoCell& param = *given;
    if (param.img) {
        map_ = plat::Sprite::create(param.img->rfind('#', 0) == 0 ? *param.img : "#" + *param.img, kImageSize);
        addChild(map_);
    }
    label_ = factory::newLabel(param.text.value_or(""), param.fontsize.value_or(kDefaultFontSize), param.color);
    label_->setAnchorPoint({0, 0});
    label_->setAlignment(param.align ? tableAlignment(*param.align) : plat::TextHAlignment::Left,
                         plat::TextVAlignment::Center);
    // Height 0 leaves the height to the wrapped text. Beside an image no wrap width is set, so a
    // given width has no effect there.
    if (!param.img) label_->setDimensions(param.width.value_or(kDefaultWidth), 0);
    addChild(label_);
    setContentSize(label_->getContentSize());
}

}  // namespace varo
