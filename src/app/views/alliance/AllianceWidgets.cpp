/*
 * Builds single widgets and small groups of them in code, so that screens share one look and one
 * set of node names. Some builders add the widget to the parent, record it in the store and return
 * a raw pointer, which stays good only while the parent keeps the node. The others return a shared
 * pointer with no parent, and the caller must add it to a node and place it.
 */
#include "app/views/alliance/AllianceWidgets.h"

#include "app/kit/window/WindowParts.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/ui/EditBox.h"

namespace varo::alliancewidgets {

plat::Label* label(plat::Node& parent, WidgetStore& widgets, const std::string& name, float size, plat::Color color,
                   plat::Vec2 at, plat::Vec2 anchor) {
    auto l = factory::newLabel("", size, color);
    l->setName(name);
    l->setAnchorPoint(anchor);
    l->setPosition(at.x, at.y);
    parent.addChild(l, 2);
    widgets.put(name, *l);
    return l.get();
}

UIPushButton* button(plat::Node& parent, WidgetStore& widgets, const std::string& name, const std::string& title,
                     plat::Vec2 at) {
    auto b = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, title);
    b->setName(name);
    b->setSwallowTouches(false);
    b->setPosition(at.x, at.y);
    parent.addChild(b, 3);
    widgets.put(name, *b);
    return b.get();
}

void fitRowButton(UIPushButton& button, plat::Size size) { WindowParts::sizeButton(button, size); }

std::shared_ptr<UIPushButton> panelButton(const std::string& name, plat::Size size) {
    // Nine-sliced: the panel's picture scaled whole to a row's width drew
    // its rim as broad bands at both ends.
    UIButton::Options stretched;
    stretched.scale9 = true;
    auto button = UIPushButton::create("#common_bk_1.png", stretched);
    button->setName(name);
    button->setSwallowTouches(false);
    button->setButtonSize(size.width, size.height);
    return button;
}

// The three pointers in the result are raw: the cell owns the head, and the head owns the row,
// title and arrow. None of the buttons has a handler yet when this returns.
SectionHead sectionHead(plat::Node& cell, float width, float height, const std::string& title, plat::Color color) {
    const bool arab = functionCommon::isArabLanguageVersion();
    SectionHead out;
    auto head = plat::Node::create();
    head->setName("node_head");
    head->setContentSize({width, height});
    out.head = head.get();
    cell.addChild(head, 2);
    // The row is 6 lower than its head, so a head of height 90 gets a row of 84 and stacked
    // sections keep a thin gap.
    auto row = panelButton("btn_row", {width, height - 6});
    row->setPosition(width / 2, height / 2);
    out.row = row.get();
    out.head->addChild(row, 0);
    auto label = factory::newLabel(title, 26, color);
    label->setName("lab_title");
    label->setAnchorPoint({arab ? 1.f : 0.f, 0.5f});
    // At a width of 620 the title starts at x 30 and the arrow stands at 580; in the Arabic layout
    // the title ends at 590 and the arrow stands at 40.
    label->setPosition(arab ? width - 30 : 30, height / 2);
    out.head->addChild(label, 2);
    auto arrow = UIPushButton::create("#common_arrow.png");
    arrow->setName("btn_arrow");
    arrow->setButtonSize(40, 40);
    arrow->setSwallowTouches(true);
    arrow->setPosition(arab ? 40 : width - 40, height / 2);
    out.arrow = arrow.get();
    out.head->addChild(arrow, 2);
    return out;
}

std::shared_ptr<plat::ui::EditBox> nameBox(const std::string& name, size_t chars, const char* placeholderKey) {
    auto box = plat::ui::EditBox::create({400, 40}, "EditBoxBg.png");
    box->setName("editbox_" + name);
    box->setFontSize(22);
    box->setMaxLength(int(chars));
    box->setPlaceHolder(i18nText(placeholderKey));
    return box;
}

}  // namespace varo::alliancewidgets
