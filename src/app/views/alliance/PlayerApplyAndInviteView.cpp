/*
 * Shows a player's alliance applications and invitations as two lists under a bar of two tab
 * buttons. Switching tabs ends in select(), which builds the chosen list at its first showing,
 * hides the other one and asks the server-side record for that list again through AllianceBaseMgr.
 * Each list listens for the refresh event of its own kind and redraws from the manager's data, so
 * requests and drawing meet only in that event. Rows are pooled: they are refilled or hidden, not
 * destroyed.
 */
#include "app/views/alliance/PlayerApplyAndInviteView.h"

#include "app/Mgr.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Label.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {}  // namespace

AllianceListRow allianceListRowOf(const AllianceBaseCmd::AllianceRow& row) {
    AllianceListRow r;
    r.id = row.aid;
    r.allianceName = row.name;
    r.allianceTag = row.sign;
    r.allianceHeadCount = row.headCount;
    r.score = double(row.power);
    r.allianceKill = row.kills;
    r.allianceGiftLv = row.giftlevel;
    r.allHeraldryBottom = std::to_string(row.bottomUrl);
    r.allHeraldryTop = std::to_string(row.topUrl);
    // With no leader data the name keeps its default; the row is then still usable.
    if (auto leader = mgr<OtherMgr>().GetPlayerData(row.presidentID)) r.presidentName = leader->playerName;
    r.allianceLanguage = std::to_string(row.language);
    r.allianceTechnologyLv = row.technologyLv;
    return r;
}

// ---- one list ----

std::shared_ptr<PlayerAllianceListView> PlayerAllianceListView::create(plat::Size size, AllianceListCell::Kind kind) {
    return plat::makeNode<PlayerAllianceListView>(size, kind);
}

// Subscribes before it sends the request, so that an answer cannot arrive unheard. The closing
// refreshView() draws what the manager already holds, without waiting for that answer.
void PlayerAllianceListView::init(plat::Size size, AllianceListCell::Kind kind) {
    kind_ = kind;
    const bool applied = kind == AllianceListCell::Kind::Applied;
    setName(applied ? "PlayerApplyListView" : "PlayerInviteListView");
    setContentSize(size);
    scroll_ = plat::ui::ListView::create(size);
    scroll_->setName("list_alliances");
    addChild(scroll_);
    if (applied) {
        own(mgr<AllianceBaseMgr>().addEventListener<AllianceBaseMgr::ApplyListRefresh>([this] { refreshView(); }));
        mgr<AllianceBaseMgr>().ReqPlayerApplyList();
    } else {
        own(mgr<AllianceBaseMgr>().addEventListener<AllianceBaseMgr::InviteListRefresh>([this] { refreshView(); }));
        mgr<AllianceBaseMgr>().ReqPlayerInviteList();
    }
    refreshView();
}

void PlayerAllianceListView::refreshView() {
    const bool applied = kind_ == AllianceListCell::Kind::Applied;
    auto got = applied ? mgr<AllianceBaseMgr>().GetPlayerApplyList() : mgr<AllianceBaseMgr>().GetPlayerInviteList();
    // When the manager has no list to give, the previous list_ stays and is drawn again.
    if (got) list_ = *got.value;
    total_ = 0;
    for (const auto& entry : list_) {
        // Records with alliance id 0 take no row, so total_ counts rows and is not an index into
        // list_. Ids 7, 0, 9 fill rows 0 and 1 and leave total_ at 2.
        if (entry.aid == 0) continue;
        const auto row = allianceListRowOf(entry);
        if (total_ < itemSaveList_.size()) {
            itemSaveList_[total_]->resetData(row);
        } else {
            auto cell = AllianceListCell::create(row, kind_);
            // The pool keeps plain pointers, so a cell must stay in scroll_ for as long as
            // itemSaveList_ names it.
            itemSaveList_.push_back(cell.get());
            scroll_->pushBackCustomItem(cell);
        }
        ++total_;
    }
    // Surplus rows are hidden for later use: with 5 pooled rows and 3 entries, rows 3 and 4 go
    // dark. The layout runs after this, once visibility is settled.
    for (size_t i = 0; i < itemSaveList_.size(); ++i) itemSaveList_[i]->setVisible(i < total_);
    scroll_->doLayout();
}

std::vector<AllianceListCell*> PlayerAllianceListView::shownRows() const {
    // total_ never exceeds the pool, as refreshView() raises it only after the row at that index
    // exists.
    return {itemSaveList_.begin(), itemSaveList_.begin() + long(total_)};
}

// ---- the tab with its own bar ----

std::shared_ptr<PlayerApplyAndInviteView> PlayerApplyAndInviteView::create(plat::Size size) {
    return plat::makeNode<PlayerApplyAndInviteView>(size);
}

void PlayerApplyAndInviteView::init(plat::Size size) {
    setName("PlayerApplyAndInviteView");
    setContentSize(size);
    size_ = size;
    auto tab = [this, &size](const std::string& name, const std::string& title, float x, auto handler) {
        auto b = WindowParts::button("btn_tab_normal.png", "btn_tab_normal.png", "btn_tab_selected.png", title);
        b->setName(name);
        // Centres the button 5 below the top edge: a height of 800 gives 800 - 5 - 35 = 760.
        b->setPosition(x, size.height - 5 - kTabHeight / 2);
        functionCommon::registerButtonEvent(b.get(), plat::weakly(this, handler));
        addChild(b, 2);
        return b.get();
    };
    applyBtn_ = tab("btn_apply", i18nText("apply"), size.width / 4,
                    [](PlayerApplyAndInviteView& self, UIButton&) { self.btnApplyCallback(); });
    inviteBtn_ = tab("btn_invite", i18nText("btn_title_invite"), size.width * 3 / 4,
                     [](PlayerApplyAndInviteView& self, UIButton&) { self.btnInviteCallback(); });
    mgr<AllianceBaseMgr>().ReqPlayerApplyList();
    mgr<AllianceBaseMgr>().ReqPlayerInviteList();
    // Must follow both tab() calls, since select() uses both buttons without a null check.
    select(false);
}

void PlayerApplyAndInviteView::btnApplyCallback() { select(false); }
void PlayerApplyAndInviteView::btnInviteCallback() { select(true); }

void PlayerApplyAndInviteView::select(bool invites) {
    // The chosen tab's button is off, its title bright; the other dimmed.
    applyBtn_->setButtonEnabled(invites);
    inviteBtn_->setButtonEnabled(!invites);
    const plat::Color bright{255, 214, 102}, dim{164, 164, 164};
    applyBtn_->setTitleColor(invites ? dim : bright);
    inviteBtn_->setTitleColor(invites ? bright : dim);
    // A reference to the member pointer, so that the assignment below stores the new list in
    // invite_ or apply_ itself.
    PlayerAllianceListView*& chosen = invites ? invite_ : apply_;
    PlayerAllianceListView* other = invites ? apply_ : invite_;
    if (other) other->setVisible(false);
    if (!chosen) {
        // The list takes the height left under the bar: 800 - 70 - 8 = 722.
        auto made =
            PlayerAllianceListView::create({size_.width, size_.height - kTabHeight - 8},
                                           invites ? AllianceListCell::Kind::Invited : AllianceListCell::Kind::Applied);
        chosen = made.get();
        addChild(made, 1);
    }
    chosen->setVisible(true);
    if (invites)
        mgr<AllianceBaseMgr>().ReqPlayerInviteList();
    else
        mgr<AllianceBaseMgr>().ReqPlayerApplyList();
}

}  // namespace varo
