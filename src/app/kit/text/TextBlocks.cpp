#include "app/kit/text/TextBlocks.h"

#include "app/constant/macros.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Director.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo::textblocks {

namespace {

// The wrapped label of the text blocks.
plat::Label::Ptr blockLabel(const TextParams& p) {
    factory::LabelParams l;
    l.text = p.text;
    l.size = p.fontSize.value_or(22);
    l.color = p.color.value_or(macros::COLOR_WHITE);
    l.align = p.align.value_or(functionCommon::readingAlignment());
    l.dimensions = plat::Size(p.width, 0);
    return factory::newLabel(l);
}

}  // namespace

void crateScrollText(const TextParams& p, plat::Node& parentLayer) {
    auto list = plat::ui::ListView::create({p.width, p.height});
    auto label = blockLabel(p);
    auto item = plat::ui::Layout::create();
    item->setContentSize({p.width, label->getContentSize().height});
    label->setPosition(p.width / 2, label->getContentSize().height / 2);
    item->addChild(label);
    list->pushBackCustomItem(item);
    list->doLayout();
    parentLayer.addChild(list);
}

std::shared_ptr<plat::ui::Layout> createTextLayer(const TextParams& p) {
    auto label = blockLabel(p);
    auto layout = plat::ui::Layout::create();
    layout->setAnchorPoint({0, 0});
    const float w = plat::Director::shared().getVisibleSize().width;
    const float h = label->getContentSize().height + p.heightSpace;
    layout->setContentSize({w, h});
    label->setPosition(w / 2, h / 2 + p.correctSpace);
    layout->addChild(label, 10);
    return layout;
}

plat::Label::Ptr addLabelToTail(plat::Label& label, const std::string& text, std::optional<plat::Color> color) {
    auto tail = factory::newLabel(text, label.getSystemFontSize(), color.value_or(macros::COLOR_GREEN));
    const bool arabic = functionCommon::isArabLanguageVersion();
    tail->setAnchorPoint({arabic ? 1.0f : 0.0f, label.getAnchorPoint().y});
    const float w = label.getContentSize().width;
    tail->setPosition(arabic ? label.getPositionX() - w : label.getPositionX() + w, label.getPositionY());
    if (label.getParent()) label.getParent()->addChild(tail, 10);
    return tail;
}

plat::Label::Ptr addLabelToTail(plat::ui::Text& label, const std::string& text, std::optional<plat::Color> color) {
    auto tail = factory::newLabel(text, label.label().getSystemFontSize(), color.value_or(macros::COLOR_GREEN));
    const bool arabic = functionCommon::isArabLanguageVersion();
    const float w = label.getContentSize().width;
    const float left = label.getPositionX() - label.getAnchorPoint().x * w;
    tail->setAnchorPoint({arabic ? 1.0f : 0.0f, label.getAnchorPoint().y});
    tail->setPosition(arabic ? left : left + w, label.getPositionY());
    if (label.getParent()) label.getParent()->addChild(tail, 10);
    return tail;
}

void addBlankCircle(plat::Node*, bool) {}

}  // namespace varo::textblocks
