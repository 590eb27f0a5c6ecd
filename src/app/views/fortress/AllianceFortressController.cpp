/*
 * Builds the page that sums up the fortresses in WorldMapMgr's alliance list, with the rows, cells
 * and level-table window it leads to. loadView sends its requests, subscribes to four fortress
 * events, then stacks head, info bar and list downwards, each starting where the last one ended.
 * Two of the events update the numbers in place; a gained or lost fortress discards the rows and
 * builds new ones. When the held row opens or closes it calls back to the page, which fits the
 * list to the new heights. Cells draw from a copied record, so a change shows only after initData
 * and then initWidgetData have run again.
 */
#include "app/views/fortress/AllianceFortressController.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/constant/whole/Rankings.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/RankingMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/views/fortress/FortressController.h"
#include "app/views/fortress/FortressParts.h"
#include "app/views/fortress/FortressValues.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace fv = fortressvalues;

namespace {
// A closed row's arrow points the way the row reads on.
float closedArrow() { return look::arrowTurnForReading(); }
// "mun" is the name of the placeholder inside the translated text, so its spelling has to match
// the language tables and not the dictionary.
std::string fortressAmount(double n) {
    return i18nText("fortress_lab_num", {{"mun", functionCommon::plainNumberText(n)}});
}

// The text is taken with require and used without a null check, so name must belong to a widget of
// the loaded layout; setGoodsIcon below is the tolerant variant.
void putText(const WidgetStore& w, const char* name, const std::string& s) {
    w.require<plat::ui::Text>(name).setString(s);
}
// A layout without the image is skipped. Goods without an icon hide the image, so a picture loaded
// by an earlier call doesn't linger, and a later call with an icon shows it again.
void setGoodsIcon(const WidgetStore& w, const char* name, int64_t goods) {
    auto* image = w.get<plat::ui::ImageView>(name);
    if (!image) return;
    const auto file = DescriptionLT::GetIcon(goods);
    image->setVisible(file.has_value());
    if (file) image->loadTexture(*file);
}
}  // namespace

// ---- one held fortress ----

std::shared_ptr<AllianceFortressLookCell> AllianceFortressLookCell::create(int64_t fortressID) {
    return plat::makeNode<AllianceFortressLookCell>(fortressID);
}

// Layout and handlers come first and the data last, because initWidgetData writes to widgets by
// name and needs them in widgets_ already.
void AllianceFortressLookCell::init(int64_t fortressID) {
    setName("AllianceFortressLookCell");
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
        // Drawn left to right: the Arabic cell reads the picture and name
        // from the right, the upgrade button at the left.
        fortressparts::mirrorRowForArabic(*loaded->root);
    }
    // The handler is bound weakly, so the button, which sits inside the cell, does not keep its
    // own cell alive.
    if (auto* b = widgets_.get<UIButton>("btn_upgrade")) {
        b->setButtonLabelString(i18nText("building_btn_upgrade"));
        b->onButtonClicked(plat::weakly(this, [](AllianceFortressLookCell& self, ButtonEvent&) { self.btnUpgrade(); }));
    }
    // The coordinates double as a link: a tap on them goes to tapPosition and from there to the
    // map.
    if (auto* where = widgets_.get<plat::ui::Widget>("lab_position")) {
        where->setTouchEnabled(true);
        functionCommon::registerWidgetTouchEventListener(
            where, plat::weakly(this, [](AllianceFortressLookCell& self, plat::ui::Widget&) { self.tapPosition(); }));
    }
    initData(fortressID);
    initWidgetData();
}

void AllianceFortressLookCell::initData(int64_t fortressID) {
    // The record is copied, not referenced, so later changes in the manager stay invisible until
    // the next call. If the manager has no record for the id, the earlier copy stays.
    if (const FortressRecord* r = mgr<WorldMapMgr>().GetAllianceFortressData(fortressID)) record_ = *r;
    // Set even when no record was found: fortressID() answers from this field, and
    // refreshLookCellBtn uses that answer to find the cell's fortress again.
    record_.fortressID = fortressID;
}

// Draws from record_ and the level tables and reads no record itself, so it has to follow initData
// to show anything new.
void AllianceFortressLookCell::initWidgetData() {
    const int64_t lv = record_.lv;
    // A record without a point shows the coordinates of a default MapPoint; tapPosition handles
    // the same case differently.
    const MapPoint p = record_.point.value_or(MapPoint{});
    putText(widgets_, "lab_name", i18nText("fortress"));
    putText(widgets_, "lab_level", i18nText("prison_lv", {{"lv", lv}}));
    putText(widgets_, "lab_position", i18nText("postion_fromat", {{"x", p.x}, {"y", p.y}}));
    putText(widgets_, "lab_member",
            i18nText("fortress_member_num",
                     {{"member", functionCommon::plainNumberText(fv::stationedPopulation(record_.fortressArmyData))},
                      {"mun", functionCommon::plainNumberText(WorldMapLT::GetFortressMaxHelpCount(lv))}}));
    putText(widgets_, "lab_integral", i18nText("alliance_fortress_integral"));
    // What the table asks at this level less what has been gathered, never below zero. With 500
    // asked and 380 gathered the label shows 120; with 620 gathered the difference of -120 becomes
    // 0.
    const double need = std::max(0.0, WorldMapLT::GetFortressNeedExp(lv) - static_cast<double>(record_.curExp));
    putText(widgets_, "lab_need", fortressAmount(need));
    putText(widgets_, "lab_produce", i18nText("alliance_fortress_produce"));
    // Goods ids and amounts come from one lookup for the level, so each icon and the number beside
    // it belong to the same values.
    const fv::Daily d = fv::daily(lv);
    setGoodsIcon(widgets_, "img_yield", d.yieldID);
    putText(widgets_, "lab_yield", fortressAmount(d.yield));
    setGoodsIcon(widgets_, "img_welfare", d.welfareID);
    putText(widgets_, "lab_welfare", fortressAmount(d.welfare));
}

// The window receives the cell's copy of level and experience, which is as recent as the last
// initData.
void AllianceFortressLookCell::btnUpgrade() {
    ScreenRegistry::global().open(VARO_SCREEN("FortressUpgradeWindow"),
                                  {{"fortressID", record_.fortressID}, {"lv", record_.lv}, {"curExp", record_.curExp}});
}

void AllianceFortressLookCell::tapPosition() {
    // An absent point is passed on as -1 in all three fields, not as the default MapPoint that the
    // position label falls back to.
    fortressparts::lookAtOnMap(record_.point.value_or(MapPoint{-1, -1, -1}));
}

// ---- one row of the page ----

std::shared_ptr<AllianceFortressLook> AllianceFortressLook::create(int idx, std::function<void()> callBack) {
    return plat::makeNode<AllianceFortressLook>(idx, std::move(callBack));
}

// Makes the head only. idx decides the layout, the widget names and later what a tap does; the
// cells of the held row wait for its first opening.
void AllianceFortressLook::init(int idx, std::function<void()> callBack) {
    idx_ = idx;
    callBack_ = std::move(callBack);
    setName("AllianceFortressLook_" + std::to_string(idx));
    // Drawn left to right: the Arabic head reads the icon and name from the
    // right, its arrow at the left pointing left.
    head_ = fortressparts::addRowHead(*this, idx == Held ? kHeldLayout : kLinkLayout, widgets_);
    // Without a head there is nothing to label or tap, so the row stays empty with a height of 0.
    if (!head_) return;
    headHeight_ = head_->getContentSize().height;
    const char* bgName = "img_bk";
    // The two layouts name the arrow button differently. Rotation and tap handler below go through
    // this variable, so one piece of code serves both.
    const char* arrow = idx == Held ? "btn_arrow" : "btn_to";
    widgets_.require<UIButton>(arrow).setRotation(closedArrow());
    if (idx == Held) {
        putText(widgets_, "lab_name", i18nText("alliance_fortress_look"));
    } else {
        widgets_.require<plat::ui::ImageView>("img_obj").loadTexture(idx == Shop ? "icon_fortress_shop.png"
                                                                                 : "icon_fortress_ranking.png");
        putText(widgets_, "lab_obj_name", i18nText(idx == Shop ? "alliance_fortress_shop" : "alliance_fortress_rank"));
    }
    widgets_.require<UIButton>(arrow).onButtonClicked(
        plat::weakly(this, [](AllianceFortressLook& self, ButtonEvent&) { self.tap(); }));
    // Where the layout offers a usable background, the whole head reacts like its arrow: both
    // handlers end in tap(). Elsewhere the arrow alone takes the tap.
    if (auto* bg = widgets_.optional<plat::Node>(bgName, "the link layout's background is a sprite")) {
        bg->setTouchEnabled(true);
        functionCommon::registerWidgetTouchEventListener(
            bg, plat::weakly(this, [](AllianceFortressLook& self, plat::ui::Widget&) { self.tap(); }));
    }
}

// The shop and ranking rows open another screen and return, so everything from the fortress list
// on concerns the held row alone.
void AllianceFortressLook::tap() {
    auto& screens = ScreenRegistry::global();
    if (idx_ == Shop) {
        screens.open(VARO_SCREEN("AllianceFortressShop"), {});
        return;
    }
    if (idx_ == Ranking) {
        // The outer rType repeats that of the first tab. Keep the two alike when tabs are
        // reordered, or the screen is asked for one ranking while its first tab names another.
        screens.open(
            VARO_SCREEN("RankDetailLayer"),
            {{"title", i18nText("alliance_fortress_rank")},
             {"rType", WholeDefine::RankingListType::RL_Fortress_Help_Army},
             {"tabBarTwoBtn", plat::Record::array({{{"title", i18nText("alliance_fortress_rank_intervene")},
                                                    {"rType", WholeDefine::RankingListType::RL_Fortress_Help_Army}},
                                                   {{"title", i18nText("alliance_fortress_rank_donate")},
                                                    {"rType", WholeDefine::RankingListType::RL_Fortress_Donate}}})}});
        return;
    }
    const auto& list = mgr<WorldMapMgr>().GetAllianceFortressList();
    // With no fortress held the tap ends in a message, before expanded_ changes and without
    // calling callBack_, so the page has nothing to lay out again.
    if (list.empty()) {
        WindowWithALabel::LabelParam p;
        p.title = i18nText("tip_default_title");
        p.content = i18nText("alliance_fortress_no");
        auto message = WindowWithALabel::create(p);
        message->setName("tip_alliance_fortress_no");
        functionCommon::addWidgetToCurWindow(message, functionCommon::PopupZ::kWindow);
        return;
    }
    // Cells are made at the first opening and kept while the row is closed. made_ is never reset,
    // so this row never gains or drops a cell afterwards; a change in the set of fortresses needs
    // a new row, which the page's buildRows provides.
    if (!expanded_ && !made_) {
        made_ = true;
        for (const auto& entry : list) {
            auto cell = AllianceFortressLookCell::create(entry.first);
            cells_.push_back(cell);
            addChild(cell);
        }
    }
    // The order counts: layOut passes on the new expanded_, and callBack_ comes after it so that
    // the page fits its list to a row that is already stacked.
    expanded_ = !expanded_;
    layOut();
    // 90 degrees marks the open row. Closing returns to closedArrow(), whose angle depends on the
    // reading direction, so it can't be written here as a plain 0.
    widgets_.require<UIButton>("btn_arrow").setRotation(expanded_ ? 90 : closedArrow());
    if (callBack_) callBack_();
    // Kept cells may hold records copied at an earlier opening, so they are read again each time
    // the row opens.
    if (expanded_) refreshLookCellBtn();
}

// One call serves opening and closing, since expanded_ goes along with the head's height, the
// cells and their spacing.
void AllianceFortressLook::layOut() {
    fortressparts::stackUnderHead(*this, head_, headHeight_, cells_, kCellStep, expanded_);
}

// Updates the cells that exist and neither adds nor removes any. A cell whose fortress has left
// the list is skipped and keeps its last values. Before the first opening cells_ is empty and
// nothing happens.
void AllianceFortressLook::refreshLookCellBtn() {
    const auto& list = mgr<WorldMapMgr>().GetAllianceFortressList();
    for (const auto& cell : cells_)
        if (list.count(cell->fortressID())) {
            cell->initData(cell->fortressID());
            cell->initWidgetData();
        }
}

// ---- the level table ----

std::shared_ptr<AllianceFortressDetailedView> AllianceFortressDetailedView::create() {
    // The name and the window itself are set up ahead of init, because init loads its panel and
    // title into that window.
    return plat::makeNode<AllianceFortressDetailedView>(plat::beforeInit([](AllianceFortressDetailedView& w) {
        w.setName(kName);
        w.initWindow();
    }));
}

void AllianceFortressDetailedView::init() {
    if (!loadPanel(kLayout)) return;
    setTitle(i18nText("alliance_fortress_detailed"));
    setText("lab_detailed", i18nText("alliance_fortress_lab_detailed"));
    setText("lab_property", i18nText("alliance_fortress_lab_property"));
    setText("lab_integral", i18nText("alliance_fortress_lab_integral"));
    setText("lab_contribution", i18nText("alliance_fortress_lab_contribution"));
    setText("lab_plus", i18nText("alliance_fortress_lab_plus"));
    // The table reads from the right in Arabic: the heads and every row's
    // columns turn alike, so each column stays under its head.
    fortressparts::mirrorForArabic(widgets_, {}, {"lab_property", "lab_integral", "lab_contribution", "lab_plus"});
    auto* list = widgets_.get<plat::ui::Widget>("list_levels");
    if (!list) return;
    // Rows are looked up by level number. A table with levels 1, 2, 3 and 5 therefore ends the
    // loop at 4 and gives three rows.
    const auto& table = WorldMapLT::GetFortress();
    // The layout's list is first fetched as a plain widget and may or may not be a ListView; the
    // loop adds its rows by whichever way fits.
    auto* view = dynamic_cast<plat::ui::ListView*>(list);
    // Level 1 up to the last level of an unbroken run of rows.
    for (int64_t lv = 1; table.count(lv); ++lv) {
        // Each row needs a store of its own: all rows load the same layout, so their widget names
        // repeat.
        WidgetStore row{kName};
        auto loaded = factory::loadLayer(kRowLayout, &row);
        if (!loaded) return;
        ++rows_;
        fortressparts::mirrorRowForArabic(*loaded->root);
        const fv::Daily d = fv::daily(lv);
        putText(row, "lab_level", fortressAmount(static_cast<double>(lv)));
        putText(row, "lab_yield", fortressAmount(d.yield));
        putText(row, "lab_welfare", fortressAmount(d.welfare));
        putText(row, "lab_count", fortressAmount(WorldMapLT::GetFortressCountLimit(lv)));
        // rows_ has already been raised for this row, so the first one counts as 1 and has no
        // band, while rows 2, 4 and 6 show theirs.
        row.require("img_bg").setVisible(rows_ % 2 == 0);
        if (view)
            view->pushBackCustomItem(loaded->root);
        else
            list->addChild(loaded->root);
    }
    // The layout is run once after all rows are in, not once for each row.
    if (view) view->doLayout();
}

// ---- the page ----

std::shared_ptr<AllianceFortressController> AllianceFortressController::create() {
    return plat::makeNode<AllianceFortressController>();
}

void AllianceFortressController::translateWidget() { setTitle(i18nText("fortress")); }

// Starts both sums at zero because it runs again on every fortress event and would otherwise add
// to the old totals. Two fortresses yielding 100 and 250 a day give 350. It also sends a garrison
// request for each fortress, so a call is more than a local sum.
void AllianceFortressController::readList() {
    yield_ = 0;
    welfare_ = 0;
    for (const auto& [id, record] : mgr<WorldMapMgr>().GetAllianceFortressList()) {
        mgr<WorldMapMgr>().ReqFortressArmyInfo(id);
        const fv::Daily d = fv::daily(record.lv);
        yield_ += d.yield;
        welfare_ += d.welfare;
    }
}

void AllianceFortressController::loadView() {
    // list_ is set further down, so a second call leaves here and neither subscribes nor builds
    // twice.
    if (list_) return;
    // These three requests concern the shop and the rankings behind the two link rows; nothing on
    // this page reads their answers.
    mgr<AllianceExtMgr>().ReqFortressShopList();
    mgr<RankingMgr>().ReqRankingList(WholeDefine::RankingListType::RL_Fortress_Help_Army);
    mgr<RankingMgr>().ReqRankingList(WholeDefine::RankingListType::RL_Fortress_Donate);
    // For events that leave the set of fortresses as it is. The cells are updated where they
    // stand, so an open row stays open. readList goes before drawInfoBar, which shows the sums it
    // has made.
    auto refresh = [this] {
        if (auto* held = heldRow()) held->refreshLookCellBtn();
        readList();
        drawInfoBar();
    };
    // For a changed set of fortresses. The new held row starts closed and makes its cells from the
    // current list when it is next opened.
    auto rebuild = [this] {
        readList();
        drawInfoBar();
        buildRows();
    };
    // The handlers capture a plain this, so the subscriptions must not outlast the page; they are
    // gathered in events_ for onCleanup to drop together.
    events_ += mgr<WorldMapMgr>().addEventListener([refresh](const WorldMapMgr::LegionFortress&) { refresh(); });
    events_ += mgr<WorldMapMgr>().addEventListener([refresh](const WorldMapMgr::GradeFortressUp&) { refresh(); });
    events_ += mgr<WorldMapMgr>().addEventListener([rebuild](const WorldMapMgr::IncreaseFortress&) { rebuild(); });
    events_ += mgr<WorldMapMgr>().addEventListener([rebuild](const WorldMapMgr::LoseFortress&) { rebuild(); });
    readList();

    const plat::Size win = plat::Director::shared().getWinSize();
    plat::Node* head = nullptr;
    // top is the running upper edge: each block placed returns the height at which the next
    // begins, and what remains down to 0 goes to the list.
    float top = addHeadUnderTitleBar(FortressController::kHead, &head);
    // Drawn left to right: the Arabic head and bar read from the right.
    if (head) fortressparts::mirrorRowForArabic(*head);
    // The head layout is shared with the screen of a single fortress. Its level and upgrade button
    // have no meaning for several fortresses at once.
    for (const char* hidden : {"img_level_bg", "lab_cur_level", "btn_upgrade"})
        widgets_.require(hidden).setVisible(false);
    widgets_.require<plat::ui::ImageView>("img_fortress").loadTexture("fortress.png");
    widgets_.require<UIButton>("btn_info")
        .onButtonClicked(plat::weakly(this, [](AllianceFortressController&, ButtonEvent&) {
            ScreenRegistry::global().open(std::string(AllianceFortressDetailedView::kName), {});
        }));
    top = fortressparts::addInfoBar(*this, widgets_, top);
    for (const char* hidden : {"img_icon_1", "img_icon_2", "img_contribution", "lab_contribution"})
        widgets_.require(hidden).setVisible(false);
    widgets_.require<plat::ui::ImageView>("img_icon_3").loadTexture("icon_fortress_contribution.png");
    drawInfoBar();

    factory::ListParams p;
    p.viewRect = plat::Rect(0, 0, win.width, top);
    list_ = factory::newListView(p);
    list_->setName("list_rows");
    addChild(list_, 1);
    buildRows();
}

// Shows the sums left by the last readList and computes nothing itself, so callers run readList
// first.
void AllianceFortressController::drawInfoBar() {
    putText(widgets_, "lab_info_1", i18nText("alliance_fortress_yield"));
    putText(widgets_, "lab_info_2",
            i18nText("fortress_lab_4") + " " +
                i18nText("fortress_contribution", {{"mun", functionCommon::plainNumberText(yield_)}}));
    putText(widgets_, "lab_info_3",
            i18nText("fortress_lab_5") + " " +
                i18nText("fortress_contribution", {{"mun", functionCommon::plainNumberText(welfare_)}}));
}

void AllianceFortressController::buildRows() {
    // The events are subscribed before list_ is made, so a rebuild could come too early. Nothing
    // is lost by leaving, as loadView builds the rows once the list stands.
    if (!list_) return;
    // The list and rows_ hold the same rows and are emptied together; otherwise heldRow() would
    // return a row that is no longer on the page.
    list_->removeAllItems();
    rows_.clear();
    // Every row receives this callback, though only the held row calls it. It is weak, so the rows
    // don't keep the page that owns them alive.
    auto relayout = plat::weakly(
        this, [](AllianceFortressController& self) { fortressparts::fitListItems(*self.list_, self.rows_); });
    // Held has to stay first, because heldRow() takes the front of rows_.
    for (int idx : {AllianceFortressLook::Held, AllianceFortressLook::Shop, AllianceFortressLook::Ranking}) {
        auto row = AllianceFortressLook::create(idx, relayout);
        rows_.push_back(row);
        list_->insertCustomItem(row);
    }
    list_->reload();
}

void AllianceFortressController::onCleanup() {
    // Dropped ahead of the base class cleanup, so no fortress event reaches a page that is being
    // taken down.
    events_.clear();
    SimpleControllerBase::onCleanup();
}

namespace {
// Constructed at program start, which is what makes both screens known to the registry under their
// kName; nothing refers to these objects afterwards.
const ScreenRegistration VARO_UNIQUE_NAME(page){
    AllianceFortressController::kName, ScreenKind::Screen,
    [](const plat::Record&) { return AllianceFortressController::create(); }, ScreenOptions().demo("{}")};
const ScreenRegistration VARO_UNIQUE_NAME(table){
    AllianceFortressDetailedView::kName, ScreenKind::Window,
    [](const plat::Record&) { return AllianceFortressDetailedView::create(); },
    ScreenOptions().demo("{}").z(FortressWindowBase::kZOrder)};
}  // namespace

}  // namespace varo
