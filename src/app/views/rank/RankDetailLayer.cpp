/*
 * Shows one ranking list, or two behind tabs, under a header with the player's own rank. Data
 * comes by way of `RankingMgr`: the screen sends a request, the manager announces a changed list,
 * and `updateRankList` shows it if its type is still the wanted one, `rType_`. `RankDataSource`
 * holds a copy of the rows and turns them into cells as the table asks for them. The listener must
 * be in place before a request goes out, and `onCleanup` cancels it.
 */
#include "app/views/rank/RankDetailLayer.h"

#include "app/ModuleMgr.h"
#include "app/constant/whole/Rankings.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/tabs/TabBarTwoBtnLayer.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/RankingMgr.h"
#include "app/util/I18n.h"
#include "app/views/rank/RankDetailCell.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"

namespace varo {

namespace {

// A kingdom that the server list does not know gives an empty name.
std::string kingdomNameOf(int64_t kingdom) {
    auto& registry = gModuleMgr();
    auto server = registry.mgr<ServerMgr>().GetServerInfoByID(kingdom);
    return server ? server->Name : std::string();
}

RankingMgr& ranking() { return mgr<RankingMgr>(); }

}  // namespace

// ---- the table source ----

size_t RankDataSource::numberOfCellsInTableView(plat::ui::TableView&) { return rows_.size(); }

// The pair holds the height first, then the width.
std::pair<float, float> RankDataSource::cellSizeForTable(plat::ui::TableView&, size_t) {
    return {rank::kRowHeight, 640};
}

// Adds what a row lacks by itself: the type of its list and its kingdom's name. The index must be
// below the number of rows, as it is not checked here.
rank::RowParam RankDataSource::paramOf(size_t index) const {
    const RankCmd::Row& row = rows_[index];
    return rank::rowParamOf(row, type_, kingdomNameOf(row.kingdom));
}

plat::ui::TableViewCell::Ptr RankDataSource::tableCellAtIndex(plat::ui::TableView& table, size_t index) {
    auto cell = table.dequeueCell();
    if (!cell) cell = plat::ui::TableViewCell::create();
    if (index >= rows_.size()) return cell;
    // A reused table cell still holds its former row, found by its tag; it is refilled instead of
    // built anew.
    if (auto* row = dynamic_cast<RankDetailCell*>(cell->getChildByTag(kContentTag))) {
        row->resetData(paramOf(index));
    } else {
        auto made = RankDetailCell::create(paramOf(index));
        made->setTag(kContentTag);
        // The row is 620 wide in a cell of 640, so 10 stays free on either side.
        made->setPosition(10, 0);
        cell->addChild(made);
    }
    return cell;
}

void RankDataSource::refresh(std::vector<RankCmd::Row> rows, int64_t rankingType) {
    // Rows and type change together before the reload, because the cells made during it read both
    // through `paramOf`.
    rows_ = std::move(rows);
    type_ = rankingType;
    reloadTable();
}

// Null when there is no table yet, or when the table has no cell for that row.
RankDetailCell* RankDataSource::cellOf(size_t index) const {
    auto* table = tableView();
    auto* cell = table ? table->cellAtIndex(index) : nullptr;
    return cell ? dynamic_cast<RankDetailCell*>(cell->getChildByTag(kContentTag)) : nullptr;
}

// ---- the screen ----

std::shared_ptr<RankDetailLayer> RankDetailLayer::create(Param param) {
    return plat::makeNode<RankDetailLayer>(std::move(param));
}

void RankDetailLayer::init(Param param) {
    param_ = std::move(param);
    setName("RankDetailLayer");
    setContentSize(plat::Director::shared().getWinSize());
    // The same flag decides on the unloading in `onCleanup`, so the two calls stay paired.
    if (param_.addTextureTip) rank::loadSheet();
    translateWidget();
    const plat::Size screen = getContentSize();
    // `top` is the lower edge of what has been placed so far. The optional tab bar and the header
    // each move it down, and the table fills the rest from 0 up to it.
    float top = screen.height - kTopHeight;
    if (param_.tabBarTwoBtn) {
        auto bar = TabBarTwoBtnLayer::create();
        bar->setAnchorPoint({0.5f, 1});
        bar->setPosition(screen.width / 2, top);
        tabBar_ = bar.get();
        addChild(bar, 2);
        top -= bar->getContentSize().height;
    }
    auto header = factory::newLabel("", 24, plat::Color{255, 214, 102});
    header->setPosition(screen.width / 2, top - kHeaderHeight / 2);
    header_ = header.get();
    addChild(header, 1);
    top -= kHeaderHeight;
    table_ = plat::ui::TableView::create({640, top});
    table_->setVerticalFillOrder(plat::ui::TableView::FillOrder::TopDown);
    table_->setPosition(0, 0);
    addChild(table_, 1);
    // Listening starts before either path below can send a request, so that an early answer is not
    // missed.
    listen();
    if (tabBar_) {
        TabBarBase::Titles titles;
        titles.title[0] = param_.tabBarTwoBtn->first.title;
        titles.title[1] = param_.tabBarTwoBtn->second.title;
        titles.listener = plat::weakly(
            this, [](RankDetailLayer& self, plat::ui::Widget& button) { self.tabBtnClick(button.getTag()); });
        tabBar_->setTitle(titles);
        // The click reaches `tabBtnClick`, which sets the type and sends the first requests
        // itself; hence the return without another one.
        tabBar_->clickLeftBtn();
        return;
    }
    rType_ = param_.rType;
    // The M-VIP event asks for its list itself before it opens the screen.
    if (rType_ != WholeDefine::RankingListType::RL_MvipExpRank_PID_Cross) request(rType_);
}

void RankDetailLayer::translateWidget() { setTitle(param_.title); }

// Points an existing screen at another list. Only type and title are taken over; the tabs and the
// sheet flag stay as they were made. It listens again because `onCleanup` cancels the listener.
// The former rows and header stay until the new list arrives.
void RankDetailLayer::initData(const Param& param) {
    param_.rType = param.rType;
    param_.title = param.title;
    rType_ = param.rType;
    translateWidget();
    listen();
    request(rType_);
}

void RankDetailLayer::listen() {
    // The callback holds a bare `this`, so it must be cancelled before the screen is gone.
    listener_ = ranking().addModuleEventListener(
        [this](const RankingMgr::RankingChanged& e) { updateRankList(e.rankingType); });
}

void RankDetailLayer::request(int64_t type) { ranking().ReqRankingList(type); }

void RankDetailLayer::updateRankList(int64_t rankingType) {
    // Answers for other types are passed over here. With two tabs both lists are requested, but
    // only the chosen tab's is shown; the other is read from the manager when its tab is clicked.
    if (rankingType != rType_) return;
    if (const auto* list = ranking().GetRankList(rType_)) show(*list);
}

// A rank of 0 means the player is not in the list and shows the `rank_null` text instead of a
// number.
void RankDetailLayer::show(const RankCmd::RankingList& list) {
    const std::string mine =
        list.myRanking == 0 ? i18nText("rank_null") : std::to_string(static_cast<long long>(list.myRanking));
    header_->setString(i18nText("rank_mine") + ":" + mine);
    // The source is made with the first list that arrives; until then the table has none. Later
    // lists refill the same source.
    if (!source_)
        source_ = TableViewDataSourceBase::make<RankDataSource>(table_, list.rankingList, rType_);
    else
        source_->refresh(list.rankingList, rType_);
}

void RankDetailLayer::tabBtnClick(int tab) {
    if (!param_.tabBarTwoBtn || (tab != 1 && tab != 2)) return;
    const Tab& chosen = tab == 1 ? param_.tabBarTwoBtn->first : param_.tabBarTwoBtn->second;
    // Set before the requests, since `updateRankList` compares each answer with it.
    rType_ = chosen.rType;
    // The first click, which `init` makes itself, asks for both lists. Later clicks send nothing
    // and use what the manager holds.
    if (!tabsAsked_) {
        tabsAsked_ = true;
        request(param_.tabBarTwoBtn->first.rType);
        request(param_.tabBarTwoBtn->second.rType);
        return;
    }
    // A list already held shows at once; otherwise the former rows stay
    // until it comes.
    if (const auto* list = ranking().GetRankList(rType_)) show(*list);
}

void RankDetailLayer::onCleanup() {
    // Cancelled first, so that no list is shown on a screen being taken down.
    listener_.cancel();
    if (param_.addTextureTip) rank::unloadSheet();
    SimpleControllerBase::onCleanup();
}

namespace {

RankDetailLayer::Param paramOf(const plat::Record& args) {
    RankDetailLayer::Param p;
    p.rType = plat::field<int64_t>(args, "rType", WholeDefine::RankingListType::RL_PowerRank_PID);
    p.title = plat::textField(args, "title", i18nText("rank_power"));
    p.addTextureTip = plat::field<bool>(args, "addTextureTip", false);
    // Tabs are made only from an array of exactly two entries; with anything else the screen shows
    // the single list of `rType`.
    if (args.is_object() && args.contains("tabBarTwoBtn") && args["tabBarTwoBtn"].is_array() &&
        args["tabBarTwoBtn"].size() == 2) {
        const auto& t = args["tabBarTwoBtn"];
        p.tabBarTwoBtn =
            std::pair{RankDetailLayer::Tab{plat::textField(t[0], "title"), plat::field<int64_t>(t[0], "rType", 0)},
                      RankDetailLayer::Tab{plat::textField(t[1], "title"), plat::field<int64_t>(t[1], "rType", 0)}};
    }
    return p;
}

// args: {rType, title, addTextureTip, tabBarTwoBtn: [{title, rType}, {title, rType}]}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "RankDetailLayer", ScreenKind::Screen,
    [](const plat::Record& args) { return RankDetailLayer::create(paramOf(args)); }, ScreenOptions().demoFrom([] {
        return plat::Record{{"rType", 10}, {"title", i18nText("rank_power")}};
    })};

}  // namespace

}  // namespace varo
