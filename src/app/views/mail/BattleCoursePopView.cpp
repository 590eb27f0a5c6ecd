/*
 * Shows a short-lived banner for a battle report and, on a tap, asks for its record and starts the
 * replay. The registration at the end decides whether a banner appears at all; init() then builds
 * it, listens for records and starts the closing timer. The timer and an arriving record both end
 * in closeView(), and closed_ makes whichever comes second do nothing. The record comes back as an
 * event from MailMgr, not as a result of the request, so battleReplayCallBack() has to compare the
 * mail ID.
 */
#include "app/views/mail/BattleCoursePopView.h"

#include "app/ModuleMgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/overlays/LoadingIndicatorLayer.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/mail/MailMgr.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/mail/MailBattleResultController.h"
#include "app/views/mail/ReportRules.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<BattleCoursePopView> BattleCoursePopView::create(std::shared_ptr<MailItem> data, bool showBattle) {
    // init() uses data_ from its first line on, so it has to be set before that; a null report is
    // not allowed.
    return plat::makeNode<BattleCoursePopView>(plat::beforeInit([&](BattleCoursePopView& n) {
        n.setName("BattleCoursePopView");
        n.data_ = std::move(data);
        n.showBattle_ = showBattle;
    }));
}

void BattleCoursePopView::init() {
    data_->setExtProperty();
    // Listens from the opening on, not just after a tap, so a record fetched elsewhere arrives
    // here too.
    handleRecordDataBack = mgr<MailMgr>().addEventListener(
        [this](const MailMgr::BattleRecordDataBack& e) { battleReplayCallBack(e.mailID, e.sharer); });
    setContentSize({kWidth, kHeight});
    setPosition(0, kY);
    const bool arabic = functionCommon::isArabLanguageVersion();
    // The band behind the line, across the banner: the picture is a small
    // square, which drawn as it is left the text on the bare city.
    auto bg = plat::Scale9Sprite::create("#guide_bg_new.png", {}, {kWidth, kTextHeight});
    bg->setName("img_banner_bg");
    bg->setPosition(kWidth / 2, kLine);
    addChild(bg);
    auto icon = plat::Sprite::create("#icon_march.png");
    icon->setName("img_march");
    icon->setScale(0.9f);
    // Arabic mirrors the banner within its width of 640: 95 becomes 545, the text's 365 becomes
    // 275 and the arrow's 580 becomes 60. A new x needs its partner, 640 - x.
    icon->setPosition(arabic ? 545 : 95, kLine);
    addChild(icon);
    auto text = plat::ui::Text::create();
    text->setName("lab_battle");
    text->setFontSize(kFontSize);
    text->setTextAreaSize({kTextWidth, kTextHeight});
    text->setTextVerticalAlignment(plat::TextVAlignment::Center);
    if (arabic) text->setTextHorizontalAlignment(plat::TextHAlignment::Right);
    text->setString(data_->tabSubTitle_);
    text->setPosition(arabic ? 275 : 365, kLine);
    text_ = text.get();
    addChild(text);
    auto arrow = plat::Sprite::create("#disclosure_indicator.png");
    arrow->setName("img_arrow");
    arrow->setPosition(arabic ? 60 : 580, kLine);
    if (arabic) arrow->setScaleX(-1);
    addChild(arrow);
    // The whole panel is its button: it takes the touches that begin on it,
    // none reach the screen under it.
    factory::ButtonParams p;
    auto panel = factory::newButton(p);
    panel->setName("btn_banner");
    panel->setButtonSize(kWidth, kHeight);
    panel->setPosition(kWidth / 2, kHeight / 2);
    // At z -1 the button lies behind the picture, the text and the arrow.
    addChild(panel, -1);
    functionCommon::bindButton(panel.get(), this, &BattleCoursePopView::onTapped);
    closing_ = scheduleOnce(plat::weakly(this, [](BattleCoursePopView& self) { self.closeView(); }),
                            reportrules::kBannerSeconds);
}

void BattleCoursePopView::onTapped() {
    // Without showBattle_ the tap is still taken by the banner but asks for nothing.
    if (!showBattle_ || closed_) return;
    WaitingView::startWaiting(this, kRecordWait);
    mgr<MailMgr>().GetMailBattleRecord(data_->mailID_);
}

void BattleCoursePopView::battleReplayCallBack(int64_t mailID, int64_t sharer) {
    if (closed_) return;
    // Replays only this banner's own report; a record with a sharer, or of another mail, just
    // closes the banner. The replay is started before closing, while the view is sure to hold its
    // data.
    if (mailID == data_->mailID_ && sharer == 0) MailBattleResultController::showBattle(*data_);
    closeView();
}

void BattleCoursePopView::closeView() {
    if (closed_) return;
    closed_ = true;
    closing_.cancel();
    handleRecordDataBack.cancel();
    // The parent may hold the last reference. This one keeps the object alive until the function
    // returns.
    auto keep = shared_from_this();
    removeFromParent();
}

// Covers a banner taken down without closeView(), for instance together with its parent.
void BattleCoursePopView::onCleanup() {
    closing_.cancel();
    handleRecordDataBack.cancel();
    Layout::onCleanup();
}

namespace {
// args: {mailID, showBattle}. Not for fortress and turret battles, nor over
// a replay, the loading screen or the tutorial.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "BattleCoursePopView", ScreenKind::Window,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        // A missing mailID is looked up as 0. Returning null, here or below, means that no banner
        // is made.
        auto mail = mgr<MailMgr>().storedMail(integerArg(args, "mailID").value_or(0));
        if (!mail) {
            plat::logInfo("BattleCoursePopView: the battle report is not held");
            return nullptr;
        }
        if (!reportrules::bannerShown(mail->battleResult_.battleType, mgr<FightMgr>().isFightViewRunning(),
                                      LoadingIndicatorLayer::isShown(), mgr<GuideMgr>().InGuide()))
            return nullptr;
        return BattleCoursePopView::create(mail, plat::field<bool>(args, "showBattle", false));
    },
    ScreenOptions().demo(R"({"mailID": 20062, "showBattle": true})").delay(3)};
}  // namespace

}  // namespace varo
