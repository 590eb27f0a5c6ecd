/*
 * Draws card slots, groups views into rows, and feeds those rows to a lazily filled list. The list
 * asks its owner for a row count, for an empty row and for that row's records; ScienceCardRows
 * answers all three from the owner's flat record list. A row then makes or refreshes its views
 * through the two functions of its ViewClass, so the row code knows no concrete view type. Records
 * travel as std::any, and the type put in by the owner must be the one the ViewClass casts to.
 */
#include "app/views/techcard/ScienceCardSlots.h"

#include <algorithm>

#include "app/kit/images/SizedImage.h"
#include "app/views/techcard/ScienceCard.h"
#include "app/widgets/NodeEx.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
constexpr float kSlotW = ScienceCardBlank::kWidth, kSlotH = ScienceCardBlank::kHeight;
constexpr float kBlankRowHeight = 261;
}  // namespace

// ---- a slot ----

std::shared_ptr<ScienceCardBlank> ScienceCardBlank::create(const SlotRecord& record) {
    return plat::makeNode<ScienceCardBlank>(record);
}

// callback_ is stored first because setCardState, called last, ends in setAccepts, which enables
// touch only when there is a callback. Later records do not replace it, so a slot that is ever to
// answer taps needs its callback here.
void ScienceCardBlank::init(const SlotRecord& record) {
    setName("ScienceCardBlank");
    callback_ = record.callback;
    setContentSize({kSlotW, kSlotH + 10});
    setAnchorPoint({0.5f, 0.5f});
    auto bg = plat::ui::ImageView::create();
    showSizedImage(*bg, kBackground, {kSlotW, kSlotH});
    bg->setName("img_slot_bg");
    bg->setPosition(kSlotW / 2, (kSlotH + 10) / 2);
    addChild(bg, -1);
    if (callback_)
        functionCommon::registerWidgetTouchEventListener(
            this, [](plat::ui::Widget& w) { static_cast<ScienceCardBlank&>(w).tapped(); });
    setCardState(record);
}

// An ordinary slot passes null: its callback learns that the slot was tapped, not which card it
// holds.
void ScienceCardBlank::tapped() {
    if (accepts_ && callback_) callback_(nullptr);
}

void ScienceCardBlank::setAccepts(bool on) {
    accepts_ = on;
    setTouchEnabled(on && callback_);
}

// States below 3 drop the held card and hide its view without destroying it, so a later card can
// reuse that view. State 1 picks the question mark, and other values below 3 the plus. Whether the
// slot takes taps comes from materialClick alone, not from the state.
void ScienceCardBlank::setCardState(const SlotRecord& record) {
    if (record.state < 3) {
        const char* picture = record.state == 1 ? "icon_question.png" : "button_plus_normal_1.png";
        if (!placeholder_) {
            auto image = plat::ui::ImageView::create();
            image->setName("img_placeholder");
            image->setPosition(kSlotW / 2, (kSlotH + 10) / 2);
            addChild(image, 1);
            placeholder_ = image.get();
        }
        showSizedImage(*placeholder_, picture, {90, 90});
        if (cardView_) cardView_->setVisible(false);
        cardItem_ = nullptr;
    } else {
        if (placeholder_) placeholder_->setVisible(false);
        addCardItem(record.cardItem);
    }
    setAccepts(record.materialClick);
}

void ScienceCardBlank::addCardItem(const ScienceCardMgr::Card& card) {
    if (!cardView_) {
        auto view = ScienceCard::create(card, false);
        view->setScale(0.5f);
        view->setPosition(kSlotW / 2, (kSlotH + 10) / 2);
        // The card gives up its own touches, leaving them to the slot around it.
        view->setTouchEnabled(false);
        addChild(view, 2);
        cardView_ = view.get();
    } else {
        cardView_->refreshData(card);
    }
    // Needed for a reused view, which setCardState hides when the slot is emptied.
    cardView_->setVisible(true);
    cardItem_ = card;
}

// The layer has the slot's size and a central anchor, so its three trails, at the middle and 40
// below and above it, turn about the slot's centre. It removes itself after the one full turn; a
// second call meanwhile adds another layer.
void ScienceCardBlank::playEffect() {
    auto layer = plat::Node::create();
    layer->setName("strengthen_effect");
    layer->setContentSize(getContentSize());
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    const float cx = getContentSize().width / 2, cy = getContentSize().height / 2;
    for (float dy : {0.f, -40.f, 40.f}) {
        auto trail = plat::ParticleSystem::create("lizituowei.plist");
        trail->setPosition(cx, cy + dy);
        layer->addChild(trail);
    }
    layer->runAction(plat::Sequence::create({plat::RotateBy::create(1.0, 360), plat::RemoveSelf::create()}));
    addChild(layer, 100);
}

std::shared_ptr<ScienceCardBlankResult> ScienceCardBlankResult::create(const SlotRecord& record) {
    std::shared_ptr<ScienceCardBlankResult> slot = plat::makeNode<ScienceCardBlankResult>(record);
    slot->setName("ScienceCardBlankResult");
    return slot;
}

// Not virtual: a call through a ScienceCardBlank reference runs the base version and leaves
// tapping to materialClick. The order matters too, since setCardState ends by applying
// materialClick, which the state test here then overrides.
void ScienceCardBlankResult::refreshData(const SlotRecord& record) {
    setCardState(record);
    setAccepts(record.state > 2);
}

// Unlike the base slot, hands over the held card, so the callback can show it.
void ScienceCardBlankResult::tapped() {
    if (acceptsTaps() && callback_) callback_(cardItem_);
}

// ---- a row ----

std::shared_ptr<ScienceCardRowLayer> ScienceCardRowLayer::create(const std::vector<std::any>& records,
                                                                 ViewClass viewClass, float scale) {
    std::shared_ptr<ScienceCardRowLayer> row(new ScienceCardRowLayer());
    row->setName("ScienceCardRowLayer");
    // The class and the scale must be in place before setData, which makes the views from them.
    row->class_ = std::move(viewClass);
    row->scale_ = scale;
    const float width = plat::Director::shared().getWinSize().width;
    if (row->class_.isBlank)
        row->setContentSize({width * scale, blankRowHeight() * scale});
    else
        row->setContentSize({width, 277.75f});
    row->setData(records);
    return row;
}

// Fills positions from the left and makes a view only when its position is first used; records
// beyond the number of centres are ignored. A row that goes from three records to two refreshes
// the first two views and hides the third, which a later third record refreshes and shows again.
void ScienceCardRowLayer::setData(const std::vector<std::any>& records) {
    for (size_t i = 0; i < records.size() && i < class_.centres.size(); ++i) {
        if (views_.size() <= i) {
            auto view = class_.make(records[i]);
            view->setScale(class_.scale * scale_);
            view->setAnchorPoint({0.5f, 0});
            view->setPosition(class_.centres[i] * scale_, 0);
            addChild(view);
            views_.push_back(view.get());
        } else {
            // The refreshers cast the view without a check, which holds because views_ contains
            // only what make of the same class returned.
            class_.refresh(*views_[i], records[i]);
        }
    }
    for (size_t i = 0; i < views_.size(); ++i) views_[i]->setVisible(i < records.size());
}

float ScienceCardRowLayer::blankRowHeight() {
    // A row of slots is at least a slot high: the slot's drawn ground stands
    // 10 points above its foot.
    return std::max(kBlankRowHeight, (kSlotH + 10) * ScienceCardBlank::getScale());
}

ScienceCardRowLayer::ViewClass ScienceCardRowLayer::blanks() {
    ViewClass c;
    c.scale = ScienceCardBlank::getScale();
    c.centres = ScienceCardBlank::getPositonList();
    c.isBlank = true;
    c.make = [](const std::any& r) { return ScienceCardBlank::create(std::any_cast<SlotRecord>(r)); };
    c.refresh = [](plat::Node& v, const std::any& r) {
        static_cast<ScienceCardBlank&>(v).refreshData(std::any_cast<SlotRecord>(r));
    };
    return c;
}

ScienceCardRowLayer::ViewClass ScienceCardRowLayer::pokedexCards() {
    ViewClass c;
    c.scale = ScienceCard::getScale();
    c.centres = ScienceCard::getPositonList();
    c.make = [](const std::any& r) { return ScienceCardPokedex::create(std::any_cast<PokedexRecord>(r)); };
    c.refresh = [](plat::Node& v, const std::any& r) {
        static_cast<ScienceCardPokedex&>(v).refreshData(std::any_cast<PokedexRecord>(r));
    };
    return c;
}

// The records are shared pointers, so the views work on the owner's own records and not on copies.
ScienceCardRowLayer::ViewClass ScienceCardRowLayer::selectCards() {
    ViewClass c;
    c.scale = ScienceCard::getScale();
    c.centres = ScienceCard::getPositonList();
    c.make = [](const std::any& r) { return ScienceCardClickSelect::create(std::any_cast<SelectRecordPtr>(r)); };
    c.refresh = [](plat::Node& v, const std::any& r) {
        static_cast<ScienceCardClickSelect&>(v).refreshData(std::any_cast<SelectRecordPtr>(r));
    };
    return c;
}

// ---- the list ----

std::shared_ptr<ScienceCardListViewLayer> ScienceCardListViewLayer::create(ListDataSource* owner, float width,
                                                                           float height) {
    std::shared_ptr<ScienceCardListViewLayer> layer(new ScienceCardListViewLayer());
    layer->setName("ScienceCardListViewLayer");
    layer->setContentSize({width, height});
    ListViewBase::Options o;
    o.viewRect = {0, 0, width, height};
    o.async = true;
    auto list = UIListViewEx::create(o);
    list->setName("science_card_list");
    list->setTwiningEnabled(true);
    // The owner must be set before reload, which turns to it for the rows. It is passed as a plain
    // pointer and has to outlive the list.
    list->setDelegateClass(owner);
    layer->addChild(list);
    layer->list_ = list.get();
    list->reload();
    return layer;
}

void ScienceCardListViewLayer::refreshListLayer() { list_->reloadAsyn(); }

// Rounds up to whole rows: 7 records give (7 + 2) / 3 = 3 rows, none give 0.
int ScienceCardRows::GetDataArrCount() { return static_cast<int>((rowRecords().size() + 2) / 3); }

// Every row starts without records, so the index does not matter here; GetData supplies the
// content.
plat::Node::Ptr ScienceCardRows::GetItem(int) {
    auto row = ScienceCardRowLayer::create({}, rowClass(), rowScale());
    NodeEx::retainNodeListeners(*row);
    return row;
}

// Rows count from 1. With 7 records, row 3 covers positions 6 up to min(7, 9) = 7 and so holds one
// record. The result is a vector of std::any inside a std::any, exactly the type the row's setData
// unwraps.
std::any ScienceCardRows::GetData(int index) {
    const auto all = rowRecords();
    const size_t from = size_t(3 * (index - 1));
    const size_t to = std::min(all.size(), size_t(3 * index));
    std::vector<std::any> row;
    for (size_t i = from; i < to; ++i) row.push_back(all[i]);
    return row;
}

}  // namespace varo
