/*
 * Shows a set of player ids as lazily made rows, with a text in the middle when there are none.
 * readList copies the ids from the comment manager into dataList_ and numbers them in tbTable_;
 * the list's callbacks then make rows from dataList_ by place. Both manager events end in the same
 * order: read the set, reload the list, update the empty text. Rows do not follow dataList_ by
 * themselves, so a change of the set must go through that order.
 */
#include "app/views/comment/BlackListController.h"

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/lists/AsyncLoadListView.h"
#include "app/kit/players/AllianceApplicationCell.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/CommentMgr.h"
#include "app/util/I18n.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"

namespace varo {

namespace {}  // namespace

std::shared_ptr<BlackListController> BlackListController::create() { return plat::makeNode<BlackListController>(); }

void BlackListController::translateWidget() { setTitle(i18nText("alliance_right_2")); }

void BlackListController::init() {
    setName("BlackListController");
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    listener_ =
        mgr<CommentMgr>().addEventListener([this](const CommentMgr::BlacklistRemove& e) { onRemoved(e.playerID); });
    // The set the main scene asks for may come after the screen opened.
    own(mgr<CommentMgr>().addModuleEventListener<CommentMgr::BlackListChanged>([this] {
        // The event can come before init has made the list; nothing is lost then, because init
        // reads the set itself.
        if (!list_) return;
        // Old rows carry places of the old set, so they go before the new set is read.
        list_->removeAllItems();
        readList();
        list_->reload();
        showEmptyText();
    }));
    readList();
    const plat::Size screen = getContentSize();
    ListViewBase::Options options;
    // The list lies between the bottom margin and the title area: a screen 1136 high leaves 1136 -
    // 105 - 20 = 1011.
    options.viewRect = plat::Rect(10, kBottom, 620, screen.height - kTopHeight - kBottom);
    list_ = AsyncLoadListView::create(options);
    // Rows are keyed by their place in the list, counted from 1.
    auto rowAt = plat::weakly(this, [](BlackListController& self, int place) -> std::optional<AsyncLoadListView::Row> {
        // A place outside the set yields no row, which marks the list's ends: with three players,
        // the row behind tag 3 would be place 4 and is refused, as is place 0 before tag 1.
        if (place < 1 || place > int(self.dataList_.size())) return std::nullopt;
        return AsyncLoadListView::Row{
            AllianceApplicationCell::create(AllianceApplicationCell::kOwnBlacklist, self.dataList_[size_t(place - 1)]),
            place};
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

// Judges by dataList_, so it must run after readList.
void BlackListController::showEmptyText() {
    if (emptyText_) emptyText_->setVisible(dataList_.empty());
}

// Both containers are refilled together so that they agree: ids 7 and 9 give the places 1 and 2.
// The table is cleared first, or removed ids would keep a place.
void BlackListController::readList() {
    dataList_ = mgr<CommentMgr>().getBlackList();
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

// The listener holds a bare pointer to this screen, so it is cancelled before the base class
// cleans up.
void BlackListController::onCleanup() {
    listener_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "BlackListController", ScreenKind::Screen, [](const plat::Record&) { return BlackListController::create(); }};
}  // namespace

}  // namespace varo
