/*
 * Shows the alliances a player can join and keeps them in step with the power ranking. The list
 * view asks for a page, the RankingChanged event leads to refreshView, and the home kingdom's rows
 * are appended to alliance_list_ and copied into the data source, which fills recycled table
 * cells. Reaching the end of the table calls scrollBottom, which asks for the next page. The
 * search bar knows nothing of the list: its callbacks lead to searchListener, and the reply to
 * onSearchReply, which swaps the rows on show while alliance_list_ stays whole for cancel. A row's
 * buttons send their requests straight to AllianceBaseMgr.
 */
#include "app/views/alliance/AllianceJoinList.h"

#include <algorithm>
#include <cctype>

#include "app/Mgr.h"
#include "app/constant/whole/Rankings.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/ErrHandle.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/RankingMgr.h"
#include "app/util/I18n.h"
#include "app/views/alliance/AllianceScreenRules.h"
#include "app/views/alliance/AllianceViewController.h"
#include "app/views/alliance/AllianceWidgets.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Label.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"

namespace varo {

namespace {

// Turns the text ids of a record into numbers. std::stoll throws on text that does not start with
// a number and on one too big for its type, and both end as no value. Trailing text is ignored, so
// "12abc" gives 12.
std::optional<int64_t> joinNumberOf(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        return std::stoll(text);
    } catch (...) {
        return std::nullopt;
    }
}

// The cast to unsigned char matters: std::toupper is undefined for a negative char, which a byte
// of non-ASCII text can be.
std::string upper(std::string s) {
    for (auto& c : s) c = char(std::toupper((unsigned char)c));
    return s;
}
}  // namespace

// ---- the search bar ----

std::shared_ptr<AllianceSearchView> AllianceSearchView::create() { return plat::makeNode<AllianceSearchView>(); }

// Lays out the box and then two buttons on one spot, of which setBtnState shows one at a time. The
// raw pointers kept here are borrowed from the child nodes, which addChild hands to this row.
void AllianceSearchView::init() {
    setName("AllianceSearchView");
    setContentSize({640, AllianceListView::kSearchHeight});
    auto box = plat::ui::EditBox::create({412, 40}, "EditBoxBg.png");
    box->setName("panel_input");
    box->setFontSize(22);
    box->setMaxLength(16);
    box->setPlaceHolder(i18nText("alliance_please_input_name"));
    box->setPosition(240, AllianceListView::kSearchHeight / 2);
    box->registerEditHandler([this](plat::ui::EditBox::EditEvent e, plat::ui::EditBox& b) {
        using E = plat::ui::EditBox::EditEvent;
        // The filter runs before the listener below, so changed_ gets the text as corrected. With
        // digitsOnly_ on, typing "12a" puts "12" back and reports "12". The comparison avoids
        // writing the text again when nothing was removed.
        if (e == E::Changed && digitsOnly_) {
            const std::string digits = alliancescreens::digitsOnly(b.getText());
            if (digits != b.getText()) b.setText(digits);
        }
        if (e == E::Changed && changed_) changed_(b.getText());
        if (e == E::Return && return_) return_(b.getText());
    });
    box_ = box.get();
    addChild(box);
    // Makes one button of the pair; name, title and handler are what differs between them.
    auto button = [this](const std::string& name, const std::string& title, auto handler) {
        auto b = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, title);
        b->setName(name);
        // Beside the box, inside the row: the confirm picture's own 280
        // points lay over the box and past the screen's edge.
        constexpr float kSearchButtonWidth = 160, kSearchButtonMargin = 20;
        // The centre comes to 640 - 20 - 80 = 540, so the button spans 460 to 620. The box, 412
        // wide around 240, ends at 446, which leaves 14 points between them.
        alliancewidgets::fitRowButton(*b, {kSearchButtonWidth, 60});
        b->setPosition(640 - kSearchButtonMargin - kSearchButtonWidth / 2, AllianceListView::kSearchHeight / 2);
        functionCommon::registerButtonEvent(b.get(), plat::weakly(this, handler));
        addChild(b);
        return b.get();
    };
    // Clears the box and reports, but does not turn the button back itself. That is left to the
    // owner's cancel callback, which calls setBtnState("VIEW").
    cancel_btn_ = button("btn_cancel", i18nText("btn_title_cancel"), [](AllianceSearchView& self, UIButton&) {
        self.box_->setText("");
        if (self.cancel_) self.cancel_();
    });
    view_btn_ = button("btn_view", i18nText("btn_title_search"), [](AllianceSearchView& self, UIButton&) {
        if (self.view_) self.view_(self.box_->getText());
    });
    // Both buttons must exist by now, since setBtnState sets the visibility of the two. Search is
    // what a new bar shows.
    setBtnState("VIEW");
    // Comes after every child has been placed, because the mirroring works on the positions set
    // above.
    turnForReading();
    // The box waits for the join-first pop-up to close.
    box_->setEnabled(false);
    // The handler holds a plain this, so the subscription is handed to own(), which ties it to
    // this node.
    enable_ = gViewEvent().addEventListener<ViewEvents::EditboxEnableChange>([this] { box_->setEnabled(true); });
    own(std::move(enable_));
}

void AllianceSearchView::turnForReading() {
    // The box reads from the right in Arabic, its button at its left end.
    functionCommon::mirrorRowForArabic(*this);
}

// The text is compared in upper case, so "view" works as "VIEW". The two buttons share one place,
// so showing one has to hide the other.
void AllianceSearchView::setBtnState(const std::string& state) {
    const std::string s = upper(state);
    if (s != "CANCEL" && s != "VIEW") return;
    cancel_btn_->setVisible(s == "CANCEL");
    view_btn_->setVisible(s == "VIEW");
}

void AllianceSearchView::setPlaceHolder(const std::string& text) { box_->setPlaceHolder(text); }
void AllianceSearchView::setEnabled(bool on) { box_->setEnabled(on); }

// ---- a row ----

std::shared_ptr<AllianceListCell> AllianceListCell::create(const AllianceListRow& info, Kind kind) {
    return plat::makeNode<AllianceListCell>(info, kind);
}

// Builds the widgets once, with empty texts, and leaves the values to refreshData, so a new row
// and a reused one are filled by the same code. The kind is fixed here; resetData changes the
// record and not the buttons that belong to the kind.
void AllianceListCell::init(const AllianceListRow& info, Kind kind) {
    setName("AllianceListCell");
    kind_ = kind;
    setContentSize({kWidth, kHeight});
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth - 20, kHeight - 10});
    bg->setName("img_bk");
    bg->setPosition(kWidth / 2, kHeight / 2);
    // The z-order of -1 keeps the frame behind the texts and buttons, which are added at the
    // default order.
    addChild(bg, -1);
    auto badge = plat::Node::create();
    badge->setName("panel_icon");
    badge->setContentSize({120, 120});
    badge->setPosition(30, kHeight - 150);
    badge_ = badge.get();
    addChild(badge);
    // The anchor at the left middle makes a text grow to the right from x, so lines of different
    // length start on one edge.
    auto label = [this](const std::string& name, float x, float y, float size) {
        auto l = factory::newLabel("", size, plat::Color{255, 255, 255});
        l->setName(name);
        l->setAnchorPoint({0, 0.5f});
        l->setPosition(x, y);
        addChild(l);
        return l.get();
    };
    // Seven lines 30 points apart; the language under the others (at the
    // row's foot it lay on the gift level).
    name_ = label("lab_alliance_name", 170, kHeight - 35, 26);
    leader_ = label("lab_leader_name", 170, kHeight - 70, 22);
    members_ = label("lab_member_count", 170, kHeight - 100, 22);
    power_ = label("lab_power", 170, kHeight - 130, 22);
    kills_ = label("lab_kills", 170, kHeight - 160, 22);
    gift_ = label("lab_gift_level", 170, kHeight - 190, 22);
    language_ = label("lab_language_value", 170, kHeight - 220, 22);
    auto join = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                    i18nText("alliance_join"));
    join->setName("btn_join");
    // Sized and inside the row's frame, whose rim ends 10 points in: the
    // confirm picture's own size ran over it.
    constexpr float kJoinWidth = 180, kJoinHeight = 60, kJoinX = kWidth - 30 - kJoinWidth / 2;
    // With kWidth at 640 the centre is 640 - 30 - 90 = 520 and the button spans 430 to 610. The
    // frame is 620 wide around 320 and ends at 630, so 20 points stay free.
    alliancewidgets::fitRowButton(*join, {kJoinWidth, kJoinHeight});
    join->fitButtonLabelsToButton();
    join->setPosition(kJoinX, 60);
    functionCommon::bindButton(join.get(), this, &AllianceListCell::btnJoinCallback);
    join_ = join.get();
    addChild(join);
    // Both other kinds reuse the join button under a new title, and btnJoinCallback looks at kind_
    // to choose the request. A Join row gets its title in refreshData, since that depends on the
    // record.
    if (kind_ == Kind::Applied) {
        join_->setButtonLabelString(i18nText("btn_title_revoke"));
        state_ = label("lab_state", kWidth - 200, 115, 22);
        state_->setString(i18nText("applying") + "...");
    } else if (kind_ == Kind::Invited) {
        join_->setButtonLabelString(i18nText("btn_title_agree"));
        auto refuse = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                          i18nText("btn_title_refuse"));
        refuse->setName("btn_refuse");
        alliancewidgets::fitRowButton(*refuse, {kJoinWidth, kJoinHeight});
        refuse->fitButtonLabelsToButton();
        // Stands 80 points above the agree button at 60. Both are 60 high, so 20 points lie
        // between them.
        refuse->setPosition(kJoinX, 140);
        functionCommon::bindButton(refuse.get(), this, &AllianceListCell::btnSecondCallback);
        refuse_ = refuse.get();
        addChild(refuse);
    }
    info_ = info;
    // Needs the labels, badge_ and join_ made above, as it writes to them without a check.
    refreshData();
    // Runs once per cell. resetData must not repeat it, or a reused row would be turned over a
    // second time.
    turnForReading();
}

void AllianceListCell::turnForReading() {
    // The badge and the texts from the right in Arabic, the buttons at the
    // left; the background is centred and stays.
    functionCommon::mirrorRowForArabic(*this);
}

// Gives a recycled cell another alliance without building its widgets again. refreshData therefore
// has to set every value that differs between records.
void AllianceListCell::resetData(const AllianceListRow& info) {
    info_ = info;
    refreshData();
}

// Writes the whole of info_ into the widgets. It may run any number of times on one cell, so it
// replaces what the last record left and adds nothing on top.
void AllianceListCell::refreshData() {
    name_->setString(alliancescreens::taggedName(info_.allianceTag, info_.allianceName));
    // The value is the head count over the limit that the alliance's technology level allows: 12
    // members with a limit of 50 read "12/50".
    members_->setString(i18nText(
        "str_member_num", {{"value", std::to_string(info_.allianceHeadCount) + "/" +
                                         std::to_string(AllianceLogic::GetMemberLimit(info_.allianceTechnologyLv))}}));
    // The cast picks the whole-number form of std::to_string, so the power is shown without
    // decimals.
    power_->setString(i18nText("worldmap_power", {{"power", std::to_string((long long)info_.score)}}));
    kills_->setString(i18nText("killed_num", {{"num", std::to_string(info_.allianceKill)}}));
    gift_->setString(i18nText("gift_level") + ":" + std::to_string(info_.allianceGiftLv));
    leader_->setString(info_.presidentName);
    // A language that cannot be read as a number goes on as -1, so languageName is still asked and
    // the line is still written.
    language_->setString(
        i18nText("languageValue_str",
                 {{"value", alliancescreens::languageName(joinNumberOf(info_.allianceLanguage).value_or(-1))}}));
    // The old badge goes first, as a reused row would otherwise collect one badge on top of
    // another.
    badge_->removeAllChildren();
    // Frames only through the clamping lookup: the ids come from the server.
    auto image =
        AllianceLogic::getAllianceBadgeImage(joinNumberOf(info_.allHeraldryBottom), joinNumberOf(info_.allHeraldryTop));
    // Without a layer the badge place stays empty. The position 60, 60 is the middle of the 120 by
    // 120 node made in init.
    if (image.layer) {
        image.layer->setScale(0.65f);
        image.layer->setPosition(60, 60);
        badge_->addChild(image.layer);
    }
    if (kind_ != Kind::Join) {
        // The records of the own lists carry no join mode.
    } else if (info_.isAutoJoin) {
        // Title and enabled state are set again in both branches, because the cell may have shown
        // an alliance of the other join mode before.
        join_->setButtonLabelString(i18nText("alliance_join"));
        join_->setButtonEnabled(true);
    } else {
        // An alliance that wants an application is asked once: while its id is in the apply list
        // the button stays disabled.
        join_->setButtonLabelString(i18nText("apply"));
        join_->setButtonEnabled(!AllianceLogic::CheckAllianceIsInApplyList(info_.id));
    }
    setVisible(true);
}

// One button serves three kinds: it revokes an application, agrees to an invitation, or joins.
// Joining and applying both send ApplyAlliance, so the title set in refreshData is the one
// difference on this side.
void AllianceListCell::btnJoinCallback() {
    if (kind_ == Kind::Applied) {
        mgr<AllianceBaseMgr>().CancelApplyAlliance(info_.id);
        return;
    }
    if (kind_ == Kind::Invited) {
        mgr<AllianceBaseMgr>().AgreeInvite(info_.id);
        return;
    }
    // The waiting sign goes up on the button before the request leaves, so it is there by the time
    // a reply can come.
    WaitingView::startWaiting(join_);
    mgr<AllianceBaseMgr>().ApplyAlliance(info_.id);
}

// Bound to the refuse button, which init makes for the Invited kind; for another kind the call
// does nothing.
void AllianceListCell::btnSecondCallback() {
    if (kind_ == Kind::Invited) mgr<AllianceBaseMgr>().RejectInvite(info_.id);
}

// ---- the data source ----

AllianceDataSource::AllianceDataSource(std::shared_ptr<plat::ui::TableView> table, std::vector<AllianceListRow> rows,
                                       std::function<void()> bottom)
    : TableViewDataSourceBase(std::move(table)), rows_(std::move(rows)), bottom_(std::move(bottom)) {}

size_t AllianceDataSource::numberOfCellsInTableView(plat::ui::TableView&) { return rows_.size(); }

// The pair is the height first and the width second. The height has to agree with
// AllianceListCell::kHeight, by which the row lays out its children.
std::pair<float, float> AllianceDataSource::cellSizeForTable(plat::ui::TableView&, size_t) {
    return {alliancescreens::kJoinRowHeight, AllianceListCell::kWidth};
}

// Takes a recycled cell if the table has one and else a new one. The row inside is found by
// kContentTag, so a cell is given its AllianceListCell once and afterwards just new data.
plat::ui::TableViewCell::Ptr AllianceDataSource::tableCellAtIndex(plat::ui::TableView& table, size_t index) {
    auto cell = table.dequeueCell();
    if (!cell) cell = plat::ui::TableViewCell::create();
    if (index >= rows_.size()) return cell;
    // A new cell has no child under the tag, and dynamic_cast of a null pointer is null, so both a
    // missing and a foreign child lead to the branch that makes a row.
    if (auto* row = dynamic_cast<AllianceListCell*>(cell->getChildByTag(kContentTag))) {
        row->resetData(rows_[index]);
    } else {
        auto made = AllianceListCell::create(rows_[index]);
        made->setTag(kContentTag);
        cell->addChild(made);
    }
    return cell;
}

// Runs on scrolling and may find the list at its end several times in a row. Whether another page
// is wanted is decided in the callback, AllianceListView::scrollBottom.
void AllianceDataSource::didScroll() {
    // Filled from the top, an offset of 0 is the end of the list.
    if (offsetY() == 0 && bottom_) bottom_();
}

// Without preCount the table is just reloaded, as for a search result or the return to the full
// list. With it, preCount is the number of rows shown before and the scroll position is worked out
// anew after the reload.
void AllianceDataSource::refresh(std::vector<AllianceListRow> rows, std::optional<size_t> preCount) {
    // Taken before the move below, which leaves rows without a dependable size.
    const size_t newLen = rows.size();
    rows_ = std::move(rows);
    auto* table = tableView();
    // The rows kept in place are those shown before, wherever the list stood:
    // a next page that came while the list was at its top (a first page
    // about as long as the view asks for it at once) had pushed the first
    // row up under the search bar.
    const float before = table ? table->getContentOffset().y : 0;
    reloadTable();
    // The rows are already replaced here; what is skipped is the correction of the scroll
    // position.
    if (!preCount || !table) return;
    // keptOffset gets the old count, the new count and the old position, for example 30, 50 and
    // the offset read before the reload. If it gives nothing, the table stays where the reload put
    // it.
    if (auto offset = alliancescreens::keptOffset(*preCount, newLen, before)) {
        // Between the list's top and its end; a list shorter than the view
        // stands at its top.
        const float top = table->minContainerOffset().y;
        // std::clamp needs a lower bound no greater than the upper one. With top at -500 the range
        // is -500 to 0; for a short list with top at 120, std::max makes it 120 to 120.
        table->setContentOffset({0, std::clamp(*offset, top, std::max(top, 0.f))});
    }
}

// ---- the list ----

std::shared_ptr<AllianceListView> AllianceListView::create(plat::Size size) {
    return plat::makeNode<AllianceListView>(size);
}

// The table takes the height less the 80 points of the search bar, which stands above it: at a
// height of 900 the table is 820 high and the bar starts at 820. The first page is asked for last,
// when the listeners are in place.
void AllianceListView::init(plat::Size size) {
    setName("AllianceListView");
    setContentSize(size);
    table_ = plat::ui::TableView::create({size.width, size.height - kSearchHeight});
    table_->setVerticalFillOrder(plat::ui::TableView::FillOrder::TopDown);
    addChild(table_);
    auto bar = AllianceSearchView::create();
    bar->setPosition(0, size.height - kSearchHeight);
    // Cancel brings back the full list from alliance_list_, which a search leaves untouched, so no
    // new request is needed. source_ is null until the first page with a row has come.
    bar->setCancelCallback(plat::weakly(this, [](AllianceListView& self) {
        self.search_->setBtnState("VIEW");
        if (self.source_) self.source_->refresh(self.alliance_list_);
    }));
    bar->setViewCallback(
        plat::weakly(this, [](AllianceListView& self, const std::string& text) { self.searchListener(text); }));
    bar->addReturnListener(
        plat::weakly(this, [](AllianceListView& self, const std::string& text) { self.searchListener(text); }));
    search_ = bar.get();
    addChild(bar, 1);
    // The listeners hold a plain this, so onCleanup has to clear listeners_ when the view goes.
    listeners_ += mgr<AllianceBaseMgr>().addEventListener(
        [this](const AllianceBaseMgr::AllianceByName& e) { onSearchReply(e.isOK, e.aid); });
    // Rankings of other types report through the same event, so the type is checked before the
    // reply is read.
    listeners_ += mgr<RankingMgr>().addModuleEventListener([this](const RankingMgr::RankingChanged& e) {
        if (e.rankingType == WholeDefine::RankingListType::RL_PowerRank) refreshView();
    });
    // onSearchReply drops replies while this is false, and a view starts out as shown until its
    // tab says otherwise.
    shown_ = true;
    reqAllianceList(0);
}

void AllianceListView::onShown(bool shown) { shown_ = shown; }

// Pages count from 0. The reply does not come back here but through the RankingChanged listener
// set in init.
void AllianceListView::reqAllianceList(int64_t page) {
    const auto rows = alliancescreens::pageRows(page);
    mgr<RankingMgr>().ReqRankingList(WholeDefine::RankingListType::RL_PowerRank, {rows.start, rows.stop});
}

// Adds the arrived page to the list. Each run appends the rows of the reply the manager holds, so
// one call belongs to one arrived page.
void AllianceListView::refreshView() {
    // Must be taken before rows are appended, since it tells both whether the page brought
    // something and how many rows were on show.
    pre_alliance_count_ = alliance_list_.size();
    const auto* reply = mgr<RankingMgr>().GetRankList(WholeDefine::RankingListType::RL_PowerRank);
    if (!reply) return;
    const int64_t home = mgr<PlayerMgr>().GetOldKingdom();
    // Say 30 rows of the first page are from home: the count goes from 0 to 30. If the next page
    // brings 20, the data source gets 50 rows with a preCount of 30.
    for (const auto& row : reply->rankingList)
        if (row.orignSvrID == home) alliance_list_.push_back(row);
    added_ = alliance_list_.size() != pre_alliance_count_;
    // A page without a row of the home kingdom ends the paging for good.
    if (!added_) ended_ = true;
    if (!added_) return;
    // The data source is made with the first rows rather than in init, so other methods check
    // source_ before they use it. It keeps its own copy of the rows and has to be refreshed after
    // a change here.
    if (!source_)
        source_ = TableViewDataSourceBase::make<AllianceDataSource>(
            table_, alliance_list_, plat::weakly(this, [](AllianceListView& self) { self.scrollBottom(); }));
    else
        source_->refresh(alliance_list_, pre_alliance_count_);
}

// added_ is false until a page has brought rows, so scrolling before the first reply asks for
// nothing. After ended_ is set no further page is requested.
void AllianceListView::scrollBottom() {
    if (ended_ || !added_) return;
    ++page_;
    reqAllianceList(page_);
}

// Serves both the search button and the return key. White space is tested first, so a text of
// blanks brings the tip, while an empty one is passed over silently.
void AllianceListView::searchListener(const std::string& text) {
    if (alliancescreens::hasWhiteSpace(text)) {
        ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_error_alliance_name"));
        return;
    }
    if (text.empty()) return;
    mgr<AllianceBaseMgr>().ReqAllianceInfoByAName(text);
}

// The manager's event reaches this view even when its tab is hidden; the check on shown_ keeps a
// tip from popping up over another tab.
void AllianceListView::onSearchReply(bool isOK, int64_t aid) {
    if (!shown_) return;
    if (!isOK) {
        ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_error_not_find_alliance"));
        return;
    }
    search_->setBtnState("CANCEL");
    if (const auto* row = getAllianceByID(aid); row && source_) source_->refresh({*row});
}

// Looks among the pages loaded so far. The pointer leads into alliance_list_ and is void after
// refreshView appends to it, so use it at once and do not keep it.
const AllianceListRow* AllianceListView::getAllianceByID(int64_t aid) const {
    for (const auto& row : alliance_list_)
        if (row.id == aid) return &row;
    return nullptr;
}

// The subscriptions end first, so that no event can reach refreshView while the rows are being
// cleared.
void AllianceListView::onCleanup() {
    listeners_.clear();
    alliance_list_.clear();
    plat::Node::onCleanup();
}

}  // namespace varo
