#include "app/views/player/settings/SettingController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/global.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Sound.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/images/UpdateCustomAvatar.h"
#include "app/kit/main/MainScreen.h"
#include "app/kit/screen/OpenByName.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/launcher/LauncherCore.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/CommentMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/player/PlayerSocial.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/bridge/AccountBridge.h"
#include "platform/bridge/LauncherBridge.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/core/Log.h"
#include "platform/core/Url.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/store/Settings.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"

namespace varo {

namespace {

constexpr const char* kSupportSiteKey = "SupportSiteBase";

void customerSupport() {
    auto& player = mgr<PlayerMgr>();
    const std::string channel = plat::bridge::channelId();
    const std::string openid = global().openid.value_or("");
    if (!morehelp::koreanChannel(channel)) {
        // The support FAQ is the phone platform's; the desktop has none.
        plat::logInfof("more menu: support FAQ for player {} (level {}, kingdom {})", player.GetPlayerid(),
                       player.GetKingdomLevel(), player.GetOldKingdom());
        return;
    }
    const std::string base = plat::Settings::shared().getString(kSupportSiteKey);
    if (base.empty()) {
        plat::logWarn("more menu: this channel names no support site");
        return;
    }
    std::string pin = openid;
    pin.erase(std::remove(pin.begin(), pin.end(), ':'), pin.end());
    const std::string device =
        functionCommon::platformInfo().deviceVersionInfo().value_or("device=unknown&osType=unknown&osVersion=unknown");
    const std::string url = base +
                            "Pellory/consult?gameCode=brackwater&partnerCode=Pellory&IcCountry=KR&IcLocal=ko&"
                            "consultcn=" +
                            plat::urlEncode(std::to_string(player.GetPlayerid())) +
                            "&consultUserPinId=" + plat::urlEncode(pin) + "&" + device +
                            "&gameVersion=" + plat::urlEncode(launcher::getAppVersionCode());
    plat::bridge::openUrl(url);
}

void logOut() {
    const std::string channel = plat::bridge::channelId();
    if (morehelp::koreanChannel(channel)) {
        plat::logInfo("more menu: the Korean edition's logout, game centre and placement belong to its platform");
        plat::bridge::logoutAccount(false);
        return;
    }
    if (plat::bridge::accountController().isGuest()) {
        SimpleWindow::Param p;
        p.title = i18nText("warming");
        p.content = i18nText("more_help_loginout_content");
        p.lBtnCallback = [] { plat::bridge::logoutAccount(false); };
        functionCommon::addWidgetToCurWindow(SimpleWindow::create(std::move(p)), 99);
        return;
    }
    plat::bridge::logoutAccount(false);
}

void titleRow(plat::Node& parent, const std::string& text, float y) {
    auto bar = factory::newImageView("#icon_setting_row.png");
    bar->setPosition(320, y);
    parent.addChild(bar);
    auto label = factory::newLabel(text, 30);
    label->setPosition(320, y);
    parent.addChild(label, 1);
}

}  // namespace

// ---- the more menu ----

std::shared_ptr<MoreHelpCell> MoreHelpCell::create(morehelp::Entry entry, std::function<void()> listener) {
    std::shared_ptr<MoreHelpCell> cell(new MoreHelpCell());
    cell->entry_ = entry;
    cell->listener_ = std::move(listener);
    cell->setContentSize({kSize, kSize});
    cell->setName("MoreHelpCell");
    const auto& info = morehelp::infoOf(entry);
    auto frame = factory::newImageView("#img_click_bg.png");
    frame->setName("img_click_bg");
    frame->setPosition(kSize / 2, kSize / 2 + 20);
    cell->addChild(frame);
    factory::ButtonParams b;
    b.normal = b.pressed = info.icon;
    auto button = factory::newButton(b);
    button->setName("btn_click");
    button->setPosition(kSize / 2, kSize / 2 + 20);
    cell->btn_click_ = button.get();
    cell->addChild(button, 1);
    functionCommon::bindButton(button.get(), cell.get(), &MoreHelpCell::tap);
    auto name = factory::newLabel(i18nText(info.label), 22);
    name->setName("lab_name");
    name->setDimensions(kSize - 10, 0);
    name->setAlignment(plat::TextHAlignment::Center);
    name->setPosition(kSize / 2, 28);
    cell->addChild(name, 1);
    functionCommon::registerWidgetTouchEventListener(
        cell.get(), plat::weakly(cell, [](MoreHelpCell& self, plat::ui::Widget&) { self.tap(); }));
    cell->initIcon();
    return cell;
}

void MoreHelpCell::initIcon() {
    const auto& info = morehelp::infoOf(entry_);
    if (std::string_view(info.icon).empty()) {
        btn_click_->setVisible(false);
        if (!avatar_) {
            avatar_ = UpdateCustomAvatar::newAvatarView(130);
            avatar_->setName("img_avatar");
            avatar_->setPosition(kSize / 2, kSize / 2 + 20);
            addChild(avatar_, 1);
            functionCommon::registerWidgetTouchEventListener(
                avatar_.get(), plat::weakly(this, [](MoreHelpCell& self, plat::ui::Widget&) { self.tap(); }));
        }
        auto& player = mgr<PlayerMgr>();
        UpdateCustomAvatar::updateIcon(avatar_, player.GetIcon(), player.GetPlayerid(), 130.f);
        return;
    }
    const float width = std::string_view(info.icon) == "#icon_limit_beauty.png" ? 120.f : 134.f;
    const float natural = btn_click_->getContentSize().width;
    if (natural > 0) btn_click_->setScale(width / natural);
}

void MoreHelpCell::tap() {
    if (listener_) listener_();
}

std::shared_ptr<MoreHelpController> MoreHelpController::create() { return plat::makeNode<MoreHelpController>(); }

void MoreHelpController::translateWidget() { setTitle(i18nText("more_help_title")); }

void MoreHelpController::act(morehelp::Entry entry) {
    using morehelp::Entry;
    switch (entry) {
        case Entry::Feedback:
            customerSupport();
            return;
        case Entry::SendToFriend:
            playerscreens::openByName(VARO_SCREEN("FBSharedController"));
            return;
        case Entry::Secretary:
            if (auto stack = gNavigationController()) {
                stack->popToRootViewControllerAnimated();
                // From the world map back to the city, as the home button goes.
                if (stack->isWorldViewType())
                    if (auto* main = mainScreen()) main->tapHomeButton();
            }
            playerscreens::openByName(VARO_SCREEN("SecretaryController"),
                                      {{"isSuper", mgr<ShopMgr>().isGrowUpDataActive()}});
            return;
        case Entry::SetAvatar:
            playerscreens::openByName(VARO_SCREEN("SetIconWindow"));
            return;
        case Entry::Enemies:
            playerscreens::openByName(VARO_SCREEN("EnemyListContoller"));
            return;
        case Entry::Blacklist:
            playerscreens::openByName(VARO_SCREEN("BlackListController"));
            return;
        case Entry::Settings:
            playerscreens::openByName(VARO_SCREEN("SettingController"));
            return;
        case Entry::MarchAppearance:
            playerscreens::openByName(VARO_SCREEN("MarchAppearanceController"));
            return;
        case Entry::KakaoSettings:
            playerscreens::openByName(VARO_SCREEN("KakaoSettingView"));
            return;
        case Entry::LogOut:
            logOut();
            return;
        case Entry::BindEmail:
            playerscreens::openByName(VARO_SCREEN("BundingEmailController"));
            return;
    }
}

void MoreHelpController::init() {
    setName("MoreHelpController");
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    const auto size = getContentSize();
    const auto entries = morehelp::entriesFor(plat::bridge::channelId(), functionCommon::isDorvikChannel());
    const size_t rows = (entries.size() + 2) / 3;
    const float viewHeight = size.height - look::kTitleBarHeight;
    const float gridHeight = float(rows) * MoreHelpCell::kSize + 20;
    auto scroll = factory::newScrollView({std::nullopt, {size.width, viewHeight}, std::nullopt});
    const float inner = std::max(viewHeight, gridHeight);
    scroll->setInnerContainerSize({size.width, inner});
    const float left = (size.width - 3 * MoreHelpCell::kSize) / 2;
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto entry = entries[i];
        auto cell = MoreHelpCell::create(entry, [entry] { act(entry); });
        cell->setPosition(left + float(functionCommon::readingColumn(i, 3)) * MoreHelpCell::kSize,
                          inner - float(i / 3 + 1) * MoreHelpCell::kSize);
        cells_.push_back(cell.get());
        scroll->getInnerContainer().addChild(cell);
    }
    addChild(scroll, 1);
    listening_ += mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(objectCateID::ICON, 0, [this] {
        if (auto* cell = cellOf(morehelp::Entry::SetAvatar)) cell->initIcon();
    });
    // The count of new comments rides on the second cell.
    listening_ += mgr<CommentMgr>().addEventListener<CommentMgr::NewComment>([this] { updateBadge(); });
    updateBadge();
    if (auto* avatarCell = cellOf(morehelp::Entry::SetAvatar)) {
        auto& guide = mgr<GuideMgr>();
        guide.SetGuideWidget(WholeDefine::guideID::op_secretary_4_5, 6, avatarCell,
                             [](plat::Node&) { act(morehelp::Entry::SetAvatar); });
        guide.dispatchModuleEvent(GuideMgr::GuideFinished{WholeDefine::guideID::op_secretary_4_5});
    }
}

void MoreHelpController::updateBadge() {
    if (cells_.size() < 2) return;
    badge_.setCount(
        *cells_[1], PlayerSocial::newCommentCount(),
        [](BadgeLayer& badge, plat::Node&) { badge.setPosition(MoreHelpCell::kSize - 40, MoreHelpCell::kSize - 30); },
        5);
}

MoreHelpCell* MoreHelpController::cellOf(morehelp::Entry entry) const {
    for (auto* cell : cells_)
        if (cell->entry() == entry) return cell;
    return nullptr;
}

void MoreHelpController::onCleanup() {
    listening_.clear();
    SimpleControllerBase::onCleanup();
}

// ---- a switch row ----

namespace {
// A text longer than the room before the switch (some languages' words are
// long) wraps there, and shrinks when even two lines would not fit the row.
void fitBeforeSwitch(plat::Label& label, bool arabic) {
    // The text starts 30 from its edge; the 200-wide track is centred 130
    // from the other; 10 between them.
    const float room = SettingItem::kWidth - 30 - (130 + 100) - 10;
    if (label.getContentSize().width <= room) return;
    label.setAlignment(arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, plat::TextVAlignment::Center);
    label.setDimensions(room, 0);
    const float tallest = SettingItem::kHeight - 8;
    if (label.getContentSize().height > tallest) label.setScale(tallest / label.getContentSize().height);
}
}  // namespace

std::shared_ptr<SettingItem> SettingItem::create(const std::string& text, bool isOpen, Callback callback,
                                                 std::optional<int64_t> mType) {
    std::shared_ptr<SettingItem> item(new SettingItem());
    item->setContentSize({kWidth, kHeight});
    item->setName("SettingItem");
    item->callback_ = std::move(callback);
    item->mType_ = mType;
    item->on_ = isOpen;
    auto label = factory::newLabel(text, 26);
    label->setName("lab_des");
    const bool arabic = functionCommon::isArabLanguageVersion();
    label->setAnchorPoint(arabic ? plat::Vec2{1, 0.5f} : plat::Vec2{0, 0.5f});
    label->setPosition(arabic ? kWidth - 30 : 30, kHeight / 2);
    item->addChild(label);
    fitBeforeSwitch(*label, arabic);
    // The switch: a track of 200 by 56 whose knob stands at its left end
    // (off) or its right end (on); it follows taps only. The track is
    // stretched: its small picture scaled whole smeared its rounded ends.
    factory::ImageParams track;
    track.image = "slider_setting_bg.png";
    track.scale9 = true;
    track.size = plat::Size{200, 56};
    auto trackView = factory::newImageView(track);
    trackView->setName("slider_setting");
    trackView->setPosition(arabic ? 130 : kWidth - 130, kHeight / 2);
    item->track_ = trackView.get();
    item->addChild(trackView);
    factory::ImageParams knob;
    knob.image = "slider_setting_ball.png";
    knob.size = plat::Size{56, 56};
    auto knobView = factory::newImageView(knob);
    knobView->setName("img_knob");
    item->knob_ = knobView.get();
    item->addChild(knobView, 1);
    item->placeKnob();
    functionCommon::registerWidgetTouchEventListener(
        item.get(), plat::weakly(item, [](SettingItem& self, plat::ui::Widget&) { self.tap(); }),
        functionCommon::TapSound::none());
    return item;
}

void SettingItem::placeKnob() {
    const float half = 100 - 28;
    knob_->setPosition(track_->getPositionX() + (on_ ? half : -half), track_->getPositionY());
}

void SettingItem::setSwitch(bool on) {
    if (on == on_) return;
    on_ = on;
    placeKnob();
    if (callback_) callback_(mType_);
}

void SettingItem::showState(bool on) {
    on_ = on;
    placeKnob();
}

void SettingItem::tap() {
    functionCommon::playSoundDeffect(WholeDefine::Sound::BUTTON_COMMON);
    setSwitch(!on_);
}

// ---- the language flags ----

namespace {
plat::Node* nodeOf(const std::map<int, plat::Node*>& byLanguage, int language) {
    auto it = byLanguage.find(language);
    return it == byLanguage.end() ? nullptr : it->second;
}
}  // namespace

std::shared_ptr<SettingLanguage> SettingLanguage::create() {
    std::shared_ptr<SettingLanguage> row(new SettingLanguage());
    row->setContentSize({kWidth, kHeight});
    row->setName("SettingLanguage");
    factory::ImageParams bg;
    bg.image = "btm_frame.png";
    bg.scale9 = true;
    bg.size = plat::Size{kWidth, kHeight};
    auto frame = factory::newImageView(bg);
    frame->setPosition(kWidth / 2, kHeight / 2);
    row->addChild(frame);
    const float start = kWidth / 2 - 1.5f * 140;
    for (size_t i = 0; i < settings::kFlags.size(); ++i) {
        const auto flag = settings::kFlags[i];
        factory::ImageParams picture;
        picture.image = std::to_string(flag.image) + ".png";
        picture.size = plat::Size{150, 110};
        auto image = factory::newImageView(picture);
        image->setName("btn_1");
        image->setScale(0.7f);
        image->setPosition(start + float(i) * 140, kHeight / 2 + kNameRoom / 2);
        // The plate covers the badge inside the flag's tap area.
        factory::ImageParams plate;
        plate.image = flag.plate;
        plate.size = picture.size;
        auto sample = factory::newImageView(plate);
        sample->setName("img_language");
        sample->setPosition(image->getContentSize().width / 2, image->getContentSize().height / 2);
        row->plates_[flag.language] = sample.get();
        image->addChild(sample, 1);
        row->flags_[flag.language] = image.get();
        row->addChild(image, 1);
        auto name = factory::newLabel(flag.name, 20);
        name->setName("lab_language");
        name->setPosition(start + float(i) * 140, kNameRoom / 2 + 4);
        row->names_[flag.language] = name.get();
        row->addChild(name, 1);
        functionCommon::registerWidgetTouchEventListener(
            image.get(), plat::weakly(row, [language = flag.language](SettingLanguage& self, plat::ui::Widget&) {
                self.tapFlag(language);
            }));
    }
    row->mark(settings::currentLanguage());
    return row;
}

plat::Node* SettingLanguage::flagOf(int language) const { return nodeOf(flags_, language); }

plat::Node* SettingLanguage::nameOf(int language) const { return nodeOf(names_, language); }

plat::Node* SettingLanguage::plateOf(int language) const { return nodeOf(plates_, language); }

void SettingLanguage::mark(std::optional<int> language) {
    removeChildByTag(kCheckTag);
    checked_.reset();
    plat::Node* flag = language ? flagOf(*language) : nullptr;
    if (!flag) return;
    checked_ = language;
    factory::ImageParams mark;
    mark.image = "yes.png";
    mark.size = plat::Size{50, 50};
    auto check = factory::newImageView(mark);
    check->setScale(0.6f);
    check->setPosition(flag->getPositionX() + 35, flag->getPositionY() - 25);
    addChild(check, 2, kCheckTag);
}

void SettingLanguage::tapFlag(int language) {
    mark(language);
    SimpleTipWindow::Param p;
    p.title = i18nText("warming");
    p.content = i18nText("setting_language_tip");
    p.callback = [language] { settings::switchLanguage(language); };
    functionCommon::addWidgetToCurWindow(SimpleTipWindow::create(std::move(p)), 150);
}

// ---- the settings screen ----

std::shared_ptr<SettingController> SettingController::create() { return plat::makeNode<SettingController>(); }

void SettingController::translateWidget() { setTitle(i18nText("setting_title")); }

SettingItem* SettingController::pushSwitch(int64_t type) const {
    auto it = pushItems_.find(type);
    return it == pushItems_.end() ? nullptr : it->second;
}

void SettingController::init() {
    setName("SettingController");
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    settings::writeDeviceSwitches();
    const auto size = getContentSize();
    const bool languages = !morehelp::koreanChannel(plat::bridge::channelId());
    const float viewHeight = size.height - look::kTitleBarHeight;
    const float rowsHeight = 2 * 80 + 5 * SettingItem::kHeight + (languages ? 80 + SettingLanguage::kHeight : 0) + 40;
    auto scroll = factory::newScrollView({std::nullopt, {size.width, viewHeight}, std::nullopt});
    const float inner = std::max(viewHeight, rowsHeight);
    scroll->setInnerContainerSize({size.width, inner});
    auto& content = scroll->getInnerContainer();
    float y = inner - 50;
    const float left = (size.width - SettingItem::kWidth) / 2;
    auto addItem = [&](std::shared_ptr<SettingItem> item) {
        item->setPosition(left, y - SettingItem::kHeight / 2);
        y -= SettingItem::kHeight;
        SettingItem* raw = item.get();
        content.addChild(item);
        return raw;
    };
    titleRow(content, i18nText("setting_music"), y);
    y -= 70;
    music_ = addItem(SettingItem::create(i18nText("setting_music"), functionCommon::musicOn(),
                                         [](std::optional<int64_t>) { settings::toggleMusic(); }));
    sound_ = addItem(SettingItem::create(i18nText("setting_song_lab"), functionCommon::soundEffectsOn(),
                                         [](std::optional<int64_t>) { settings::toggleSound(); }));
    y -= 20;
    titleRow(content, i18nText("setting_put"), y);
    y -= 70;
    auto& player = mgr<PlayerMgr>();
    for (const auto& sw : settings::kPushSwitches) {
        pushItems_[sw.type] = addItem(SettingItem::create(
            i18nText(sw.label), player.GetPushState(sw.type),
            [this](std::optional<int64_t> type) {
                // The switch shows what was sent: the opposite of the
                // server's last state, however often it is tapped meanwhile.
                if (!type) return;
                const bool state = settings::togglePush(*type);
                if (auto* item = pushSwitch(*type)) item->showState(state);
            },
            sw.type));
    }
    if (languages) {
        y -= 20;
        titleRow(content, i18nText("setting_language"), y);
        y -= 60;
        auto row = SettingLanguage::create();
        row->setPosition((size.width - SettingLanguage::kWidth) / 2, y - SettingLanguage::kHeight);
        language_ = row.get();
        content.addChild(row);
    }
    addChild(scroll, 1);
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(moreRegistration){
    "MoreHelpController", ScreenKind::Screen, [](const plat::Record&) { return MoreHelpController::create(); }};
const ScreenRegistration VARO_UNIQUE_NAME(settingRegistration){
    "SettingController", ScreenKind::Screen, [](const plat::Record&) { return SettingController::create(); }};
}  // namespace

}  // namespace varo
