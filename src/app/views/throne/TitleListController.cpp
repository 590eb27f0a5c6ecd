/*
 * Shows the throne titles grouped by level, each with its holder, and lets the king confer one on
 * a chosen player. The screen reads the title table, joins it with the holders known to
 * WorldMapMgr through titleRows, and gives the flat row list to the data source, which fills
 * reused table cells with either a level header or a title row. Manager events rebuild the whole
 * list, so rows are never patched one by one. The chosen player travels in every title row as
 * mType, where -1 means browsing, and decides what a row's button looks like and does.
 */
#include "app/views/throne/TitleListController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/TableLoader.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/LookupSupport.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/constant/whole/Rankings.h"
#include "app/constant/whole/Throne.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
namespace tv = thronevalues;
constexpr const char* kTitleFirstArmature = "xingyushengdianchenghao1";
constexpr const char* kTitleSecondArmature = "chenghao2";
constexpr float kTitleNameGap = 10;

// A cell that yields no number reads as 0; a fraction is cut off.
int64_t cellOf(const config::Row& row, std::string_view column) {
    return static_cast<int64_t>(ltable::numberCell(row, column).value_or(0));
}

void openKillRanking() {
    ScreenRegistry::global().open(VARO_SCREEN("RankDetailLayer"),
                                  {{"rType", WholeDefine::RankingListType::RL_THRONE_WAR_KILLS_PID},
                                   {"title", i18nText("throne_rank_player_kill")},
                                   {"addTextureTip", true}});
}
}  // namespace

// ---- the level header ----

std::shared_ptr<TitleLevel> TitleLevel::create(int64_t level) {
    auto header = plat::makeNode<TitleLevel>();
    header->refresh(level);
    return header;
}

void TitleLevel::init() {
    setName("TitleLevel");
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        loaded->root->setTouchEnabled(false);
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    }
}

void TitleLevel::refresh(int64_t level) {
    widgets_.require<plat::ui::Text>("lab_level").setString(i18nText("title_level_str", {{"level", level}}));
}

// ---- a title ----

std::shared_ptr<TitleDataCell> TitleDataCell::create(const tv::TitleEntry& entry) {
    // makeNode runs init: the layout is loaded once.
    auto cell = plat::makeNode<TitleDataCell>();
    cell->refresh(entry);
    return cell;
}

void TitleDataCell::init() {
    setName("TitleDataCell");
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    // Touches pass through the row, so the table still scrolls.
    loaded->root->setTouchEnabled(false);
    setContentSize(loaded->root->getContentSize());
    addChild(loaded->root);
    auto& button = widgets_.require<UIButton>("btn_details");
    // Hidden until refresh knows the entry and decides whether the button belongs there.
    button.setVisible(false);
    // The button lives inside this cell, so a handler holding the cell strongly would make the two
    // keep each other alive.
    button.onButtonClicked(plat::weakly(this, [](TitleDataCell& self, ButtonEvent&) { self.btnDetails(); }));
    if (functionCommon::isArabLanguageVersion()) {
        functionCommon::setAraVersionbPosition({{widgets_.get("img_head"), mirrorkind::mAnchor, false},
                                                {widgets_.get("lab_name_str"), mirrorkind::mLabel, true},
                                                {widgets_.get("lab_function"), mirrorkind::mLabel, true},
                                                {widgets_.get("btn_details"), mirrorkind::mAnchor, false},
                                                {widgets_.get("lab_tax"), mirrorkind::mAnchor, false}});
        // Anchored at its right edge, the name extends to the left, which fits the position that
        // refresh works out for Arabic.
        widgets_.require<plat::ui::Text>("lab_name").setAnchorPoint({1, 0.5f});
    }
}

// Runs for a new row and again whenever its table cell is reused for another title, so what varies
// between titles must be set on each call. The caption text comes first because its width places
// the name.
void TitleDataCell::refresh(const tv::TitleEntry& entry) {
    entry_ = entry;
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto& caption = widgets_.require<plat::ui::Text>("lab_name_str");
    caption.setString(i18nText("colon_str", {{"value", DescriptionLT::GetName(entry.titleID)}}));
    auto& name = widgets_.require<plat::ui::Text>("lab_name");
    // The name follows the caption with a gap of 10: a caption at x 100 that is 80 wide puts it at
    // 190. In Arabic it goes the other way, from 500 to 410.
    const float end = arabic ? caption.getPositionX() - caption.getContentSize().width - kTitleNameGap
                             : caption.getPositionX() + caption.getContentSize().width + kTitleNameGap;
    name.setPosition(end, caption.getPositionY());
    auto& button = widgets_.require<UIButton>("btn_details");
    button.setButtonEnabled(mgr<BuffMgr>().isKing());
    auto& function = widgets_.require<plat::ui::Text>("lab_function");
    function.setString(ObjectLT::GetBuffStr(entry.buffItemID));
    if (arabic) function.setTextHorizontalAlignment(plat::TextHAlignment::Right);
    const bool conferring = entry.mType != -1;
    // Nothing sets these images back. That holds because all title rows of a list carry the same
    // mType, so a reused row does not change between conferring and browsing.
    if (conferring) {
        button.setButtonImage("normal", {"#button_shop_gold_1.png"});
        button.setButtonImage("pressed", {"#button_shop_gold_1.png"});
        button.setButtonImage("disabled", {"#button_confirm_disabled_1.png"});
    }
    name.setString(entry.playerName ? *entry.playerName : i18nText("troop_lab_no_strongvs"));
    // A title that is taken offers no button; the king's title overrides this below.
    button.setVisible(!entry.playerName);
    auto& tax = widgets_.require<plat::ui::Text>("lab_tax");
    if (entry.titleID == WholeDefine::throneDefine::kingTitleId) {
        tax.setVisible(true);
        // The count from WorldMapMgr is used only once the holder's name is known; until then the
        // row shows 10.
        const int64_t count = entry.playerName ? mgr<WorldMapMgr>().getThroneTaxCount() : 10;
        tax.setString(i18nText("throne_textTax", {{"num", count}}));
        button.setButtonLabelString(i18nText("tax_title_str"));
        // The king's title cannot be conferred, so its button goes while a player is being chosen
        // for and stays otherwise, holder or not.
        button.setVisible(!conferring);
    } else {
        tax.setVisible(false);
        button.setButtonLabelString(i18nText("appointment_str"));
    }
    widgets_.require<plat::ui::ImageView>("img_head")
        .loadTexture("icon_post_" + std::to_string(entry.titleID) + ".png");
    drawEffect();
}

// Each effect is created on first need, then kept and toggled, because a reused row may move
// between the two groups: title 908 shows the first, 909 the second. The armature files must be
// registered before this runs, which loadView does ahead of its first rebuild.
void TitleDataCell::drawEffect() {
    const bool first = tv::firstTitleEffect(entry_.titleID);
    auto& shown = first ? first_ : second_;
    if (!shown) {
        shown = plat::Armature::create(first ? kTitleFirstArmature : kTitleSecondArmature);
        shown->setName(first ? "effect_1" : "effect_2");
        shown->getAnimation().play(first ? "chenghao1" : "Animation1");
        shown->setScale(0.9f);
        if (auto* head = widgets_.get("img_head")) shown->setPosition(head->getPosition());
        // Added to the head's own parent, so the position copied from the head is in the same
        // coordinates.
        if (auto* head = widgets_.get("img_head"); head && head->getParent()) head->getParent()->addChild(shown, 5);
    }
    shown->setVisible(true);
    if (auto& other = first ? second_ : first_) other->setVisible(false);
}

// Gives 0 until the first refresh has drawn an effect.
int TitleDataCell::shownEffect() const {
    if (first_ && first_->isVisible()) return 1;
    if (second_ && second_->isVisible()) return 2;
    return 0;
}

// Checks the button's state itself, so a direct call does no more than a tap could. With mType 42,
// any title but the king's sends the confer request for player 42; the king's title, or any title
// while browsing, opens the kill ranking instead.
void TitleDataCell::btnDetails() {
    auto& button = widgets_.require<UIButton>("btn_details");
    if (!button.isVisible() || !button.isButtonEnabled()) return;
    if (entry_.titleID != WholeDefine::throneDefine::kingTitleId && entry_.mType != -1) {
        mgr<WorldMapMgr>().ReqConferThroneWarTitle(entry_.mType, entry_.titleID);
        return;
    }
    openKillRanking();
}

// ---- the table ----

TitleLiastDataSource::TitleLiastDataSource(std::shared_ptr<plat::ui::TableView> table, std::vector<tv::TitleEntry> rows)
    : TableViewDataSourceBase(std::move(table)), rows_(std::move(rows)) {}

size_t TitleLiastDataSource::numberOfCellsInTableView(plat::ui::TableView&) { return rows_.size(); }

// The pair is height first, then width: a header gives 61 and 640, a title row 160 and 640. An
// index past the end is sized as a title row.
std::pair<float, float> TitleLiastDataSource::cellSizeForTable(plat::ui::TableView&, size_t index) {
    const bool header = index < rows_.size() && rows_[index].cellType == 1;
    return {header ? tv::kTitleHeaderHeight : tv::kTitleRowHeight, 640};
}

// A dequeued cell may still hold content of either kind, told apart by tag. The wrong kind is
// removed, or header and row would lie over each other; the right kind is only refreshed, which
// saves loading the layout again.
plat::ui::TableViewCell::Ptr TitleLiastDataSource::tableCellAtIndex(plat::ui::TableView& table, size_t index) {
    auto cell = table.dequeueCell();
    if (!cell) cell = plat::ui::TableViewCell::create();
    // Must come before rows_ is indexed; the cell goes back with whatever it held.
    if (index >= rows_.size()) return cell;
    const tv::TitleEntry& entry = rows_[index];
    auto* header = dynamic_cast<TitleLevel*>(cell->getChildByTag(kContentTag));
    auto* row = dynamic_cast<TitleDataCell*>(cell->getChildByTag(kSecondTag));
    if (entry.cellType == 1) {
        if (row) row->removeFromParent(true);
        if (header) {
            header->refresh(entry.level);
        } else {
            auto made = TitleLevel::create(entry.level);
            made->setTag(kContentTag);
            cell->addChild(made);
        }
    } else {
        if (header) header->removeFromParent(true);
        if (row) {
            row->refresh(entry);
        } else {
            auto made = TitleDataCell::create(entry);
            made->setTag(kSecondTag);
            cell->addChild(made);
        }
    }
    return cell;
}

// The rows are swapped before the reload, as the table asks this source for counts, sizes and
// cells from rows_.
void TitleLiastDataSource::refresh(std::vector<tv::TitleEntry> rows) {
    rows_ = std::move(rows);
    reloadTable();
}

// ---- the screen ----

std::shared_ptr<TitleListController> TitleListController::create(std::optional<int64_t> playerID) {
    std::shared_ptr<TitleListController> screen(new TitleListController());
    screen->setName(kName);
    screen->playerID_ = playerID;
    return screen;
}

void TitleListController::translateWidget() { setTitle(i18nText("btn_stargov")); }

void TitleListController::loadView() {
    // A second call would otherwise add another table and subscribe the listeners twice.
    if (table_) return;
    const plat::Size win = plat::Director::shared().getWinSize();
    table_ = plat::ui::TableView::create({win.width, win.height - look::kTitleBarHeight});
    table_->setName("table_titles");
    table_->setVerticalFillOrder(plat::ui::TableView::FillOrder::TopDown);
    addChild(table_, 1);
    auto& armatures = plat::ArmatureDataManager::shared();
    // Registered before rebuild, since the title rows create their armatures from these files;
    // onCleanup removes the same two names.
    armatures.addArmatureFileInfo(std::string(kTitleFirstArmature) + ".json");
    armatures.addArmatureFileInfo(std::string(kTitleSecondArmature) + ".json");
    rebuild();
    // The holders are gathered first because the two listeners below test against holders_. The
    // rebuild does not wait for the holders' records; names that are not known yet are filled in
    // by a later one.
    events_ += mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::ThroneTitleRefresh&) {
        gatherHolders();
        rebuild();
    });
    events_ += mgr<OtherMgr>().addEventListener(
        [this](const OtherMgr::SearchPlayerInfoSuccess&) { rebuildOnceHoldersKnown(); });
    // The lookup's answer may come before the holder's record: a holder's
    // record that lands later shows its name too, not None for good.
    events_ += mgr<OtherMgr>().addModuleEventListener([this](const OtherMgr::PlayerChanged& e) {
        if (std::find(holders_.begin(), holders_.end(), e.PlayerID) != holders_.end()) rebuildOnceHoldersKnown();
    });
    // Sent last, so the listeners are in place before an answer can arrive.
    mgr<WorldMapMgr>().ReqThroneWarTitleList();
}

// Redraws only when every holder has a record, not once per player: with holders 11 and 12 and
// only 11 known it returns. An empty holder list passes and rebuilds at once.
void TitleListController::rebuildOnceHoldersKnown() {
    for (int64_t holder : holders_)
        if (!mgr<OtherMgr>().GetPlayerData(holder)) return;
    rebuild();
}

// Titles without a holder add nothing. A player with two titles is listed twice, which makes no
// difference to the search and the all-known check that read the list.
void TitleListController::gatherHolders() {
    holders_.clear();
    for (const config::Row& row : PlayerLT::getThroneTitleList())
        if (auto holder = mgr<WorldMapMgr>().getPlayerIdByTitle(cellOf(row, "TitleID"))) holders_.push_back(*holder);
}

// Titles keep the order of the design table, on which the grouping into levels depends. Without a
// chosen player -1 is passed on, which the rows read as browsing.
void TitleListController::rebuild() {
    std::vector<tv::DesignTitle> titles;
    for (const config::Row& row : PlayerLT::getThroneTitleList())
        titles.push_back({cellOf(row, "TitleID"), cellOf(row, "BuffItemID"), cellOf(row, "Level")});
    auto rows = tv::titleRows(
        titles, [](int64_t titleID) { return mgr<WorldMapMgr>().getPlayerNameByTitleID(titleID); },
        playerID_.value_or(-1));
    // The source is made once, with its first rows; later calls hand new rows to the same one, so
    // the table keeps its source.
    if (!source_)
        source_ = TableViewDataSourceBase::make<TitleLiastDataSource>(table_, std::move(rows));
    else
        source_->refresh(std::move(rows));
}

void TitleListController::onCleanup() {
    // The listeners capture a plain `this`, so they are dropped first and cannot rebuild a screen
    // that is being taken down.
    events_.clear();
    auto& armatures = plat::ArmatureDataManager::shared();
    armatures.removeArmatureFileInfo(std::string(kTitleFirstArmature) + ".json");
    armatures.removeArmatureFileInfo(std::string(kTitleSecondArmature) + ".json");
    SimpleControllerBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    TitleListController::kName, ScreenKind::Screen,
    [](const plat::Record& args) {
        // A missing playerID and 0 both mean browsing; 42 opens the list for conferring a title on
        // player 42.
        const int64_t player = args.is_object() ? plat::field<int64_t>(args, "playerID", 0) : 0;
        return TitleListController::create(player != 0 ? std::optional(player) : std::nullopt);
    },
    ScreenOptions().demo(R"({})")};
}  // namespace

}  // namespace varo
