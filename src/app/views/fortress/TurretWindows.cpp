/*
 * Draws the two map pop-ups of a turret and the paged table of turret levels, and registers all
 * three with the screen registry. A pop-up gets its block from the opening arguments through
 * turretBlock, keeps it in block_ while drawing the head, and its buttons later build the next
 * screen's arguments from that copy. The lifetime line is redrawn each second from the world map
 * manager's countdowns, not from the block. The level table is built once in init, which fills the
 * page view and values_ side by side; paging afterwards only moves the view and redraws the dots.
 */
#include "app/views/fortress/TurretWindows.h"

#include <initializer_list>
#include <vector>

#include "app/Mgr.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/general/TimerItem.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/fortress/FortressParts.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
// The "point" argument in the one form that both the scouting and the rally window are opened
// with.
plat::Record turretPointRecord(const MapPoint& p) { return {{"kingdom", p.kingdom}, {"x", p.x}, {"y", p.y}}; }
}  // namespace

// ---- the pop-ups ----

void TurretWindowBase::drawHead(const BlockRow& block, const MapPoint& where) {
    // Kept before anything is drawn: tick and the button handlers read block_ long after the
    // caller's reference has gone.
    block_ = block;
    setTitle(i18nText("alliance_turret"));
    fortressparts::mirrorForArabic(widgets_, {"lab_alliance", "lab_lv", "lab_point"}, {"img_turret"});
    const TurretInfo t = block.turretData.value_or(TurretInfo{});
    std::string owner;
    // The owner's record the manager lacks is asked for; this pop-up keeps
    // the empty name.
    if (t.owner != 0)
        if (auto got = mgr<AllianceBaseMgr>().GetAllianceInfoByAID(t.owner)) owner = got.value->row.name;
    setText("lab_alliance", i18nText("turret_alliance", {{"name", owner}}));
    setText("lab_lv", i18nText("turret_lv", {{"lv", t.lv}}));
    setText("lab_point", i18nText("turret_point", {{"x", where.x}, {"y", where.y}}));
    if (auto* d = widgets_.get<plat::ui::Text>("lab_desc")) {
        // The width is fixed and the height left at 0, so the description wraps at 400 and takes
        // as many lines as it needs.
        d->setTextAreaSize({kDescWidth, 0});
        d->setString(i18nText("trurret_desc"));
    }
}

std::shared_ptr<TurretWindow> TurretWindow::create(const BlockRow& block) {
    // The name and the window set-up are handed over as the step before init, so init(block) can
    // load its panel into a window that is already set up.
    return plat::makeNode<TurretWindow>(plat::beforeInit([](TurretWindow& w) {
                                            w.setName(kName);
                                            w.initWindow();
                                        }),
                                        block);
}

void TurretWindow::init(const BlockRow& block) {
    // With no panel there is nothing to fill: the pop-up gets no texts, no button handler and no
    // timer.
    if (!loadPanel(kLayout)) return;
    drawHead(block, block.point);
    const TurretInfo t = block.turretData.value_or(TurretInfo{});
    fortressparts::mirrorForArabic(widgets_, {"lab_count", "lab_time"}, {});
    // The map's turret block carries no troops: the level's garrison stands in.
    setText("lab_count",
            i18nText("turret_count", {{"count", functionCommon::plainNumberText(WorldMapLT::GetTurretTroop(t.lv))}}));
    // Emptied before the first tick, because the check below takes an empty timeText() to mean
    // that no countdown was drawn.
    setText("lab_time", "");
    if (auto* b = widgets_.get<UIButton>("btn_info")) {
        b->setButtonLabelString(i18nText("items_lab_info"));
        b->onButtonClicked(plat::weakly(this, [](TurretWindow& self, ButtonEvent&) { self.btnInfo(); }));
    }
    // leftTime only decides whether to try a countdown; the seconds shown come from the manager.
    // The direct tick fills the line at once instead of a second later. If the manager has no
    // running countdown for this block, that tick hides the line, timeText() is empty and no timer
    // starts.
    if (t.leftTime > 0) {
        tick();
        if (!isClosed() && timeText() != "") timer_ = schedule([this](double) { tick(); }, 1.0);
    }
}

// Redraws the lifetime line from the manager's countdown of this block, so a countdown changed
// there shows within a second.
void TurretWindow::tick() {
    const auto& countdowns = mgr<WorldMapMgr>().getTurretRefreshTime();
    auto it = countdowns.find(block_.blockID);
    // No entry, an entry without a timer and a timer that has run out all end in the same branch
    // below.
    const int64_t left = it == countdowns.end() || !it->second ? 0 : it->second->remaining();
    auto* line = widgets_.get<plat::ui::Text>("lab_time");
    if (left <= 0) {
        // At the end the timer stops itself from within its own call, and the line is hidden so
        // that timeText() reports it as empty.
        timer_.cancel();
        if (line) {
            line->setString("");
            line->setVisible(false);
        }
        return;
    }
    if (line)
        line->setString(i18nText("turret_time", {{"time", functionCommon::getTimeStringBySeconds(double(left))}}));
}

// A hidden line and an absent one both read as "", which is what init relies on to tell whether a
// countdown is showing.
std::string TurretWindow::timeText() const {
    auto* line = widgets_.get<plat::ui::Text>("lab_time");
    return line && line->isVisible() ? line->getString() : std::string();
}

void TurretWindow::btnInfo() {
    // The information window opens on the page of this turret's level. The level is read from
    // block_ before this pop-up is closed.
    ScreenRegistry::global().open(std::string(TurretDeteilWindow::kName),
                                  {{"lv", block_.turretData.value_or(TurretInfo{}).lv}});
    closeWindow();
}

// The timer's callback holds a bare this, so it has to be cancelled no later than the window's
// cleanup.
void TurretWindow::onCleanup() {
    timer_.cancel();
    WindowNewStyleBase::onCleanup();
}

std::shared_ptr<TurretOtherWindow> TurretOtherWindow::create(const BlockRow& block) {
    return plat::makeNode<TurretOtherWindow>(plat::beforeInit([](TurretOtherWindow& w) {
                                                 w.setName(kName);
                                                 w.initWindow();
                                             }),
                                             block);
}

// Adds scouting and a rally to the common head; there is no garrison and no lifetime line here, so
// no timer either.
void TurretOtherWindow::init(const BlockRow& block) {
    if (!loadPanel(kLayout)) return;
    drawHead(block, block.point);
    if (auto* b = widgets_.get<UIButton>("btn_scouts")) {
        b->setButtonLabelString(i18nText("starfield_investigate"));
        // The handler is bound weakly: a click that arrives after the pop-up has gone finds no
        // window and does nothing.
        b->onButtonClicked(plat::weakly(this, [](TurretOtherWindow& self, ButtonEvent&) { self.btnScouts(); }));
    }
    if (auto* b = widgets_.get<UIButton>("btn_war")) {
        b->setButtonLabelString(i18nText("starfield_war"));
        // Without the own alliance's record (none, or not loaded yet: then
        // asked for) the rally stays shut for this pop-up.
        b->setButtonEnabled(static_cast<bool>(mgr<AllianceBaseMgr>().GetAllianceInfoByAID()));
        b->onButtonClicked(plat::weakly(this, [](TurretOtherWindow& self, ButtonEvent&) { self.btnWar(); }));
    }
}

void TurretOtherWindow::btnScouts() {
    const TurretInfo t = block_.turretData.value_or(TurretInfo{});
    // The turret block names no turret id of its own: its block id serves.
    ScreenRegistry::global().open(
        VARO_SCREEN("DetectCostWindow"),
        {{"point", turretPointRecord(block_.point)}, {"turretID", block_.blockID}, {"allianceID", t.owner}});
    closeWindow();
}

void TurretOtherWindow::btnWar() {
    auto* b = widgets_.get<UIButton>("btn_war");
    // Checked again because btnWar is public: a direct call must not open the rally window while
    // the button is shut or absent from the layout.
    if (!b || !b->isButtonEnabled()) return;
    ScreenRegistry::global().open(VARO_SCREEN("AllianceDeclareWindow"), {{"point", turretPointRecord(block_.point)}});
    closeWindow();
}

// ---- the information window ----

std::shared_ptr<TurretDeteilWindow> TurretDeteilWindow::create(int64_t lv) {
    return plat::makeNode<TurretDeteilWindow>(plat::beforeInit([](TurretDeteilWindow& w) {
                                                  w.setName(kName);
                                                  w.initWindow();
                                              }),
                                              lv);
}

// Builds one page per level with four rows each, records the same texts in values_, then shows the
// page of the asked level.
void TurretDeteilWindow::init(int64_t lv) {
    if (!loadPanel(kLayout)) return;
    setTitle(i18nText("alliance_turret"));
    setText("lab_desc", i18nText("trurret_desc"));
    setText("lab_add", i18nText("turret_window_detei_add"));
    setText("lab_bulid_desc", i18nText("turret_window_detei_bulid_desc"));
    auto* holder = widgets_.get("panel_pages");
    // Without the holder pages_ stays null and values_ empty, so page() and pages() answer 0 and
    // swipe does nothing.
    if (!holder) return;
    plat::ui::PageView::Params p;
    p.viewRect = plat::Rect(0, 0, holder->getContentSize().width, holder->getContentSize().height);
    p.bCirc = true;
    pages_ = plat::ui::PageView::create(p);
    pages_->setName("page_levels");
    const int64_t top = WorldMapLT::GetTurretMaxLV();
    const auto& rows = WorldMapLT::GetTurret();
    // Stops at the first level without a table row, so the pages have no gaps: page n is level n,
    // and its texts are values_[n - 1].
    for (int64_t level = 1; level <= top && rows.count(level); ++level) {
        // For the top level the troop, lifetime and range of level + 1 are not looked up, since
        // the table ends there.
        const bool last = level == top;
        const struct {
            const char* key;
            std::string now, next;
        } lines[] = {
            {"turret_window_detei_lv", functionCommon::plainNumberText(double(level)),
             functionCommon::plainNumberText(double(level + 1))},
            {"turret_window_detei_troop", functionCommon::plainNumberText(WorldMapLT::GetTurretTroop(level)),
             last ? "" : functionCommon::plainNumberText(WorldMapLT::GetTurretTroop(level + 1))},
            {"turret_window_detei_time", functionCommon::plainNumberText(WorldMapLT::GetTurretLifetime(level)),
             last ? "" : functionCommon::plainNumberText(WorldMapLT::GetTurretLifetime(level + 1))},
            {"turret_window_detei_rang", functionCommon::plainNumberText(WorldMapLT::GetTurretRange(level)),
             last ? "" : functionCommon::plainNumberText(WorldMapLT::GetTurretRange(level + 1))},
        };
        auto page = pages_->newItem();
        std::vector<RowValues> values;
        int index = 0;
        for (const auto& line : lines) {
            ++index;
            // A fresh store for each row: every row layout uses the same widget names, and a
            // shared store could not tell one row's lab_cur from another's.
            WidgetStore row{kName};
            auto loaded = factory::loadLayer(kRowLayout, &row);
            // A row that cannot be loaded ends the set-up here, before the page view has been
            // added to the holder.
            if (!loaded) return;
            // Positions count up from the page's bottom, so the rows are set down from its height:
            // on a page 140 high the four stand at 105, 70, 35 and 0.
            loaded->root->setPosition(0, page->getContentSize().height - kRowStep * static_cast<float>(index));
            auto put = [&row](const char* name, const std::string& s) {
                row.require<plat::ui::Text>(name).setString(s);
            };
            put("lab_name", i18nText(line.key));
            // The level line fills its next value even at the top, so it is blanked here: with a
            // top of 10 it would otherwise read 11.
            RowValues v{line.now, last ? "" : line.next, !last};
            // The row is placed here, so the Arabic version mirrors it here:
            // the name at the right, the next level's value at the left and
            // the arrow pointing to it.
            fortressparts::mirrorForArabic(row, {"lab_name"}, {"lab_cur", "img_arrow", "lab_next"});
            fortressparts::pointArrowForReading(row);
            // Must follow the mirroring: in the Arabic version lab_next has moved by now, and the
            // value has to land in its new place.
            if (last) {
                // The top level has no next: its value stands in the next column.
                if (auto* cur = row.get("lab_cur")) cur->setPosition(row.require("lab_next").getPosition());
                for (const char* hidden : {"img_arrow", "lab_next"}) row.require(hidden).setVisible(false);
            }
            put("lab_cur", v.current);
            put("lab_next", v.next);
            // Only rows 2 and 4 show their background, which stripes the table.
            row.require("img_bg").setVisible(index % 2 == 0);
            page->addChild(loaded->root);
            values.push_back(v);
        }
        // Added together with the page, so that pages() and the page view keep the same count.
        values_.push_back(values);
        pages_->addItem(page);
    }
    holder->addChild(pages_);
    pages_->onTouch(plat::weakly(this, [](TurretDeteilWindow& self, plat::ui::PageView&,
                                          const plat::ui::PageView::Event&) { self.drawDots(); }));
    // A level outside the built pages falls back to the first: with 8 pages, 3 opens page 3, while
    // 0 and 9 open page 1.
    const int start = lv >= 1 && lv <= static_cast<int64_t>(values_.size()) ? static_cast<int>(lv) : 1;
    pages_->reload(start);
    pages_->gotoPage(start);
    drawDots();
}

int TurretDeteilWindow::page() const { return pages_ ? pages_->getCurPageIdx() : 0; }
int TurretDeteilWindow::pages() const { return static_cast<int>(values_.size()); }

// Pages count from 1 and wrap. With 5 pages, forward from 5 gives 5 % 5 + 1 = 1, and back from 1
// gives (1 + 3) % 5 + 1 = 5. The check for no pages also keeps the remainder from dividing by 0.
void TurretDeteilWindow::swipe(bool forward) {
    if (!pages_ || values_.empty()) return;
    const int n = pages();
    const int next = forward ? (page() % n) + 1 : ((page() + n - 2) % n) + 1;
    pages_->gotoPage(next, false, forward);
    drawDots();
}

// Both indexes count from 1. Outside the table the answer is a default RowValues, whose nextShown
// is true, so an empty current is the sign that there is no such row.
TurretDeteilWindow::RowValues TurretDeteilWindow::rowValues(int pageIdx, int row) const {
    if (pageIdx < 1 || pageIdx > pages() || row < 1 || row > static_cast<int>(values_[pageIdx - 1].size())) return {};
    return values_[size_t(pageIdx - 1)][size_t(row - 1)];
}

// Runs after every page change, since the dots are not tied to the page view. The shown page's dot
// is opaque and the others are dimmed; from page 11 on all ten are dim. A layout with fewer dots
// is accepted.
void TurretDeteilWindow::drawDots() {
    for (int i = 1; i <= kDots; ++i)
        if (auto* dot = widgets_.optional<plat::ui::ImageView>("img_dot_" + std::to_string(i), "a numbered run"))
            dot->setOpacity(i == page() ? 255 : 100);
}

namespace {

// Rebuilds a map block from plain arguments, so either pop-up can be opened without the map's own
// row. An argument left out becomes 0, except the level, which becomes 1.
BlockRow turretBlock(const plat::Record& args) {
    BlockRow row;
    row.cate = 113;
    row.blockID = plat::field<int64_t>(args, "blockID", 0);
    row.point = {plat::field<int64_t>(args, "kingdom", 0), plat::field<int64_t>(args, "x", 0),
                 plat::field<int64_t>(args, "y", 0)};
    TurretInfo t;
    t.owner = plat::field<int64_t>(args, "owner", 0);
    t.lv = plat::field<int64_t>(args, "lv", 1);
    t.leftTime = plat::field<int64_t>(args, "leftTime", 0);
    // Set in every case, so pop-ups opened through the registry find turret data in their block.
    row.turretData = t;
    return row;
}

// args: {blockID, owner, lv, leftTime, turretID, kingdom, x, y}.
const ScreenRegistration VARO_UNIQUE_NAME(own){
    // The demo's leftTime only gets past the check in init; whether a lifetime appears still
    // depends on the manager having a countdown for block 30420.
    TurretWindow::kName, ScreenKind::Window,
    [](const plat::Record& args) { return TurretWindow::create(turretBlock(args)); },
    ScreenOptions()
        .demo(R"({"blockID": 30420, "owner": 71, "lv": 2, "leftTime": 90061, "kingdom": 2,
                                           "x": 115, "y": 86})")
        .z(TurretWindowBase::kZOrder)};
const ScreenRegistration VARO_UNIQUE_NAME(other){
    TurretOtherWindow::kName, ScreenKind::Window,
    [](const plat::Record& args) { return TurretOtherWindow::create(turretBlock(args)); },
    ScreenOptions()
        .demo(R"({"blockID": 30420, "owner": 72, "lv": 3, "kingdom": 2, "x": 115, "y": 86})")
        // As a player meets it after the map has shown the owner's turrets:
        // the pop-up itself names only an owner whose record is at hand.
        .before([](const plat::Record& args) {
            // Called for the request it may start, with the result dropped; the delay below gives
            // the record time to arrive before the pop-up draws.
            mgr<AllianceBaseMgr>().GetAllianceInfoByAID(plat::field<int64_t>(args, "owner", 0));
        })
        .delay(1)
        .z(TurretWindowBase::kZOrder)};
// args: {lv}.
const ScreenRegistration VARO_UNIQUE_NAME(info){
    // Without a level the window opens on the first page.
    TurretDeteilWindow::kName, ScreenKind::Window,
    [](const plat::Record& args) { return TurretDeteilWindow::create(plat::field<int64_t>(args, "lv", 1)); },
    ScreenOptions().demo(R"({"lv": 2})")};
}  // namespace

}  // namespace varo
