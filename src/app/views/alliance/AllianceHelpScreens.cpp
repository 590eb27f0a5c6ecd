#include "app/views/alliance/AllianceHelpScreens.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/ccs.h"
#include "app/kit/buttons/BottomButtonTwo.h"
#include "app/kit/images/SizedImage.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/window/WindowParts.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"

namespace varo {

namespace {
constexpr int kHelpPopupZ = 99;
// The list stands over the bottom bar.
constexpr float kHelpListBottom = 113, kHelpBarRoom = 92, kHelpListGap = 23;

plat::Label* helpLabel(plat::Node& parent, const std::string& name, float size, plat::Color color, plat::Vec2 at,
                       float anchorX) {
    auto l = ccs::newLabel("", size, color);
    l->setName(name);
    l->setAnchorPoint({anchorX, 0.5f});
    l->setPosition(at.x, at.y);
    parent.addChild(l);
    return l.get();
}
}  // namespace

// ---- one help request ----

int AllianceHelpCell::helpPercent(int64_t helpTime, int64_t maxTime) {
    if (maxTime <= 0) return 100;
    return int(std::ceil(double(helpTime) / double(maxTime) * 100));
}

std::shared_ptr<AllianceHelpCell> AllianceHelpCell::create(const HelpRow& data) {
    return plat::makeNode<AllianceHelpCell>(data);
}

void AllianceHelpCell::init(const HelpRow& data) {
    data_ = data;
    setName("AllianceHelpCell");
    setContentSize({kWidth, kHeight});
    const bool arab = functionCommon::isArabLanguageVersion();
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth, kHeight - 6});
    bg->setName("img_bg");
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, -1);
    auto icon = plat::ui::ImageView::create();
    icon->setName("img_icon");
    icon->setPosition(arab ? kWidth - 50 : 50, kHeight - 34);
    icon->setVisible(false);
    icon_ = icon.get();
    addChild(icon);
    const float textX = arab ? kWidth - 90 : 90;
    const float anchor = arab ? 1.f : 0.f;
    player_ = helpLabel(*this, "lab_player", 22, {255, 214, 102}, {textX, kHeight - 30}, anchor);
    type_ = helpLabel(*this, "lab_help_type", 20, {255, 255, 255}, {textX, kHeight - 62}, anchor);
    auto bar = plat::ui::LoadingBar::create("#bar_fill.png", 0);
    bar->setName("loadingbar");
    bar->setContentSize({300, 22});
    bar->setPosition(arab ? kWidth - 250 : 250, 24);
    bar_ = bar.get();
    addChild(bar);
    count_ = helpLabel(*this, "lab_help_time", 18, {255, 255, 255}, {arab ? kWidth - 250 : 250, 24}, 0.5f);
    auto help =
        WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, i18nText("help"));
    help->setName("btn_help");
    help->setPosition(arab ? 80 : kWidth - 80, kHeight / 2);
    functionCommon::bindButton(help.get(), this, &AllianceHelpCell::btnHelpCheck);
    help_ = help.get();
    addChild(help);
    initData();
    const int64_t asker = data_.playerID;
    playerListener_ = mgr<OtherMgr>().addModuleEventListener([this, asker](const OtherMgr::PlayerChanged& e) {
        if (e.PlayerID == asker) initData();
    });
}

void AllianceHelpCell::initData() {
    count_->setString(std::to_string(data_.helpTime) + "/" + std::to_string(data_.maxTime));
    bar_->setPercent(float(helpPercent(data_.helpTime, data_.maxTime)));
    type_->setString(i18nText("alliance_help_type_" + std::to_string(data_.type)));
    // Not cached yet: the name and icon wait for the cache's news.
    auto player = mgr<OtherMgr>().GetPlayerData(data_.playerID);
    if (!player) return;
    player_->setString(player->playerName);
    const auto image = player->alliancePost != 0 ? DescriptionLT::GetIcon(player->alliancePost) : std::nullopt;
    icon_->setVisible(bool(image));
    if (image) showSizedImage(*icon_, *image, {40, 40});
}

void AllianceHelpCell::btnHelpCheck() {
    WaitingView::startWaiting(help_);
    mgr<AllianceExtMgr>().GetAllianceAcceptHelp(data_.playerID, data_.timeID);
}

void AllianceHelpCell::onCleanup() {
    playerListener_.cancel();
    plat::Node::onCleanup();
}

// ---- the help screen ----

std::shared_ptr<AllianceHelpController> AllianceHelpController::create() {
    return plat::makeNode<AllianceHelpController>();
}

void AllianceHelpController::translateWidget() { setTitle(i18nText("alliance_alliance_help")); }

void AllianceHelpController::init() {
    setName("AllianceHelpController");
    setContentSize(plat::Director::shared().getWinSize());
    listListener_ =
        mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AllianceHelpListRefresh>([this] { refreshList(); });
    auto bottom = BottomButtonTwo::create();
    bottom->setBtnLabelString(i18nText("btn_title_moreinfo"), i18nText("alliance_help_all"));
    bottom->setBtnCallBack(plat::weakly(this, &AllianceHelpController::btnMoreInfoCheck),
                           plat::weakly(this, &AllianceHelpController::btnHelpAllCheck));
    bottom_ = bottom.get();
    addChild(bottom, 2);
    const plat::Size screen = getContentSize();
    ccs::ListParams params;
    params.viewRect = plat::Rect(0, kHelpListBottom, screen.width,
                                 screen.height - kHelpBarRoom - look::kTitleBarHeight - kHelpListGap);
    list_ = ccs::newListView(params);
    list_->setName("list_help");
    addChild(list_, 1);
    translateWidget();
}

void AllianceHelpController::viewDidLoad() {
    SimpleControllerBase::viewDidLoad();
    refreshList();
}

UIPushButton* AllianceHelpController::helpAllButton() const { return bottom_ ? bottom_->rightButton() : nullptr; }

void AllianceHelpController::refreshList() {
    const auto& rows = mgr<AllianceExtMgr>().AllianceHelpList();
    helpAllWaiting_ = false;
    bottom_->setBtnHide(false, !rows.empty());
    list_->removeAllItems();
    rows_.clear();
    for (const auto& row : rows) {
        auto cell = AllianceHelpCell::create(row);
        rows_.push_back(cell.get());
        list_->insertCustomItem(cell);
    }
    list_->reload();
}

void AllianceHelpController::btnMoreInfoCheck() {
    WindowWithALabel::LabelParam p;
    p.title = i18nText("alliance_help_title");
    p.content = i18nText("alliance_help_desc");
    functionCommon::addWidgetToCurWindow(WindowWithALabel::create(p), kHelpPopupZ);
}

void AllianceHelpController::btnHelpAllCheck() {
    if (helpAllWaiting_ || mgr<AllianceExtMgr>().AllianceHelpList().empty()) return;
    // One request for every row; the button waits for the list it brings.
    helpAllWaiting_ = true;
    bottom_->setBtnHide(false, false);
    WaitingView::startWaiting(helpAllButton());
    mgr<AllianceExtMgr>().AcceptAllAllianceHelp();
}

void AllianceHelpController::onCleanup() {
    listListener_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "AllianceHelpController", ScreenKind::Screen, [](const plat::Record&) { return AllianceHelpController::create(); },
    ScreenOptions().demo("{}")};
}  // namespace

}  // namespace varo
