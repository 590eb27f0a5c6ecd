/*
 * Lets alliance officers invite players, look one up by number and go through applicants and
 * invited players in one list under a tab bar. Choosing a tab sets type_ and rebuilds the list
 * from ids the managers hold; list events trigger the same full rebuild. A search takes its own
 * path: the typed id is remembered, then its row is shown at once if the player's data is at hand,
 * or else when the lookup event names that same id. The node tree owns the child widgets, so the
 * pointers kept to them are plain ones.
 */
#include "app/views/alliance/AllianceApplication.h"

#include "app/Mgr.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/constant/ErrDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/images/UpdateCustomAvatar.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/ErrHandle.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/player/CommentMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/alliance/AllianceJoinList.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
// Accepts 1 to 18 decimal digits and nothing else, so a sign, a space or a letter gives nullopt.
// Eighteen nines still fit in int64_t, so the length cap keeps std::stoll from throwing
// out_of_range. "0042" gives 42, while a text of 19 digits is refused even where its value would
// fit.
std::optional<int64_t> applicationNumberOf(const std::string& text) {
    if (text.empty() || text.size() > 18) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoll(text);
}
}  // namespace

// ---- the recruitment screen ----

std::shared_ptr<AllianceApplicationController> AllianceApplicationController::create(int tag) {
    return plat::makeNode<AllianceApplicationController>(tag);
}

void AllianceApplicationController::translateWidget() { setTitle(i18nText("alliance_application_manage")); }

void AllianceApplicationController::init(int tag) {
    setName("AllianceApplicationController");
    setContentSize(plat::Director::shared().getWinSize());
    // Neighbours feed the invite tab alone, so this event leaves the other two lists untouched.
    listeners_ += mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::NeighborListRefresh>([this] {
        if (type_ == 0) refreshList();
    });
    listeners_ += mgr<AllianceBaseMgr>().addModuleEventListener([this](const AllianceBaseMgr::AllianceChanged& e) {
        if (e.type == "CHANGE" && e.aid == aid_) refreshList();
    });
    // An error is reported before the id is compared. A success must match the last searched id
    // and find the invite tab open, so a late answer cannot replace the applicants' list.
    listeners_ += mgr<OtherMgr>().addEventListener([this](const OtherMgr::SearchPlayerInfoSuccess& e) {
        if (e.err != ErrDefine::Err_None) return ErrHandle::Handle(int(e.err));
        if (e.playerID == searched_ && type_ == 0) showResult(searched_);
    });
    aid_ = mgr<AllianceBaseMgr>().GetAllianceID();
    mgr<AllianceExtMgr>().ReqNeighborList();
    mgr<AllianceBaseMgr>().requestalliancextinfo();
    const plat::Size screen = getContentSize();
    auto bar = TabBarThreeBtnLayer::create();
    bar->setAnchorPoint({0.5f, 1});
    bar->setPosition(screen.width / 2, screen.height - look::kTitleBarHeight);
    tabBar_ = bar.get();
    addChild(bar, 2);
    factory::ListParams lp;
    lp.viewRect = plat::Rect(10, 0, 620, screen.height - look::kTitleBarHeight - bar->getContentSize().height);
    auto list = factory::newListView(lp);
    list->setName("list_players");
    list_ = list.get();
    addChild(list, 1);
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("alliance_send_invitation");
    titles.title[1] = i18nText("alliance_application");
    titles.title[2] = i18nText("alliance_invited_player");
    // Buttons are tagged from 1 and tabs count from 0: tag 3 becomes tab 2. The list has to exist
    // by now, because the callback ends in refreshList, which uses list_ unchecked.
    titles.listener = plat::weakly(this, [](AllianceApplicationController& self, plat::ui::Widget& button) {
        self.tabBarCallBack(button.getTag() - 1);
    });
    tabBar_->setTitle(titles);
    // A tag other than 1 or 2 opens the invite tab.
    tabBar_->switchTab(tag == 1 || tag == 2 ? tag : 0);
    // Lists that arrive in the first moments fill it once more.
    delay_ = scheduleOnce([this] { refreshList(); }, 0.1);
    translateWidget();
}

void AllianceApplicationController::tabBarCallBack(int tab) {
    if (tab < 0 || tab > 2) return;
    type_ = tab;
    refreshList();
}

// The same callback serves the view's search action and the return key, so both end in search.
// Cancel goes back to the full list through refreshList, which puts in a new row without the
// cancel state.
void AllianceApplicationController::addSearchRow(bool cancelShown) {
    auto bar = AllianceSearchView::create();
    bar->setPlaceHolder(i18nText("alliance_please_input_player_id"));
    bar->setEnabled(true);
    bar->setDigitsOnly(true);
    auto run = plat::weakly(this, [](AllianceApplicationController& self, const std::string& t) { self.search(t); });
    bar->setViewCallback(run);
    bar->addReturnListener(run);
    bar->setCancelCallback(plat::weakly(this, [](AllianceApplicationController& self) { self.refreshList(); }));
    if (cancelShown) bar->setBtnState("CANCEL");
    search_ = bar.get();
    list_->insertCustomItem(bar);
}

void AllianceApplicationController::refreshList() {
    // Forgotten before the list drops its items, so that search_ does not keep pointing at a
    // removed row.
    search_ = nullptr;
    list_->removeAllItems();
    const std::vector<int64_t>* ids = nullptr;
    // Declared outside the branch because ids may point at it until the loop below is done. A null
    // neighbour list skips that loop and leaves just the search row.
    std::vector<int64_t> owned;
    if (type_ == 0) {
        addSearchRow(false);
        ids = mgr<AllianceExtMgr>().GetNeighborList();
    } else {
        owned = type_ == 1 ? AllianceLogic::GetAllianceApplyList() : AllianceLogic::GetAllianceInviteList();
        ids = &owned;
    }
    if (ids)
        for (int64_t pid : *ids) list_->insertCustomItem(AllianceApplicationCell::create(type_, pid));
    list_->reload();
}

void AllianceApplicationController::search(const std::string& text) {
    auto pid = applicationNumberOf(text);
    if (!pid) return;
    // Set before the lookup, since the event handler compares the answer with it. Text that is no
    // valid number has already returned, leaving the list and the previous id as they were.
    searched_ = *pid;
    if (mgr<OtherMgr>().GetPlayerDataNotRequest(*pid)) return showResult(*pid);
    mgr<OtherMgr>().GetPlayerData(*pid);
}

void AllianceApplicationController::showResult(int64_t pid) {
    search_ = nullptr;
    list_->removeAllItems();
    addSearchRow(true);
    list_->insertCustomItem(AllianceApplicationCell::create(0, pid));
    list_->reload();
}

size_t AllianceApplicationController::rowCount() const {
    size_t n = 0;
    // The cells are looked for one level below the list's items. The search row fails the cast, so
    // three players under the search bar give 3.
    for (const auto& item : list_->getItems())
        for (const auto& child : item->getChildren())
            if (dynamic_cast<AllianceApplicationCell*>(child.get())) ++n;
    return n;
}

void AllianceApplicationController::onCleanup() {
    // The event callbacks and the delayed refresh capture a bare this, so they are ended before
    // the base class cleans up.
    listeners_.clear();
    delay_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
// args: {tag} (or {tab}) 0 invite (the default), 1 applicants, 2 invited players.
const ScreenRegistration VARO_UNIQUE_NAME(registration){"AllianceApplicationController", ScreenKind::Screen,
                                                        [](const plat::Record& args) {
                                                            int tag = 0;
                                                            // A valid "tab" wins over "tag" because it is read
                                                            // second: tag 1 with tab 2 opens 2. A value outside
                                                            // 0 to 2 is passed over, so tag 1 with tab 7 opens
                                                            // 1.
                                                            for (const char* key : {"tag", "tab"})
                                                                if (auto n = integerArg(args, key);
                                                                    n && *n >= 0 && *n <= 2)
                                                                    tag = int(*n);
                                                            return AllianceApplicationController::create(tag);
                                                        },
                                                        ScreenOptions().fills("list_players").waits()};
}  // namespace

}  // namespace varo
