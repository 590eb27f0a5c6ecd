#include "app/kit/text/SubTitleWidget.h"

#include "app/util/functionCommon/NumberText.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Director.h"

namespace varo {

namespace {
// The divider's size while no art gives it one.
const plat::Size kLineSize{600, 4};
}  // namespace

std::shared_ptr<SubTitleWidget> SubTitleWidget::create(const std::optional<std::string>& title) {
    return plat::makeNode<SubTitleWidget>(title);
}

std::shared_ptr<SubTitleWidget> SubTitleWidget::create(double title) {
    return create(std::optional<std::string>(functionCommon::plainNumberText(title)));
}

void SubTitleWidget::init(const std::optional<std::string>& given) {
    // Nothing is built without one.
    if (!given) return;
    const std::string& title = *given;
    auto line = plat::Sprite::create(kLine, kLineSize);
    line->setAnchorPoint({0.5f, 0});
    addChild(line);
    line_ = line.get();
    factory::LabelParams p;
    p.text = title;
    p.size = kTitleSize;
    p.align = plat::TextHAlignment::Left;
    auto label = factory::newLabel(p);
    label->setAnchorPoint({0.5f, 0});
    addChild(label);
    title_ = label.get();
    layoutParts();
}

void SubTitleWidget::layoutParts() {
    if (!title_ || !line_) return;
    const float centre = plat::Director::shared().getWinSize().width / 2;
    line_->setPosition(centre, 0);
    title_->setPosition(centre, line_->getContentSize().height);
    setContentSize({plat::Director::shared().getWinSize().width,
                    title_->getContentSize().height + line_->getContentSize().height});
}

void SubTitleWidget::setTitleText(const std::optional<std::string>& text) {
    if (!text || !title_) return;
    title_->setString(*text);
    layoutParts();
}

}  // namespace varo
