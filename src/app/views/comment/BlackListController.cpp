#include "app/views/comment/BlackListController.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/ccs.h"
#include "app/models/gViewEvent.h"
#include "app/models/other/OtherMgr.h"
#include "app/models/player/CommentMgr.h"
#include "app/util/I18n.h"
#include "app/views/LazyLists/AsyncLoadListView.h"
#include "app/views/WaitingView.h"
#include "app/views/WindowView/WindowParts.h"
#include "app/views/comment/SizedImage.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
constexpr const char* kNormal = "button_confirm_normal_1.png";
constexpr const char* kDisabled = "button_confirm_disabled_1.png";

CommentMgr& comments() { return mgr<CommentMgr>(); }
OtherMgr& others() { return mgr<OtherMgr>(); }
}  // namespace

// ---- a row ----

std::shared_ptr<BlackListCell> BlackListCell::create(int64_t playerID) {
    std::shared_ptr<BlackListCell> cell(new BlackListCell());
    cell->init(playerID);
    return cell;
}

void BlackListCell::init(int64_t playerID) {
    playerID_ = playerID;
    setName("BlackListCell");
    setContentSize({kWidth, kHeight});
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth, kHeight - 6});
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, -1);
    auto avatar = plat::ui::ImageView::create();
    avatar->setPosition(65, kHeight / 2);
    avatar_ = avatar.get();
    addChild(avatar);
    auto label = [this](float y, float size, plat::Color color) {
        auto l = ccs::newLabel("", size, color);
        l->setAnchorPoint({0, 0.5f});
        l->setPosition(135, y);
        addChild(l);
        return l.get();
    };
    name_ = label(88, 24, plat::Color{255, 214, 102});
    power_ = label(56, 20, plat::Color{255, 255, 255});
    kills_ = label(28, 20, plat::Color{255, 255, 255});
    auto button = WindowParts::button(kNormal, kNormal, kDisabled, i18nText("btn_title_revoke"));
    button->setName("btn_revoke");
    button->setPosition(kWidth - 85, kHeight / 2);
    functionCommon::registerButtonEvent(
        button.get(), plat::weakly(this, [](BlackListCell& self, UIButton& tapped) { self.revoke(&tapped); }));
    addChild(button);
    cacheListener_ = others().addModuleEventListener([this, playerID](const OtherMgr::PlayerChanged& e) {
        if (e.PlayerID == playerID) draw();
    });
    draw();
}

void BlackListCell::draw() {
    auto record = others().GetPlayerData(playerID_);
    showSizedImage(*avatar_, PlayerLT::GetIcon(record ? record->icon : 1), {90, 90});
    static_cast<plat::Label*>(name_)->setString(record ? record->playerName : std::string());
    const auto count = [&](int64_t n) { return record ? std::to_string(static_cast<long long>(n)) : std::string(); };
    static_cast<plat::Label*>(power_)->setString(
        i18nText("power_change", {{"power", count(record ? record->power : 0)}}));
    static_cast<plat::Label*>(kills_)->setString(i18nText("killed_num", {{"num", count(record ? record->kills : 0)}}));
}

void BlackListCell::revoke(plat::Node* button) {
    WaitingView::startWaiting(button);
    comments().RemoveBlockList(playerID_);
}

// ---- the screen ----

std::shared_ptr<BlackListController> BlackListController::create() {
    std::shared_ptr<BlackListController> screen(new BlackListController());
    screen->init();
    return screen;
}

void BlackListController::translateWidget() { setTitle(i18nText("alliance_right_2")); }

void BlackListController::init() {
    setName("BlackListController");
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    listener_ = gViewEvent().addEventListener([this](const ViewEvents::BlacklistRemove& e) { onRemoved(e.playerID); });
    // The set the main scene asks for may come after the screen opened.
    own(comments().addModuleEventListener<CommentMgr::BlackListChanged>([this] {
        if (!list_) return;
        list_->removeAllItems();
        readList();
        list_->reload();
        showEmptyText();
    }));
    readList();
    const plat::Size screen = getContentSize();
    ListViewBase::Options options;
    options.viewRect = plat::Rect(10, kBottom, 620, screen.height - kTopHeight - kBottom);
    list_ = AsyncLoadListView::create(options);
    // Rows are keyed by their place in the list, counted from 1.
    auto rowAt = plat::weakly(this, [](BlackListController& self, int place) -> std::optional<AsyncLoadListView::Row> {
        if (place < 1 || place > int(self.dataList_.size())) return std::nullopt;
        return AsyncLoadListView::Row{BlackListCell::create(self.dataList_[size_t(place - 1)]), place};
    });
    list_->setCountListener(plat::weakly(this, [](BlackListController& self) { return int(self.dataList_.size()); }));
    list_->setInitListener(rowAt);
    list_->setBeforeListener([rowAt](int tag) { return rowAt(tag - 1); });
    list_->setBehindListener([rowAt](int tag) { return rowAt(tag + 1); });
    addChild(list_, 1);
    // What an empty list says, in the list's middle.
    auto empty = plat::Label::createWithSystemFont(i18nText("blacklist_empty"), "", 24,
                                                   {options.viewRect.size.width - 40, 0}, plat::TextHAlignment::Center);
    empty->setName("lab_empty");
    empty->setAnchorPoint({0.5f, 0.5f});
    empty->setPosition(options.viewRect.origin.x + options.viewRect.size.width / 2,
                       options.viewRect.origin.y + options.viewRect.size.height / 2);
    emptyText_ = empty.get();
    addChild(empty, 2);
    list_->reload();
    showEmptyText();
}

bool BlackListController::emptyTextShown() const { return emptyText_ && emptyText_->isVisible(); }

void BlackListController::showEmptyText() {
    if (emptyText_) emptyText_->setVisible(dataList_.empty());
}

void BlackListController::readList() {
    dataList_ = comments().getBlackList();
    tbTable_.clear();
    for (size_t i = 0; i < dataList_.size(); ++i) tbTable_[dataList_[i]] = int(i + 1);
}

void BlackListController::onRemoved(int64_t playerID) {
    // Places shift when a row goes, so the rows are made again from the set.
    if (playerID > 0 && tbTable_.count(playerID)) list_->removeAllItems();
    readList();
    list_->reload();
    showEmptyText();
}

void BlackListController::onCleanup() {
    listener_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
const ScreenRegistration registration{"BlackListController", ScreenKind::Screen,
                                      [](const plat::Record&) { return BlackListController::create(); }};
}  // namespace

}  // namespace varo
