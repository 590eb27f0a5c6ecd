/*
 * Builds a window around one message label, either placed directly in the content view or put in a
 * scrolling list between two blank items. Later changes of text or style go to the label and then
 * through relayout, which brings the list up to date and does nothing for the plain form. The
 * class keeps plain pointers to nodes that the window's tree holds. The end of the code registers
 * the window by name, so that it can be opened from a record of arguments.
 */
#include "app/kit/window/WindowWithALabel.h"
#include "app/controllers/ScreenRegistry.h"

#include "app/constant/macros.h"
#include "app/kit/window/WindowParts.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Record.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
constexpr float kBlank = 15;

// An empty item of 15 points, which keeps the first and last lines of the text off the list's
// edges.
plat::Node::Ptr blankItem(float width) {
    auto blank = factory::newNode();
    blank->setContentSize({width, kBlank});
    return blank;
}
}  // namespace

std::shared_ptr<WindowWithALabel> WindowWithALabel::create(const LabelParam& param) {
    return plat::makeNode<WindowWithALabel>(param);
}

// Only forwards, so that a subclass with an init of its own can still build this window through
// initLabelWindow.
void WindowWithALabel::init(const LabelParam& param) { initLabelWindow(param); }

void WindowWithALabel::initLabelWindow(const LabelParam& param) {
    initWindow({param.title, param.wType.value_or("Medium"), param.titleColor, false});
    setName("WindowWithALabel");
    const auto view = getViewSize();
    if (!param.scrollType) {
        auto label = WindowParts::label(param.content, kFontSize, macros::COLOR_WHITE, plat::TextHAlignment::Center,
                                        {kWrapWidth, 0});
        label->setName("lab_tip");
        // Anchored at the middle of its top edge, so a longer text grows downwards and the first
        // line stays where it is.
        label->setAnchorPoint({0.5f, 1});
        label->setPosition(view.cx, view.height - 80);
        lab_tip_ = label.get();
        addToWindow(label, 99);
        // list_ and holder_ stay null in this form, which is how relayout knows that there is
        // nothing to place.
        return;
    }
    auto list =
        plat::ui::ListView::create(param.isMovePosition ? plat::Size{kWrapWidth, 295} : plat::Size{kWrapWidth, 385});
    list->setName("list_tip");
    list->setPosition(90, param.isMovePosition ? 99 : 26);
    list_ = list.get();
    auto label = WindowParts::label(
        param.content, kFontSize, macros::COLOR_WHITE,
        functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right : plat::TextHAlignment::Left,
        {kWrapWidth, 0});
    label->setName("lab_tip");
    // With its lower left corner at the holder's origin, the label fills the holder exactly once
    // relayout has given the holder the same height.
    label->setAnchorPoint({0, 0});
    lab_tip_ = label.get();
    auto holder = factory::newNode();
    holder->addChild(label);
    holder_ = holder.get();
    list->pushBackCustomItem(blankItem(kWrapWidth));
    list->pushBackCustomItem(holder);
    list->pushBackCustomItem(blankItem(kWrapWidth));
    addToWindow(list, 99);
    relayout();
}

// The holder is as high as the label; the list places its items again.
void WindowWithALabel::relayout() {
    // All three are set only in the scrolling form.
    if (!holder_ || !lab_tip_ || !list_) return;
    holder_->setContentSize({kWrapWidth, lab_tip_->getContentSize().height});
    list_->doLayout();
}

void WindowWithALabel::setLabelText(const std::optional<std::string>& text) {
    if (!text || !lab_tip_) return;
    lab_tip_->setString(*text);
    // A new text may wrap to another number of lines; without this the holder would keep the old
    // height and the list would scroll over the wrong length.
    relayout();
}

void applyLabelProperty(plat::Label& label, const LabelProperty& p) {
    if (p.text) label.setString(*p.text);
    if (p.font) label.setSystemFontName(*p.font);
    if (p.fontSize) label.setSystemFontSize(*p.fontSize);
    if (p.color) label.setTextColor(*p.color);
    // setAlignment takes both directions at once, so the one that is absent is filled in with the
    // label's present value.
    if (p.hAlign || p.vAlign)
        label.setAlignment(p.hAlign.value_or(label.getHorizontalAlignment()),
                           p.vAlign.value_or(label.getVerticalAlignment()));
}

void WindowWithALabel::setLabelProperty(const LabelProperty& property) {
    if (!lab_tip_) return;
    applyLabelProperty(*lab_tip_, property);
    relayout();
}

std::string WindowWithALabel::labelText() const { return lab_tip_ ? lab_tip_->getString() : std::string(); }

namespace {
// args: {title, content, wType, scrollType, isMovePosition}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "WindowWithALabel", ScreenKind::Window,
    [](const plat::Record& args) {
        return WindowWithALabel::create(
            {screenArg(args, "title"), plat::textField(args, "content"), screenArg(args, "wType"), std::nullopt,
             plat::field<bool>(args, "scrollType", false), plat::field<bool>(args, "isMovePosition", false)});
    },
    ScreenOptions().demoFrom([] {
        return plat::Record{
            {"title", i18nText("help")}, {"content", i18nText("TreasureBox_message")}, {"scrollType", true}};
    })};
}  // namespace

}  // namespace varo
