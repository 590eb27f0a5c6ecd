/*
 * Builds a pop-up that fills the window, with a framed body holding a title, a list of benefit
 * texts and a close button. It can be opened through addToCurWindow or through the screen
 * registration at the end, and both load the picture sheets before init builds the widgets. The
 * close button and the view's own touch listener lead to btnCloseCallback, which removes the view,
 * tells the edit boxes and unloads the sheets. One load is thus matched by one unload, so a new
 * way of opening the view has to load the sheets as well.
 */
#include "app/views/alliance/NotJoinAllianceView.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/images/SizedImage.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/gViewEvent.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
constexpr float kBodyWidth = 520, kBodyHeight = 600;
// A benefit's bullet, and the height of a text's first line at 24 points.
constexpr float kDotSide = 20, kFirstLine = 30;
}  // namespace

std::shared_ptr<NotJoinAllianceView> NotJoinAllianceView::create() { return plat::makeNode<NotJoinAllianceView>(); }

std::shared_ptr<NotJoinAllianceView> NotJoinAllianceView::addToCurWindow() {
    mgr<ResLoadMgr>().loadUITexturePacker(kSheets);
    auto view = create();
    functionCommon::addWidgetToCurWindow(view, 99);
    return view;
}

void NotJoinAllianceView::init() {
    setName("NotJoinAllianceView");
    const auto win = plat::Director::shared().getWinSize();
    setContentSize(win);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(win.width / 2, win.height / 2);
    setTouchEnabled(true);
    // The view is as large as the window, so swallowing touches keeps the screen beneath from
    // reacting while the pop-up is open.
    setSwallowTouches(true);
    // A tap outside the content or on the window image closes it.
    functionCommon::addWidgetTouchEventListener(
        this, plat::weakly(this, [](NotJoinAllianceView& self, plat::Node&) { self.btnCloseCallback(); }));
    auto body = plat::Node::create();
    body->setName("jiao_qian_jie_mian2");
    body->setContentSize({kBodyWidth, kBodyHeight});
    body->setPosition((win.width - kBodyWidth) / 2, (win.height - kBodyHeight) / 2);
    addChild(body);
    auto bk = WindowParts::stretched("dialog_bk.png", {kBodyWidth, kBodyHeight});
    bk->setName("img_bk");
    bk->setPosition(kBodyWidth / 2, kBodyHeight / 2);
    body->addChild(bk, -1);
    auto title = factory::newLabel(i18nText("join_alliance"), 30, plat::Color{255, 214, 102});
    title->setName("lab_join_alliance");
    title->setPosition(kBodyWidth / 2, kBodyHeight - 45);
    body->addChild(title);
    auto desc = factory::newLabel(i18nText("join_alliance_benefits"), 24, plat::Color{255, 255, 255});
    desc->setName("lab_desc");
    desc->setPosition(kBodyWidth / 2, kBodyHeight - 100);
    body->addChild(desc);
    auto panel = plat::Node::create();
    panel->setName("panel_content");
    panel->setContentSize({kListWidth, kListHeight});
    panel->setPosition((kBodyWidth - kListWidth) / 2, 110);
    // This is a plain pointer that owns nothing; the panel lives as a child of the body.
    content_ = panel.get();
    body->addChild(panel);
    auto list = plat::ui::ListView::create({kListWidth, kListHeight});
    list->setName("list_benefits");
    const bool arab = functionCommon::isArabLanguageVersion();
    for (const auto& text : AllianceLogic::GetJoinAllianceBenfit()) {
        auto label =
            WindowParts::label(i18nText(text), 24, {255, 255, 255},
                               arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {kTextWidth, 0});
        // The label has a fixed width and a height of 0, so it grows with its wrapped lines. The
        // 12 points added leave 6 above and 6 below the text.
        const float h = label->getContentSize().height + 12;
        auto row = plat::ui::Layout::create();
        row->setContentSize({kRowWidth, h});
        // The bullet keeps to the room before the text, at its first line.
        auto dot = plat::ui::ImageView::create();
        showIconWithin(*dot, "#icon_red_circle.png", kDotSide);
        dot->setName("img_dot");
        dot->setAnchorPoint({0.5f, 0.5f});
        // A text 60 high gives a row of 72, and the bullet's centre lies at 72 - 6 - 15 = 51, the
        // middle of the first line. Across, it is centred at 14, or at 406 in Arabic.
        dot->setPosition(arab ? kRowWidth - kDotSide / 2 - 4 : kDotSide / 2 + 4, h - 6 - kFirstLine / 2);
        row->addChild(dot);
        // The text covers 30 to 410 of the 420 wide row, or 10 to 390 in Arabic, which leaves the
        // bullet's side free.
        label->setPosition(arab ? kRowWidth - 30 - kTextWidth / 2 : 30 + kTextWidth / 2, h / 2);
        row->addChild(label);
        list->pushBackCustomItem(row);
    }
    list->doLayout();
    panel->addChild(list);
    auto close = WindowParts::button("button_confirm_normal_1.png", "button_confirm_normal_1.png",
                                     "button_confirm_disabled_1.png", i18nText("close"));
    close->setName("btn_close");
    close->setPosition(kBodyWidth / 2, 55);
    functionCommon::bindButton(close.get(), this, &NotJoinAllianceView::btnCloseCallback);
    body->addChild(close);
}

void NotJoinAllianceView::btnCloseCallback() {
    // A second call must do nothing, or the sheets would be unloaded twice for one load.
    if (closed_) return;
    closed_ = true;
    // Removing the view can drop its last owner, so this reference keeps the object alive until
    // the method ends.
    auto keep = shared_from_this();
    removeFromParent();
    gViewEvent().dispatchEvent(ViewEvents::EditboxEnableChange{});
    mgr<ResLoadMgr>().unloadUITexturePacker(kSheets);
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "NotJoinAllianceView", ScreenKind::Window, [](const plat::Record&) {
        // The window kind puts it on the scene; the sheets come first.
        mgr<ResLoadMgr>().loadUITexturePacker(NotJoinAllianceView::kSheets);
        return NotJoinAllianceView::create();
    }};
}  // namespace

}  // namespace varo
