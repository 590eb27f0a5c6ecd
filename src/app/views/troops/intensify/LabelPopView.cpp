/*
 * Shows a short text that rises from a widget, then hides and detaches itself, ready for another
 * use. create builds the hidden node and passes it to refreshView, which drops any running rise,
 * sets the text, moves the node under the target widget and starts a timed sequence. The flag
 * free_ is false from that call until the sequence ends, which is how an owner learns that the
 * view can be used elsewhere.
 */
#include "app/views/troops/intensify/LabelPopView.h"

#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr plat::Color kLemon{255, 250, 205, 255};
}

std::shared_ptr<LabelPopView> LabelPopView::create(const Param& param) {
    std::shared_ptr<LabelPopView> view = plat::makeNode<LabelPopView>();
    view->refreshView(param);
    return view;
}

void LabelPopView::init() {
    setName("LabelPopView");
    setAnchorPoint({0.5f, 0.5f});
    auto bg = plat::ui::ImageView::create("#bg_text_mainLayer.png");
    bg->setScale9Enabled(true);
    bg->setAnchorPoint({0.5f, 0.5f});
    bg->setName("img_bg");
    addChild(bg);
    bg_ = bg.get();
    auto label = plat::ui::Text::create("", "", 20);
    label->setName("lab_text");
    label->setTextColor(kLemon);
    label->setTextAreaSize({kWidth, 0});
    label->setTextHorizontalAlignment(plat::TextHAlignment::Center);
    label->setAnchorPoint({0.5f, 0.5f});
    addChild(label);
    label_ = label.get();
    setVisible(false);
}

// The width is fixed and the text wraps, so the height alone follows the text. The string must be
// set before the label is measured: a label 24 high gives a view and background 53 high, with both
// children centred in it.
void LabelPopView::setText(const std::string& text) {
    label_->setString(text);
    const float height = label_->getContentSize().height + 29;
    setContentSize({kWidth, height});
    bg_->setContentSize({kWidth, height});
    bg_->setPosition(kWidth / 2, height / 2);
    label_->setPosition(kWidth / 2, height / 2);
}

std::string LabelPopView::text() const { return label_ ? label_->getString() : std::string(); }

void LabelPopView::refreshView(const Param& param) {
    // Holds the view through the move between parents, since the old parent may own the last
    // reference. It needs a shared_ptr owner already in place, so init cannot call this method.
    auto keep = shared_from_this();
    // The end of an earlier rise would otherwise hide the view and mark it free in the middle of
    // the new one.
    stopAllActions();
    free_ = false;
    setText(param.text);
    setVisible(true);
    if (getParent()) removeFromParent(false);
    if (param.obj) param.obj->addChild(keep);
    // The last rise left the node higher up, so the start point is set anew each time.
    setPosition(30, 30);
    runAction(plat::Sequence::create({plat::MoveBy::create(kRiseSeconds, {0, kRise}),
                                      plat::CallFunc::create(plat::weakly(this, [](LabelPopView& self) {
                                          self.setVisible(false);
                                          self.free_ = true;
                                          // Off the widget; its owner keeps it for the next rise.
                                          if (self.getParent()) self.removeFromParent(false);
                                      }))}));
}

}  // namespace varo
