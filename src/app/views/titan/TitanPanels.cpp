/*
 * Draws the reform, repair and skill panels of the titan screens and the two detail windows opened
 * from them. Panels and windows keep just the titan's id pair; at each redraw they fetch the
 * record from TaiTanMgr, let titanrules turn it into texts and flags, and write those to the
 * widgets. A tap on an action button disables it and hands the request to a manager; events from
 * the managers then trigger the redraw that decides whether it may be pressed again. TitanPanel
 * holds what the three panels share: load fills widgets_ and must come first, refreshView sets the
 * titan, and initView is the drawing step each panel supplies.
 */
#include "app/views/titan/TitanPanels.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/TimeLBSpeedUpAndCancelView.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/titan/TaiTanMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/titan/TitanRules.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr plat::Color kWhite{255, 255, 255};
constexpr plat::Color kGreen{80, 220, 90};
constexpr plat::Color kRed{255, 0, 0};
constexpr int kDetailZ = functionCommon::PopupZ::kOverMapPopup;

void enable(const WidgetStore& w, const char* name, bool on) { w.require<UIPushButton>(name).setButtonEnabled(on); }
void title(const WidgetStore& w, const char* name, const std::string& key) {
    w.require<UIPushButton>(name).setButtonLabelString(i18nText(key));
}
void image(const WidgetStore& w, const std::string& name, const std::string& file) {
    // A missing widget or an empty file name leaves the picture as it is.
    if (auto* i = w.get<plat::ui::ImageView>(name); i && !file.empty()) i->loadTexture(file);
}
void colour(const WidgetStore& w, const char* name, plat::Color c) { w.require<plat::ui::Text>(name).setTextColor(c); }
std::string iconOf(int64_t id) { return DescriptionLT::GetIconOrUnknown(id); }
int64_t silverHeld() { return mgr<PlayerMgr>().GetGoodsCount(objectCateID::SILVER); }
// Handed as a function to titanrules::pageCost, so the rules choose the item and this looks up how
// many are held.
double pagesHeld(int64_t item) { return mgr<BagMgr>().GetCountByOID(item); }

}  // namespace

// ---- the shared part ----

void TitanPanel::load(const char* layout) {
    if (auto loaded = factory::loadCsbLayer(layout, &widgets_)) {
        // The layout's own size: the loader's adapted one is the screen's,
        // and a panel that takes touches must not cover the page view.
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    }
    setTouchEnabled(true);
    hearing_ += mgr<TaiTanMgr>().addEventListener<TaiTanMgr::TitanViewRefresh>([this] {
        // A refresh can arrive while the panel has no titan yet; there is nothing to draw then.
        if (titan_) initView();
    });
}

void TitanPanel::refreshView(std::optional<ObjectIdPair> titan) {
    // An empty argument keeps the titan already held and just redraws it; with none held either,
    // nothing happens.
    if (titan) titan_ = titan;
    if (titan_) initView();
}

std::shared_ptr<TaiTanMachine> TitanPanel::record() const {
    // Looked up afresh at each call instead of being stored. Null means either no titan chosen or
    // one the manager does not find, and callers treat both alike.
    return titan_ ? mgr<TaiTanMgr>().getTaiTanByID(*titan_) : nullptr;
}

void TitanPanel::onCleanup() {
    // The listeners capture the bare panel pointer, so they are dropped before the base class
    // cleans up.
    hearing_.clear();
    plat::ui::Layout::onCleanup();
}

// ---- reform ----

std::shared_ptr<TitanReformBottom> TitanReformBottom::create(std::optional<ObjectIdPair> titan) {
    return plat::makeNode<TitanReformBottom>(titan);
}

void TitanReformBottom::init(std::optional<ObjectIdPair> titan) {
    setName("TitanReformBottom");
    load(kLayout);
    const auto& keys = titanrules::reformRowKeys();
    // Widget names count from 1 and the keys from 0: keys[0] goes to "lab_pro_1".
    for (size_t i = 0; i < keys.size(); ++i) setText(widgets_, "lab_pro_" + std::to_string(i + 1), i18nText(keys[i]));
    // The rows read from the right in Arabic: each arrow points from the
    // value now on to the next one, at its left.
    if (functionCommon::isArabLanguageVersion())
        for (size_t i = 0; i < keys.size(); ++i)
            if (auto* arrow = widgets_.get("img_drect_" + std::to_string(i + 1))) arrow->setScaleX(-1);
    title(widgets_, "btn_reform", "str_reform");
    title(widgets_, "btn_reform_info", "str_reformDetail");
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_reform"), this, &TitanReformBottom::btnReformCallback);
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_reform_info"), this,
                               &TitanReformBottom::btnInfoCallback);
    // A change in the bag can alter the pages held but not the attributes, so only the cost part
    // is redrawn.
    hearing_ += mgr<BagMgr>().addModuleEventListener<BagMgr::GoodsChanged>([this] {
        if (titan_) refreshPieces();
    });
    // Only the kind of request is compared, not its outcome: after any reform answer the button is
    // worked out again, and with it whether another reform can be asked for.
    hearing_ += mgr<TaiTanMgr>().addEventListener([this](const TaiTanMgr::RequestAnswered& e) {
        if (e.request == TaiTanMgr::Request::Reform && titan_) refreshPieces();
    });
    // Drawn last, once the layout is loaded, the buttons are bound and the listeners are in place.
    refreshView(titan);
}

void TitanReformBottom::initView() {
    refreshPieces();
    refreshPro();
}

void TitanReformBottom::refreshPieces() {
    auto titan = record();
    if (!titan) return;
    // No cost means there is nothing to pay for a further reform: the pieces panel is hidden and
    // the button below is disabled.
    const auto cost = titanrules::pageCost(*titan, pagesHeld);
    setShown(widgets_, "panel_pieces", cost.has_value());
    if (cost) {
        setText(widgets_, "lab_pieces_name", DescriptionLT::GetName(cost->item));
        // A long name shrinks inside its plate, a little narrower than it.
        if (auto* name = widgets_.get<plat::ui::Text>("lab_pieces_name")) shrinkToWidth(*name, 136);
        image(widgets_, "img_pieces", iconOf(cost->item));
        // Held over needed reads left to right in Arabic too.
        setText(widgets_, "lab_pieces_count", functionCommon::keptLeftToRight(cost->countText()));
    }
    // The cost is tested first because the optional may be empty. The check for a request still
    // out keeps the button off when another event, such as a bag change, redraws the panel before
    // the answer arrives.
    enable(widgets_, "btn_reform", cost && cost->enough() && !mgr<TaiTanMgr>().requestOut(TaiTanMgr::Request::Reform));
}

void TitanReformBottom::refreshPro() {
    auto titan = record();
    if (!titan) return;
    const auto rows = titanrules::reformRows(*titan);
    for (size_t i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        // The current values may be fewer than six; rows without one are blanked so that no older
        // text stays.
        setText(widgets_, "lab_value_" + n, i < rows.now.size() ? rows.now[i] : "");
        setShown(widgets_, "lab_next_value_" + n, rows.hasNext);
        setShown(widgets_, "img_drect_" + n, rows.hasNext);
        // The next values are indexed directly, so hasNext has to come with six entries in next.
        if (rows.hasNext) setText(widgets_, "lab_next_value_" + n, rows.next[i]);
    }
}

void TitanReformBottom::btnReformCallback() {
    if (!titan_) return;
    WaitingView::startWaiting();
    // Disabled before the request is made, so a second tap cannot ask for the same reform twice.
    // The answer leads back to refreshPieces, which sets the button anew.
    enable(widgets_, "btn_reform", false);
    mgr<TaiTanMgr>().ReformTaiTan(*titan_);
}

void TitanReformBottom::btnInfoCallback() {
    if (!titan_) return;
    functionCommon::addWidgetToCurWindow(TaiTanReformDetailWindow::create(*titan_), kDetailZ);
}

// ---- the attribute table ----

std::shared_ptr<TaiTanDetailLayer> TaiTanDetailLayer::create() { return plat::makeNode<TaiTanDetailLayer>(); }

void TaiTanDetailLayer::init() {
    setName("TaiTanDetailLayer");
    setContentSize({kWidth, kRowHeight * 6});
    const bool arabic = functionCommon::isArabLanguageVersion();
    const auto& keys = titanrules::reformRowKeys();
    // Mirrors a position across the layer for Arabic: the name at 20 from the left edge lands 20
    // from the right one. The labels' anchors are swapped along with it, so a text still grows
    // away from the same neighbour.
    auto x = [&](float at) { return arabic ? kWidth - at : at; };
    for (size_t i = 0; i < keys.size(); ++i) {
        Row r;
        auto row = plat::ui::Layout::create();
        row->setName("row_" + std::to_string(i + 1));
        row->setContentSize({kWidth, kRowHeight});
        // Heights count from the bottom, so the first key gets 5 row heights and stands on top,
        // and the sixth gets 0.
        row->setPosition({0, kRowHeight * float(5 - i)});
        auto frame = factory::newImageView("#btm_frame.png");
        frame->setScale9Enabled(true);
        frame->setContentSize({kWidth, kRowHeight - 6});
        frame->setPosition({kWidth / 2, kRowHeight / 2});
        row->addChild(frame);
        auto name = factory::newLabel(i18nText(keys[i]), 20, kWhite);
        name->setName("lab_name");
        name->setAnchorPoint({arabic ? 1.f : 0.f, 0.5f});
        name->setPosition(x(20), kRowHeight / 2);
        auto now = factory::newLabel("", 20, kWhite);
        now->setName("lab_now");
        now->setAnchorPoint({arabic ? 0.f : 1.f, 0.5f});
        now->setPosition(x(330), kRowHeight / 2);
        auto arrow = factory::newImageView("#icon_drect.png");
        arrow->setContentSize({24, 18});
        arrow->setPosition({x(370), kRowHeight / 2});
        if (arabic) arrow->setScaleX(-1);
        auto next = factory::newLabel("", 20, kGreen);
        next->setName("lab_next");
        next->setAnchorPoint({arabic ? 1.f : 0.f, 0.5f});
        next->setPosition(x(410), kRowHeight / 2);
        // Row keeps plain pointers for later redraws; the nodes themselves belong to the row
        // layout they are added to, so the entries hold as long as the rows stay in this layer.
        r.name = name.get();
        r.now = now.get();
        r.arrow = arrow.get();
        r.next = next.get();
        row->addChild(name);
        row->addChild(now);
        row->addChild(arrow);
        row->addChild(next);
        r.row = row.get();
        addChild(row);
        rows_.push_back(r);
    }
}

void TaiTanDetailLayer::refreshView(const TaiTanMachine& titan) {
    const auto rows = titanrules::reformRows(titan);
    for (size_t i = 0; i < rows_.size(); ++i) {
        // The stored pointers are general nodes, hence the cast back to a label before the text is
        // set.
        if (auto* now = dynamic_cast<plat::Label*>(rows_[i].now))
            now->setString(i < rows.now.size() ? rows.now[i] : "");
        if (rows.hasNext)
            if (auto* next = dynamic_cast<plat::Label*>(rows_[i].next)) next->setString(rows.next[i]);
    }
    // Remembers that a next stage was on show at some time. It must be set before centre, which
    // uses it to choose between sliding and jumping.
    if (rows.hasNext) shownNext_ = true;
    centre(!rows.hasNext);
}

void TaiTanDetailLayer::centre(bool on) {
    // The shift is relative to where the row stands, so a repeated call for the same state has to
    // stop here or the rows would wander further each time.
    if (centred_ == on) return;
    centred_ = on;
    // Centring moves the rows by kShift towards the side the next values leave free, and undoing
    // it moves them back by the same amount. In Arabic that side is the left, so the sign turns.
    const float dx = (functionCommon::isArabLanguageVersion() ? -kShift : kShift) * (on ? 1.f : -1.f);
    for (const Row& r : rows_) {
        r.arrow->setVisible(!on);
        r.next->setVisible(!on);
        const plat::Vec2 to{r.row->getPositionX() + dx, r.row->getPositionY()};
        r.row->stopAllActions();
        // A titan reformed to its last stage while the table is open slides into the centre. A
        // table opened on a titan already at that stage has never shown a next value and is placed
        // at once.
        if (shownNext_)
            r.row->runAction(plat::MoveTo::create(kShiftSeconds, to));
        else
            r.row->setPosition(to);
    }
}

// ---- the reform detail window ----

std::shared_ptr<TaiTanReformDetailWindow> TaiTanReformDetailWindow::create(ObjectIdPair titan) {
    // initWindow runs ahead of init, which already adds its layout to the window's centre.
    return plat::makeNode<TaiTanReformDetailWindow>(
        plat::beforeInit([](TaiTanReformDetailWindow& window) { window.initWindow(); }), titan);
}

void TaiTanReformDetailWindow::init(ObjectIdPair titan) {
    setName("TaiTanReformDetailWindow");
    titanID_ = titan;
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) addToWindowCenter(loaded->root);
    widgets_.require("img_bg").setTouchEnabled(true);
    if (auto* pages = widgets_.get<plat::ui::LoadingBar>("bar_design")) look::fillInReadingDirection(*pages);
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_close"), this, &TaiTanReformDetailWindow::closeWindow);
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_reform"), this,
                               &TaiTanReformDetailWindow::btnReformCallback);
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_obtain"), this,
                               &TaiTanReformDetailWindow::btnObtainCallback);
    title(widgets_, "btn_reform", "str_reform");
    title(widgets_, "btn_obtain", "btn_title_getresource");
    setText(widgets_, "lab_title", i18nText("str_reform"));
    // The table and the stars are built before the first refreshView, which writes to table_
    // directly and lights the stars by name.
    auto table = TaiTanDetailLayer::create();
    widgets_.require("panel_table").addChild(table);
    table_ = table.get();
    buildStars();
    // One redraw serves the three events. Request answers are not sorted by kind here, as a redraw
    // only reads the current state.
    auto again = [](TaiTanReformDetailWindow& w) { w.refreshView(); };
    hearing_ += mgr<TaiTanMgr>().addEventListener<TaiTanMgr::TitanViewRefresh>(plat::weakly(this, again));
    hearing_ += mgr<BagMgr>().addModuleEventListener<BagMgr::GoodsChanged>(plat::weakly(this, again));
    hearing_ += mgr<TaiTanMgr>().addEventListener<TaiTanMgr::RequestAnswered>(plat::weakly(this, again));
    refreshView();
}

// Makes two rows of grey stars, one for the present stage and one for the next; refreshView lights
// them later. Run once, so the number of stars is the reform total at opening. If the titan or the
// holder is missing no row is made, and the code that uses the rows checks for that.
void TaiTanReformDetailWindow::buildStars() {
    auto titan = mgr<TaiTanMgr>().getTaiTanByID(titanID_);
    auto* holder = widgets_.get("panel_stars");
    if (!titan || !holder) return;
    const int n = int(titan->getTotalReformNum());
    const float width = holder->getContentSize().width, height = holder->getContentSize().height;
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto row = [&](const char* name, float centreX) {
        auto r = plat::ui::Layout::create();
        r->setName(name);
        // A margin of 10 on either side of n stars. The first star's centre is therefore half a
        // star after the margin, the second one and a half, matching the formula in the loop.
        r->setContentSize({kStarSize * float(n) + 20, kStarSize + 10});
        r->setAnchorPoint({0.5f, 0.5f});
        r->setPosition({centreX, height / 2});
        auto bar = factory::newImageView("#progressTab_bk.png");
        bar->setScale9Enabled(true);
        bar->setContentSize(r->getContentSize());
        bar->setPosition({r->getContentSize().width / 2, r->getContentSize().height / 2});
        r->addChild(bar);
        for (int i = 0; i < n; ++i) {
            auto star = factory::newImageView("#img_pve_star_gray.png");
            star->setName("star_" + std::to_string(i + 1));
            star->setContentSize({kStarSize, kStarSize});
            star->setPosition({10 + kStarSize * (float(i) + 0.5f), r->getContentSize().height / 2});
            r->addChild(star);
        }
        plat::Node* raw = r.get();
        holder->addChild(r);
        return raw;
    };
    // The present stage stands where reading starts: at 23% of the width, or at 77% in Arabic,
    // with the next stage at the mirrored place.
    nowRow_ = row("stars_now", arabic ? width * 0.77f : width * 0.23f);
    nextRow_ = row("stars_next", arabic ? width * 0.23f : width * 0.77f);
    auto arrow = factory::newImageView("#icon_drect.png");
    arrow->setContentSize({30, 22});
    arrow->setPosition({width / 2, height / 2});
    if (arabic) arrow->setScaleX(-1);
    arrow_ = arrow.get();
    holder->addChild(arrow);
}

int TaiTanReformDetailWindow::litNow() const { return litNow_; }
// The next row is hidden once the last stage is reached, and its count then reads 0 although the
// stars in it stay lit.
int TaiTanReformDetailWindow::litNext() const { return nextRow_ && nextRow_->isVisible() ? litNext_ : 0; }

void TaiTanReformDetailWindow::refreshView() {
    auto titan = mgr<TaiTanMgr>().getTaiTanByID(titanID_);
    if (!titan) return;
    const auto cost = titanrules::pageCost(*titan, pagesHeld);
    setShown(widgets_, "panel_design_layer", cost.has_value());
    if (cost) {
        setText(widgets_, "lab_taitan_design", DescriptionLT::GetName(cost->item));
        image(widgets_, "img_design_icon", iconOf(cost->item));
        setText(widgets_, "lab_design_num", functionCommon::keptLeftToRight(cost->countText()));
        widgets_.require<plat::ui::LoadingBar>("bar_design").setPercent(float(cost->percent()));
    }
    // The button needs a cost, pages for the full 100 percent and no reform still on its way. The
    // last check matters since a bag change can redraw the window between tap and answer.
    enable(widgets_, "btn_reform",
           cost && cost->percent() >= 100 && !mgr<TaiTanMgr>().requestOut(TaiTanMgr::Request::Reform));
    table_->refreshView(*titan);
    const int n = int(titan->getTotalReformNum());
    // Capped at the number of stars: a reform count of 7 with 5 stars counts as 5.
    const int done = int(std::min<int64_t>(titan->getReformNum(), n));
    // Stars are only ever switched to the lit picture, never back to grey. That fits a reform
    // count that grows, and it is why the two counters below keep their highest value.
    auto light = [](plat::Node* row, int upTo) {
        if (!row) return;
        for (int i = 1; i <= upTo; ++i)
            if (auto* s = dynamic_cast<plat::ui::ImageView*>(row->getChildByName("star_" + std::to_string(i))))
                s->loadTexture("#img_pve_star.png");
    };
    light(nowRow_, done);
    // With 2 of 5 reforms done, the present row has 2 lit and the next row 3. The cap keeps the
    // next row from asking for a sixth star.
    light(nextRow_, std::min(done + 1, n));
    litNow_ = std::max(litNow_, done);
    litNext_ = std::max(litNext_, std::min(done + 1, n));
    // At the last stage there is nothing to compare with, so the present row moves to the middle
    // alone. The place is absolute, so later redraws do not shift it again.
    if (done >= n && nowRow_) {
        nowRow_->setPosition({widgets_.require("panel_stars").getContentSize().width / 2, nowRow_->getPositionY()});
        if (nextRow_) nextRow_->setVisible(false);
        if (arrow_) arrow_->setVisible(false);
    }
}

void TaiTanReformDetailWindow::btnReformCallback() {
    WaitingView::startWaiting(widgets_.get("btn_reform"));
    // Stays off until a redraw finds no reform request out; the request's answer triggers one.
    enable(widgets_, "btn_reform", false);
    mgr<TaiTanMgr>().ReformTaiTan(titanID_);
}

void TaiTanReformDetailWindow::btnObtainCallback() {
    // Chooses the screen by whether the shop of this item is open now. Either way the window
    // closes after the other screen has been asked for.
    if (mgr<ShopMgr>().GetShopOpen(objectCateID::GOBLIN_SHOP_ITEM))
        ScreenRegistry::global().open(VARO_SCREEN("ExchangeShopController"),
                                      {{"managerid", objectCateID::GOBLIN_SHOP_ITEM}});
    else
        ScreenRegistry::global().open(VARO_SCREEN("GoblinShopController"), plat::Record::object());
    closeWindow();
}

void TaiTanReformDetailWindow::onCleanup() {
    hearing_.clear();
    WindowNewStyleBase::onCleanup();
}

// ---- repair ----

std::shared_ptr<TitanRepairBottom> TitanRepairBottom::create(std::optional<ObjectIdPair> titan) {
    return plat::makeNode<TitanRepairBottom>(titan);
}

void TitanRepairBottom::init(std::optional<ObjectIdPair> titan) {
    setName("TitanRepairBottom");
    load(kLayout);
    setText(widgets_, "lab_life_title", i18nText("str_hp"));
    if (auto* life = widgets_.get<plat::ui::LoadingBar>("bar_life")) look::fillInReadingDirection(*life);
    title(widgets_, "btn_repair", "str_repair");
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_repair"), this, &TitanRepairBottom::btnRepairCallback);
    hearing_ += mgr<TimeQueueMgr>().addModuleEventListener([this](const TimeQueueMgr::QueueChanged& e) {
        // The queue manager reports changes of other queues too; only those of the titan repair
        // concern the bar.
        if (e.queueType == WholeDefine::QueueType::TaiTanRepair) updateBarData(e.op);
    });
    // The answer ends the wait begun by the tap. It carries no check of its outcome here:
    // refreshState decides from the record whether a repair can be asked for again.
    hearing_ += mgr<BarracksMgr>().addEventListener<BarracksMgr::CureAnswered>([this] {
        sent_ = false;
        if (titan_) refreshState();
    });
    // The silver held is an input of the repair view, so a change in it can switch the button.
    hearing_ += mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(objectCateID::SILVER, 0, [this] {
        if (titan_) refreshState();
    });
    refreshView(titan);
}

void TitanRepairBottom::initView() {
    // The state is drawn first and the bar second: a running repair found by addTimeLoadingBar
    // then hides the button that refreshState may have shown.
    refreshState();
    addTimeLoadingBar();
}

void TitanRepairBottom::refreshState() {
    auto titan = record();
    if (!titan) return;
    // The reduction from the heroes' buffs is read at each redraw and handed to the rules, which
    // return the cost and time as finished texts.
    const double reduction = mgr<BuffMgr>().GetAdditionPercentageByAllHeroList(PropertyAdditionID::ReduceTitanCure);
    const auto view = titanrules::repairView(*titan, silverHeld(), reduction);
    // Held over the most reads left to right in Arabic too.
    setText(widgets_, "lab_titan_life", functionCommon::keptLeftToRight(view.hp));
    widgets_.require<plat::ui::LoadingBar>("bar_life").setPercent(float(view.hpPercent));
    setText(widgets_, "lab_repair_cost", view.cost);
    setText(widgets_, "lab_repair_time", view.time);
    title(widgets_, "btn_repair", view.buttonKey);
    // sent_ covers the time between the tap and the answer, in which the record does not show the
    // repair yet and a redraw would otherwise enable the button again.
    enable(widgets_, "btn_repair", view.enabled && !sent_);
    // The running repair's bar stands in the button's place.
    setShown(widgets_, "btn_repair", view.buttonShown && !bar_);
}

// Shows the first repair queue only. Without one, or without its time data, the panel stays as it
// is, so initView can call this unconditionally.
void TitanRepairBottom::addTimeLoadingBar() {
    const auto queues = QueueLogic::GetCureTroopTimeQueue(WholeDefine::QueueType::TaiTanRepair);
    if (queues.empty() || !queues.front().timeInfo) return;
    // Kept so that a later change event can look up this same queue.
    timeID_ = queues.front().timeInfo->timeID;
    if (!bar_) {
        TimeBarParam param;
        param.timeInfo = queues.front().timeInfo;
        auto bar = TimeLBSpeedUpAndCancelView::create(param);
        bar->setName("repair_bar");
        widgets_.require("panel_bar").addChild(bar);
        bar_ = bar.get();
    } else {
        // A bar already standing takes the new times; building a second one would leave the first
        // in the panel with nothing pointing to it.
        bar_->refreshView(queues.front().timeInfo);
    }
    setShown(widgets_, "btn_repair", false);
}

void TitanRepairBottom::removeTimeLoadingBar() {
    if (!bar_) return;
    bar_->removeFromParent();
    // Cleared because a set bar_ means "repair running" to refreshState, which hides the button
    // for as long as it is set.
    bar_ = nullptr;
}

void TitanRepairBottom::updateBarData(const std::string& type) {
    if (type == WholeDefine::OperateType::ADD) {
        // A queue that has started also ends the wait, whether or not the answer to the request
        // has come by then.
        sent_ = false;
        addTimeLoadingBar();
    } else if (type == WholeDefine::OperateType::REMOVE) {
        // The bar goes first: refreshState tests bar_, and in the other order the button would
        // stay hidden after the repair ended.
        removeTimeLoadingBar();
        if (titan_) refreshState();
    } else if (type == WholeDefine::OperateType::CHANGE && bar_) {
        // If the queue can no longer be found, the bar keeps its last times until the removal
        // event takes it away.
        if (auto queue = QueueLogic::GetTimeQueue(WholeDefine::QueueType::TaiTanRepair, timeID_))
            bar_->refreshView(queue->timeInfo);
    }
}

void TitanRepairBottom::btnRepairCallback() {
    auto titan = record();
    if (!titan) return;
    // Set before the request so that a redraw caused by it already finds the button locked. The
    // cure answer or the start of the queue clears it.
    sent_ = true;
    enable(widgets_, "btn_repair", false);
    mgr<BarracksMgr>().CureTaiTan(titan->getTaitanID(), titan->getLevel());
}

// ---- skills ----

std::shared_ptr<TitanSkillBottom> TitanSkillBottom::create(std::optional<ObjectIdPair> titan) {
    return plat::makeNode<TitanSkillBottom>(titan);
}

void TitanSkillBottom::init(std::optional<ObjectIdPair> titan) {
    setName("TitanSkillBottom");
    load(kLayout);
    title(widgets_, "btn_upgrade", "upgrade");
    title(widgets_, "btn_skill_info", "str_skill_detail");
    auto badge = BadgeLayer::create();
    badge->setName("badge");
    // Beside the button's right edge, clear of its title.
    if (auto* button = widgets_.get("btn_upgrade")) {
        const plat::Size size = button->getContentSize();
        // The badge is added to the button's parent, so its place is counted in the parent's
        // space. A button centred at x 300 and 200 wide puts it at 300 + 100 - 10 = 390.
        badge->setPosition(button->getPositionX() + size.width / 2 - 10, button->getPositionY() + size.height / 2 + 45);
        if (auto* parent = button->getParent()) parent->addChild(badge, 5);
    }
    // Hidden until initView has a skill to count points for; a titan without skills never gets
    // that far.
    badge->setVisible(false);
    badge_ = badge.get();
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_upgrade"), this, &TitanSkillBottom::btnUpgradeCallback);
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_skill_info"), this, &TitanSkillBottom::btnInfoCallback);
    hearing_ += mgr<TaiTanMgr>().addEventListener([this](const TaiTanMgr::RequestAnswered& e) {
        if (e.request == TaiTanMgr::Request::Skill) refreshSkillData();
    });
    // Silver decides both the colour of the cost and whether the upgrade is open, so a change
    // redraws the panel.
    hearing_ += mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(objectCateID::SILVER, 0,
                                                                                   [this] { refreshSkillData(); });
    refreshView(titan);
}

void TitanSkillBottom::refreshSkillData() {
    if (titan_) initView();
}

void TitanSkillBottom::initView() {
    auto titan = record();
    if (!titan) return;
    const auto list = titan->getSkillList().first;
    // Without skills the drawing stops here and skill_ keeps its former value.
    if (list.empty()) return;
    // The panel deals with the first skill of the list. Its id is stored because both button
    // handlers need it after the drawing is done.
    skill_ = list.front().first;
    const auto view = titanrules::skillView(*titan, skill_, silverHeld());
    image(widgets_, "img_skill", iconOf(skill_));
    setText(widgets_, "lab_skill_name", DescriptionLT::GetName(skill_));
    setText(widgets_, "lab_skill_point", i18nText("skill_point_num", {{"value", std::to_string(view.points)}}));
    setText(widgets_, "lab_skill_lv", "LV." + std::to_string(view.level));
    setText(widgets_, "lab_skill_cost", std::to_string(view.silver));
    colour(widgets_, "lab_skill_cost", view.silverShort ? kRed : kWhite);
    title(widgets_, "btn_upgrade", view.buttonKey);
    // The rules' verdict alone is not enough: while an upgrade is still out, a silver change may
    // redraw the panel, and the button has to stay off.
    enable(widgets_, "btn_upgrade", view.enabled && !mgr<TaiTanMgr>().requestOut(TaiTanMgr::Request::Skill));
    // The count is the points left, but whether the badge is seen is a separate decision of the
    // rules.
    badge_->setCount(view.points);
    badge_->setVisible(view.badge);
}

void TitanSkillBottom::btnUpgradeCallback() {
    // A skill id of 0 stands for no skill drawn yet, so there is nothing to upgrade.
    if (!titan_ || skill_ == 0) return;
    WaitingView::startWaiting(widgets_.get("btn_upgrade"));
    enable(widgets_, "btn_upgrade", false);
    mgr<TaiTanMgr>().UpgradeSkill(*titan_, skill_);
}

void TitanSkillBottom::btnInfoCallback() {
    if (!titan_ || skill_ == 0) return;
    // The window receives the ids alone and reads the titan's record itself, so it follows later
    // changes without this panel.
    functionCommon::addWidgetToCurWindow(TaiTanSkillUpgradeWindow::create(*titan_, skill_), kDetailZ);
}

// ---- the skill upgrade window ----

std::shared_ptr<TaiTanSkillUpgradeWindow> TaiTanSkillUpgradeWindow::create(ObjectIdPair titan, int64_t skill) {
    // As in the reform window, initWindow has to run before init adds the layout.
    return plat::makeNode<TaiTanSkillUpgradeWindow>(
        plat::beforeInit([](TaiTanSkillUpgradeWindow& window) { window.initWindow(); }), titan, skill);
}

void TaiTanSkillUpgradeWindow::init(ObjectIdPair titan, int64_t skill) {
    setName("TaiTanSkillUpgradeWindow");
    titanID_ = titan;
    skill_ = skill;
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) addToWindowCenter(loaded->root);
    widgets_.require("img_bg").setTouchEnabled(true);
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_close"), this, &TaiTanSkillUpgradeWindow::closeWindow);
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_ugrade"), this,
                               &TaiTanSkillUpgradeWindow::btnUpgradeCallback);
    // The description and the icon depend on the skill alone, which stays the same for the
    // window's life, so they are set here and not at each redraw.
    setText(widgets_, "lab_des", DescriptionLT::GetDes(skill).value_or(""));
    setText(widgets_, "label_skill_str", i18nText("str_next_level"));
    setText(widgets_, "lab_title", i18nText("hero_skill_title"));
    image(widgets_, "img_skil_icon", iconOf(skill));
    title(widgets_, "btn_ugrade", "upgrade");
    auto again = [](TaiTanSkillUpgradeWindow& w) { w.refreshView(); };
    // Both events lead to the same full redraw; the listeners hold the window weakly instead of by
    // a bare pointer.
    hearing_ += mgr<TaiTanMgr>().addEventListener<TaiTanMgr::TitanViewRefresh>(plat::weakly(this, again));
    hearing_ += mgr<TaiTanMgr>().addEventListener<TaiTanMgr::RequestAnswered>(plat::weakly(this, again));
    refreshView();
}

void TaiTanSkillUpgradeWindow::refreshView() {
    auto titan = mgr<TaiTanMgr>().getTaiTanByID(titanID_);
    if (!titan) return;
    const auto view = titanrules::skillView(*titan, skill_, silverHeld());
    setText(widgets_, "lab_skill_name", DescriptionLT::GetName(skill_));
    setText(widgets_, "lab_level", "Lv " + std::to_string(view.level));
    setText(widgets_, "lab_skill_point", i18nText("skill_point_num", {{"value", std::to_string(view.points)}}));
    // Worked out before the branch because both cases show it, though in different labels.
    const std::string now = titanrules::skillEffect(*titan, skill_, view.level);
    enable(widgets_, "btn_ugrade", view.enabled && !mgr<TaiTanMgr>().requestOut(TaiTanMgr::Request::Skill));
    title(widgets_, "btn_ugrade", view.buttonKey);
    setShown(widgets_, "img_res", view.hasNext);
    setShown(widgets_, "lab_res_num", view.hasNext);
    // With a level left, the effects of both levels are shown side by side: at level 4 the current
    // label takes the effect of 4 and the next one that of 5. The effect of level + 1 is asked for
    // in this case only.
    if (view.hasNext) {
        setText(widgets_, "lab_cur_buff", now);
        setText(widgets_, "label_skill_str", i18nText("str_next_level"));
        setText(widgets_, "lab_next_buff", titanrules::skillEffect(*titan, skill_, view.level + 1));
        setText(widgets_, "lab_res_num", std::to_string(view.silver));
        colour(widgets_, "lab_res_num", view.silverShort ? kRed : kWhite);
    } else {
        // At the last level the label that read "next level" carries the current effect instead,
        // and the other two are emptied so that no text of an earlier level remains.
        setText(widgets_, "label_skill_str", now);
        setText(widgets_, "lab_cur_buff", "");
        setText(widgets_, "lab_next_buff", "");
    }
}

void TaiTanSkillUpgradeWindow::btnUpgradeCallback() {
    WaitingView::startWaiting(widgets_.get("btn_ugrade"));
    // Switched off at once against a second tap; refreshView turns it on again when no skill
    // request is out and the rules allow another level.
    enable(widgets_, "btn_ugrade", false);
    mgr<TaiTanMgr>().UpgradeSkill(titanID_, skill_);
}

void TaiTanSkillUpgradeWindow::onCleanup() {
    // Ends the listening before the base window cleans up, so no event redraws a window that is
    // being taken down.
    hearing_.clear();
    WindowNewStyleBase::onCleanup();
}

}  // namespace varo
