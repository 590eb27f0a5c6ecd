/*
 * Fills the two tabs of the sharing screen and the code entry with widgets. Both tabs work alike:
 * fillTabWithList puts one list over the tab, init adds rows from top to bottom through the small
 * row helpers, and reload comes last. The codes, counts and rewards are read from the sharing
 * manager during init and not again, so a tab must be made after that data has arrived. Requests
 * go back through the same manager, each after the pressed button has been handed to WaitingView.
 */
#include "app/views/share/FBSharedViews.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/macros.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/text/TitleStrips.h"
#include "app/launcher/Launcher.h"
#include "app/models/player/SharedMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/share/RewardListWidget.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/list/UIListView.h"
#include "platform/bridge/ShareBridge.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/store/Settings.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// The address of the picture a Facebook share carries.
constexpr const char* kSharePictureSetting = "FacebookSharePicture";
constexpr float kBlank = 20;

SharedMgr& sharedMgr() { return mgr<SharedMgr>(); }

// Without the flip the alignment passes through unchanged. With it, Left becomes Center and any
// other value becomes Left, so the green tips, which ask for Left, are centred in Arabic.
plat::TextHAlignment alignOf(bool arabicFlips, plat::TextHAlignment otherwise) {
    if (!arabicFlips) return otherwise;
    return otherwise == plat::TextHAlignment::Left ? plat::TextHAlignment::Center : plat::TextHAlignment::Left;
}

// A row as wide as the list holding one wrapped text.
plat::Node::Ptr textRow(float width, const std::string& text, plat::TextHAlignment align, const char* name,
                        plat::Color color = macros::COLOR_WHITE, bool framed = false) {
    factory::LabelParams look;
    look.text = text;
    look.size = 22;
    look.color = color;
    look.align = align;
    // A height of 0 leaves the height to the wrapped text; it is read back below to size the row.
    look.dimensions = {width - 40, 0};
    auto label = factory::newLabel(look);
    label->setName(name);
    auto row = factory::newLayer();
    // The extra height is shared by top and bottom. A framed text 52 high gives a row of 82 and a
    // frame of 76, which leaves 12 between text and frame on each side and 3 between frame and row
    // edge.
    const float height = label->getContentSize().height + (framed ? 30 : 16);
    row->setContentSize({width, height});
    if (framed) {
        factory::ImageParams frame;
        frame.image = "#text_bk_blue.png";
        frame.scale9 = true;
        frame.size = plat::Size{width - 10, height - 6};
        auto box = factory::newImageView(frame);
        box->setPosition(width / 2, height / 2);
        row->addChild(box);
    }
    label->setPosition(width / 2, height / 2);
    // The label goes in after the frame so that the frame does not cover it.
    row->addChild(label);
    return row;
}

plat::Node::Ptr blankRow(float width) {
    auto row = factory::newLayer();
    row->setContentSize({width, kBlank});
    return row;
}

// A row holding a node centred in it.
plat::Node::Ptr centred(float width, const plat::Node::Ptr& node, float margin = 10) {
    auto row = factory::newLayer();
    // The row takes its height from the node's size now, so the node must have its final size
    // already; one that grows later does not enlarge its row. The margin is the total for both
    // sides: a node 200 high gets a row of 210 and is centred at 105.
    const plat::Size size = node->getContentSize();
    row->setContentSize({width, size.height + margin});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(width / 2, row->getContentSize().height / 2);
    row->addChild(node);
    return row;
}

// A tab over `viewRect`, filled by its list ("list_shared").
UIListView* fillTabWithList(plat::Node& tab, const plat::Rect& viewRect) {
    tab.setContentSize(viewRect.size);
    tab.setPosition(viewRect.origin);
    factory::ListParams params;
    params.size = plat::Size{viewRect.size.width, viewRect.size.height};
    auto list = factory::newListView(params);
    list->setName("list_shared");
    tab.addChild(list);
    // The tab owns the list as its child; the plain pointer is good only while the list stays in
    // the tab.
    return list.get();
}

}  // namespace

// ---- code entry ----

std::shared_ptr<InputInviteCodeView> InputInviteCodeView::create() { return plat::makeNode<InputInviteCodeView>(); }

void InputInviteCodeView::init() {
    setName("InputInviteCodeView");
    auto layout = factory::loadLayer(kLayout);
    // Without the layout, edit_ stays null and the view stays empty; btnGetClick then returns
    // before it sends.
    if (!layout) {
        plat::logError("InputInviteCodeView: no layout " + std::string(kLayout));
        return;
    }
    // Collects the widgets by name; the lookups below and getButton() depend on it.
    functionCommon::getAllChildFromWidget(layout->root.get(), widgets_);
    setContentSize(layout->root->getContentSize());
    addChild(layout->root);
    widgets_.require<plat::ui::Text>("lab_invite").setString(i18nText("invite_code", {{"code", ""}}));
    if (auto* panel = widgets_.get("panel_input")) {
        auto box = plat::ui::EditBox::create(panel->getContentSize());
        box->setName("edit_invite_code");
        box->setAnchorPoint({0, 0});
        box->setPosition(0, 0);
        box->setFontSize(22);
        box->registerEditHandler(
            plat::weakly(this, [](InputInviteCodeView& self, plat::ui::EditBox::EditEvent event, plat::ui::EditBox&) {
                // Every event but the start of editing checks the text again, so the button
                // follows the text while it is typed and when editing ends.
                if (event != plat::ui::EditBox::EditEvent::Began) self.refreshButton();
            }));
        edit_ = box.get();
        panel->addChild(box);
    }
    if (auto* b = getButton()) {
        b->setButtonLabelString(i18nText("get_reward"));
        functionCommon::bindButton(b, this, &InputInviteCodeView::btnGetClick);
    }
    // Sets the first state by the same rule as later edits; otherwise the button would keep the
    // layout's state until the first edit.
    refreshButton();
}

void InputInviteCodeView::refreshButton() {
    // With no edit box there is nothing to send, so the button is disabled.
    if (auto* b = getButton()) b->setButtonEnabled(edit_ && SharedMgr::isSendableCode(edit_->getText()));
}

void InputInviteCodeView::btnGetClick() {
    // Checks again because this method is public and can be called without the button; a text that
    // fails the test is never sent.
    if (!edit_ || !SharedMgr::isSendableCode(edit_->getText())) return;
    WaitingView::startWaiting(getButton());
    sharedMgr().sendCode(edit_->getText());
}

// ---- share tab ----

std::shared_ptr<FBSharedView> FBSharedView::create(const plat::Rect& viewRect) {
    return plat::makeNode<FBSharedView>(viewRect);
}

std::string FBSharedView::shareText(bool spaced) {
    // With content C, code line K, link L and closing line E, the plain form is "C\nK\nL\nE" and
    // the spaced one "C \n K \n L\nE". The tab shows the plain form, the Facebook post carries the
    // spaced one.
    const std::string firstBreaks = spaced ? " \n " : "\n";
    return i18nText("facebook_shared_content") + firstBreaks +
           i18nText("invite_code", {{"code", sharedMgr().getInviteCode()}}) + firstBreaks +
           Launcher::current().fbshareUrl + "\n" + i18nText("facebook_shared_content_2");
}

void FBSharedView::init(const plat::Rect& viewRect) {
    setName("FBSharedView");
    list_ = fillTabWithList(*this, viewRect);
    const float width = viewRect.size.width;
    const bool arabic = functionCommon::isArabLanguageVersion();
    using A = plat::TextHAlignment;
    list_->insertCustomItem(blankRow(width));
    list_->insertCustomItem(textRow(width, i18nText("facebook_shared_description"), A::Center, "lab_description",
                                    macros::COLOR_WHITE, true));
    // Arabic asks for Right directly here, since alignOf would turn Left into Center.
    list_->insertCustomItem(
        textRow(width, shareText(false), arabic ? A::Right : A::Left, "lab_share_text", macros::COLOR_WHITE, true));
    factory::ButtonParams look;
    look.normal = look.pressed = "button_l_confirm_normal_1.png";
    look.text = i18nText("shared_on_facebook");
    auto button = factory::newButton(look);
    button->setName("btn_shared");
    button->onButtonClicked(plat::weakly(this, [](FBSharedView& self, ButtonEvent&) { self.sharedOnFacebook(); }));
    auto buttonRow = factory::newLayer();
    // The row is measured by getButtonSize(), where centred() would use the content size, so this
    // row is built by hand.
    buttonRow->setContentSize({width, button->getButtonSize().height + 20});
    button->setPosition(width / 2, buttonRow->getContentSize().height / 2);
    buttonRow->addChild(button);
    list_->insertCustomItem(buttonRow);
    // The section title's strip is made for the screen's width; here it fits
    // the list, as the framed rows do.
    auto title = titlestrips::newCreateTitle(i18nText("facebook_shared_reward_title"), true);
    title.imgBg->setContentSize({width - 10, title.imgBg->getContentSize().height});
    list_->insertCustomItem(centred(width, title.strip));
    list_->insertCustomItem(
        textRow(width, i18nText("facebook_shared_tip_1"), alignOf(arabic, A::Left), "lab_tip_1", macros::COLOR_GREEN));
    // Neither a title nor a listener is set, so the widget hides its title and claim button and
    // gives up the height of both: these rewards are only shown.
    RewardListWidget::Param rewards;
    rewards.list = sharedMgr().getCodeRewardStrList().texts;
    auto widget = RewardListWidget::create(std::move(rewards));
    widget->setName("widget_code_rewards");
    list_->insertCustomItem(centred(width, widget));
    auto entry = InputInviteCodeView::create();
    list_->insertCustomItem(centred(width, entry));
    list_->insertCustomItem(
        textRow(width, i18nText("facebook_shared_tip_2"), alignOf(arabic, A::Left), "lab_tip_2", macros::COLOR_GREEN));
    list_->insertCustomItem(blankRow(width));
    // Comes after the last insert, so that the list lays out all its rows together.
    list_->reload();
}

void FBSharedView::sharedOnFacebook() {
    plat::bridge::FacebookShare share;
    share.link = Launcher::current().fbshareUrl;
    share.title =
        i18nText("facebook_shared_content_2") + i18nText("invite_code", {{"code", sharedMgr().getInviteCode()}});
    // Subtitle and description carry the same spaced text; the title is the closing line directly
    // followed by the code line.
    share.subtitle = share.description = shareText(true);
    share.picture = plat::Settings::shared().getString(kSharePictureSetting);
    plat::bridge::sharedToFacebook(share);
}

// ---- reward tab ----

std::shared_ptr<FBRewardView> FBRewardView::create(const plat::Rect& viewRect) {
    return plat::makeNode<FBRewardView>(viewRect);
}

void FBRewardView::init(const plat::Rect& viewRect) {
    setName("FBRewardView");
    list_ = fillTabWithList(*this, viewRect);
    const float width = viewRect.size.width;
    list_->insertCustomItem(blankRow(width));
    const int64_t invited = sharedMgr().getInviteCount();
    int index = 0;
    for (const auto& tier : sharedMgr().getInviteRewardList()) {
        // A tier without a number counts as 0, and its title then reads 0 of 0 for any invite
        // count from 0 up.
        const int64_t need = tier.num.value_or(0);
        auto texts = SharedMgr::transRewardStrList(tier.reward);
        RewardListWidget::Param p;
        // The shown count stops at the tier's goal: 7 invited for a tier of 5 reads 5 of 5, while
        // 3 invited reads 3 of 5.
        p.title = i18nText("facebook_invite_reward_title",
                           {{"cur_count", std::to_string(std::min(invited, need))}, {"count", std::to_string(need)}});
        p.list = std::move(texts.texts);
        // An index into the list passed just above, so both must come from the same
        // transRewardStrList result.
        p.diamondPageIndex = texts.highlight;
        p.id = tier.name;
        p.status = tier.status;
        // Captures nothing and asks the widget for its id, so it does not depend on the loop's
        // tier. Setting a listener is also what makes the claim button show; the status decides
        // whether it can be pressed.
        p.listener = [](UIPushButton& button, RewardListWidget& widget) {
            WaitingView::startWaiting(&button);
            sharedMgr().getInviteReward(widget.id());
        };
        auto widget = RewardListWidget::create(std::move(p));
        widget->setName("widget_tier_" + std::to_string(++index));
        list_->insertCustomItem(centred(width, widget));
    }
    list_->reload();
}

}  // namespace varo
