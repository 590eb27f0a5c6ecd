/*
 * Cards passed to display() collect in one static batch, which tick() watches until it stops
 * growing and then hands whole to startDisplay(). That opens an overlay on a dark shade, and
 * init() sends it down the single path or the grid path. Both paths get their card views from
 * viewFor(), which borrows free ones from the shared cache before making new ones. onCleanup()
 * ends the timers, gives the borrowed views back and sends the operation result if it has not gone
 * out yet.
 */
#include "app/views/techcard/ScienceCardObtainDisplay.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/whole/ScienceCards.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/models/gViewEvent.h"
#include "app/util/I18n.h"
#include "app/views/techcard/ScienceCard.h"
#include "app/views/techcard/ScienceCardRules.h"
#include "app/views/techcard/ScienceCardViewEvents.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"

namespace varo {

namespace {
constexpr const char* kBurst = "FxSJXG";
constexpr float kPanelH = 160;

// The batch is the class's: every announcement of the run feeds it.
struct Batch {
    ScienceCardMgr::CardList cards;
    size_t noted = 0;
    plat::Subscription timer;
};
Batch& batch() {
    static Batch b;
    return b;
}

// The slot holds a bare pointer and owns nothing, so whoever sets a cache here has to set null
// again before that cache is destroyed.
CardCache*& cacheSlot() {
    static CardCache* cache = nullptr;
    return cache;
}

void tick() {
    Batch& b = batch();
    if (b.cards.size() != b.noted) {
        b.noted = b.cards.size();
        return;
    }
    // The batch is emptied and its timer stopped before the display opens, so a card announced
    // from then on starts a new batch with its own timer.
    auto cards = std::move(b.cards);
    b.cards.clear();
    b.noted = 0;
    b.timer.cancel();
    ScienceCardObtainDisplay::startDisplay(cards);
}
}  // namespace

CardCache* getCardCacheList() { return cacheSlot(); }
void setCardCacheList(CardCache* cache) { cacheSlot() = cache; }

void ScienceCardObtainDisplay::display(const ScienceCardMgr::Card& card) {
    Batch& b = batch();
    b.cards.push_back(card);
    // While the timer runs, the card just joins the batch. `noted` is left alone here, because the
    // difference between it and the size is how tick() sees growth.
    if (b.timer.active()) return;
    b.noted = b.cards.size();
    b.timer = plat::sharedScheduler().schedule([](double) { tick(); }, kBatchTick);
}

size_t ScienceCardObtainDisplay::pendingCards() { return batch().cards.size(); }

void ScienceCardObtainDisplay::resetBatch() {
    batch().timer.cancel();
    batch().cards.clear();
    batch().noted = 0;
}

std::shared_ptr<ScienceCardObtainDisplay> ScienceCardObtainDisplay::startDisplay(
    const ScienceCardMgr::CardList& cards) {
    const plat::Size win = plat::Director::shared().getWinSize();
    auto shade = plat::LayerColor::create({0, 0, 0, 100}, win);
    shade->setName("ScienceCardObtainShade");
    // The view is put under the shade, and the shade into the window, before init() runs, so
    // init() already works on an attached node.
    return plat::makeNode<ScienceCardObtainDisplay>(plat::beforeInit([&](ScienceCardObtainDisplay& view) {
                                                        shade->addChild(view.shared_from_this());
                                                        functionCommon::addWidgetToCurWindow(shade, 99);
                                                    }),
                                                    cards);
}

void ScienceCardObtainDisplay::init(const ScienceCardMgr::CardList& cards) {
    setName("ScienceCardObtainDisplay");
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    cards_ = cards;
    effectTimer_ = scheduleOnce([this] { playEffect(); }, kEffectDelay);
    auto panel = [&](const char* name, float y, float h) {
        auto p = plat::ui::Layout::create();
        p->setName(name);
        p->setContentSize({win.width, h});
        p->setAnchorPoint({0.5f, 0.5f});
        p->setPosition(win.width / 2, y);
        addChild(p, 1);
        return p.get();
    };
    panelTop_ = panel("panel_top", win.height - kPanelH / 2, kPanelH);
    panelBottom_ = panel("panel_bottom", kPanelH / 2, kPanelH);
    panelCard_ = panel("panel_card", win.height / 2, ScienceCard::kHeight);
    auto title = factory::newLabel(i18nText("obtain_science_card"), 30, plat::Color{98, 255, 231});
    title->setName("lab_title");
    title->setPosition(win.width / 2, kPanelH / 2);
    panelTop_->addChild(title);
    setTouchEnabled(true);
    functionCommon::registerWidgetTouchEventListener(
        this, plat::weakly(this, [](ScienceCardObtainDisplay& self, plat::ui::Widget&) { self.close(); }));
    mgr<ScienceCardMgr>().sortCardItem();
    // The list must hold at least one card, since the grid path reads the first one at once.
    // tick() keeps to this: the timer starts only after a card is pushed, and resetBatch() stops
    // it when it empties the batch.
    if (cards_.size() == 1)
        showSingle();
    else
        showGrid();
}

// A cached view counts as free while it has no parent. The caller must therefore add the returned
// view to a node before asking for another, or the same view would be handed out twice. When no
// cache is set or all its views are in use, a new one is made, and that one is not listed in
// `borrowed_`.
std::shared_ptr<ScienceCard> ScienceCardObtainDisplay::viewFor(const ScienceCardMgr::Card& card, bool skillTouch) {
    if (CardCache* cache = getCardCacheList()) {
        for (const auto& view : *cache) {
            if (view->getParent()) continue;
            view->refreshData(card);
            view->setSkillTouchEnabled(skillTouch);
            borrowed_.push_back(view);
            return view;
        }
    }
    return ScienceCard::create(card, skillTouch);
}

void ScienceCardObtainDisplay::showSingle() {
    auto view = viewFor(cards_.front(), true);
    // A borrowed view may come from an earlier grid, where it was shrunk and turned, so scale and
    // rotation are set afresh.
    view->setScale(1);
    view->setRotation(0);
    view->setPosition(panelCard_->getContentSize().width / 2, panelCard_->getContentSize().height / 2);
    panelCard_->addChild(view);
    panelTop_->runAction(plat::MoveBy::create(1.2, {0, 280}));
    panelBottom_->runAction(plat::MoveBy::create(1.2, {0, -280}));
    panelCard_->setOpacity(0);
    panelCard_->setScale(0.2f);
    // The card panel fades in for 0.2 s, reports the result, then makes two full turns while
    // growing for 1.0 s. The total of 1.2 s matches the time the top and bottom panels take to
    // slide out.
    panelCard_->runAction(plat::Sequence::create(
        {plat::FadeIn::create(0.2), plat::CallFunc::create(plat::weakly(this, &ScienceCardObtainDisplay::sendResult)),
         plat::Spawn::create({plat::RotateBy::create(1.0, 720), plat::ScaleTo::create(1.0, 1)})}));
}

void ScienceCardObtainDisplay::showGrid() {
    const plat::Size win = getContentSize();
    const float freeHeight = win.height - panelTop_->getContentSize().height - panelBottom_->getContentSize().height;
    // Twelve cells form four rows of three, and the row height sets the scale. In a window 960
    // high the two panels leave 640, so a row is 160 high and the cell width follows from the
    // card's proportions.
    const float rowH = freeHeight / 4;
    const float cellW = rowH * ScienceCard::kWidth / ScienceCard::kHeight;
    gridScale_ = cellW / ScienceCard::kWidth;
    const float left = win.width / 2 - 1.5f * cellW;
    const float top = win.height / 2 - 25 + 2 * rowH;
    for (int i = 0; i < kCells; ++i) {
        auto cell = plat::Node::create();
        cell->setName("cell_" + std::to_string(i + 1));
        cell->setContentSize({cellW, rowH});
        cell->setPosition(left + float(i % 3) * cellW, top - float(i / 3 + 1) * rowH);
        addChild(cell, 2);
        cells_.push_back(cell.get());
    }
    // The first card is dealt at once and counts as column 0; the timer then deals columns 1 to 3.
    placeInCell(0);
    columnTimer_ = schedule([this](double) { dealColumn(); }, kColumnTick);
    panelTop_->setLocalZOrder(3);
    panelBottom_->setLocalZOrder(3);
    panelTop_->runAction(plat::MoveBy::create(0.5, {0, panelTop_->getContentSize().height}));
    panelBottom_->runAction(plat::MoveBy::create(0.5, {0, -panelBottom_->getContentSize().height}));
}

void ScienceCardObtainDisplay::dealColumn() {
    ++column_;
    // Cards beyond the limit are not shown. The limit may not exceed 10, because card 10 already
    // takes cell 12, the last one.
    const size_t shown = std::min<size_t>(cards_.size(), sciencecard::kMostShown);
    for (size_t k = 2; k <= shown; ++k)
        if (sciencecard::resultColumn(int(k)) == column_) placeInCell(k - 1);
    if (column_ >= 3) columnTimer_.cancel();
}

void ScienceCardObtainDisplay::placeInCell(size_t index) {
    // Three countings meet here: `index` and `cells_` start at 0, card and cell numbers at 1.
    // Index 1 is card 2, which goes to cell 4 and so to `cells_[3]`, the left end of the second
    // row.
    plat::Node* cell = cells_[size_t(sciencecard::resultCell(int(index + 1)) - 1)];
    auto view = viewFor(cards_[index], false);
    view->setRotation(0);
    view->setScale(0);
    view->setOpacity(0);
    view->setPosition(cell->getContentSize().width / 2, cell->getContentSize().height / 2);
    cell->addChild(view);
    view->runAction(plat::Sequence::create(
        {plat::FadeIn::create(0.2),
         plat::Spawn::create({plat::RotateBy::create(1.0, 720), plat::ScaleTo::create(1.0, gridScale_)})}));
}

ScienceCard* ScienceCardObtainDisplay::cellCard(int cell) const {
    if (cell < 1 || size_t(cell) > cells_.size()) return nullptr;
    const auto& children = cells_[size_t(cell - 1)]->getChildren();
    return children.empty() ? nullptr : dynamic_cast<ScienceCard*>(children.front().get());
}

void ScienceCardObtainDisplay::playEffect() {
    functionCommon::playSoundDeffectWithName("levelup.aac");
    auto burst = functionCommon::createArmature(kBurst);
    burst->setName(kBurst);
    burst->getAnimation().play("Animation1", -1, 0);
    burst->setPosition(getContentSize().width / 2, getContentSize().height / 2 + 20);
    addChild(burst, 10);
    burst_ = burst.get();
    burstRemoval_ = scheduleOnce(
        [this] {
            // `burst_` is a bare pointer to a child, so it is cleared together with the removal;
            // burstShown() relies on that.
            if (!burst_) return;
            burst_->removeFromParent(true);
            burst_ = nullptr;
        },
        kBurstSeconds);
}

// Runs after the fade for a lone card, but only from onCleanup() for a grid. The flag is set
// before the events go out, so a listener that closes the display cannot cause a second pair.
void ScienceCardObtainDisplay::sendResult() {
    if (resultSent_ || cards_.empty()) return;
    resultSent_ = true;
    const ObjectIdPair first = cards_.front()->id();
    namespace op = WholeDefine::scienceCardOperType;
    gViewEvent().dispatchEvent(ViewEvents::ScienceCardOperatorResult{op::TitanTechCardFuse, first});
    gViewEvent().dispatchEvent(ViewEvents::ScienceCardOperatorResult{op::TitanTechCardTransform, first});
}

void ScienceCardObtainDisplay::close() {
    // Removing the shade can release the last other reference to this display, so a strong one is
    // held until the function ends.
    auto self = plat::weakRef(this).lock();
    if (plat::Node* shade = getParent())
        shade->removeFromParent(true);
    else
        removeFromParent(true);
}

void ScienceCardObtainDisplay::onCleanup() {
    columnTimer_.cancel();
    effectTimer_.cancel();
    burstRemoval_.cancel();
    plat::ArmatureDataManager::shared().removeArmatureFileInfo(std::string(kBurst) + ".json");
    // The borrowed views go back to the cache free.
    for (const auto& view : borrowed_) view->removeFromParent(false);
    borrowed_.clear();
    sendResult();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
