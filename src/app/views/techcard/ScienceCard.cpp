/*
 * Draws one tech card as a layered stack of images, labels and buttons, and builds two list cells
 * and a full-screen view on that drawing. The parts are built once in init, which ends in
 * refreshData; showing another card means calling refreshData again, which resets the texts,
 * marks, tint and tap states. Tapping an effect button swaps the level line for that effect's text
 * and back. The two cells run the base refresh first and then lay their own state over it, so that
 * order matters. Cards are held by pointer, so clearing isNew on a cell's card changes the object
 * its record points to as well. The full view is also registered by name, so that it can be opened
 * with a card's two ids.
 */
#include "app/views/techcard/ScienceCard.h"

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ScienceCardLT.h"
#include "app/constant/whole/Equipment.h"
#include "app/constant/whole/Quality.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/images/SizedImage.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/techcard/ScienceCardCategory.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/techcard/ScienceCardRules.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
namespace C = WholeDefine::Colors;
constexpr float kW = ScienceCard::kWidth, kH = ScienceCard::kHeight;
// The category icon at the card's top left corner.
constexpr float kCategorySide = 48, kCategoryX = 36;
// The card's picture in the window of the card's body (its art's window),
// under a band that holds the name on two lines.
constexpr float kPictureSide = 266, kPictureY = 298;
constexpr float kNewW = 70, kNewH = 40;
constexpr plat::Color kCardGrey{110, 110, 110};
// Heights count from the card's bottom edge: the text line is centred at 52, the 72-point effect
// buttons span 84 to 156, and the picture spans 165 to 431. Moving one of them means checking its
// neighbours.
constexpr float kBenefitY = 120;
// Centres are 90 apart around the card's middle at 180, which leaves 18 points between the
// 72-point buttons. The array holds three entries, and the limit of three in refreshData keeps the
// index inside it.
const float kBenefitX[3] = {90, 180, 270};
// An effect's icon within its 72-point button, whole: its picture is square
// and larger, and stretching it by its edges garbles its drawing.
constexpr float kBenefitIconSide = 48;

// A colour other than the three listed gets the first frame, so an unexpected value still yields a
// picture.
std::string frameOf(int64_t color) {
    switch (color) {
        case C::GREEN:
            return "icon_sci_card_2.png";
        case C::BLUE:
            return "icon_sci_card_3.png";
        case C::PURPLE:
            return "icon_sci_card_4.png";
        default:
            return "icon_sci_card_1.png";
    }
}

// The table's "unKnown" counts as no name, so the card shows an empty line instead of that word.
std::string nameOf(int64_t kind) {
    std::string name = DescriptionLT::GetName(kind);
    return name == "unKnown" ? std::string() : name;
}

// The returned pointer does not own the view: the parent keeps it alive once it is added, so it is
// valid only as long as the view stays a child.
plat::ui::ImageView* sized(plat::Node& parent, const std::string& image, plat::Size size, plat::Vec2 at, int z = 0) {
    auto view = plat::ui::ImageView::create();
    showSizedImage(*view, image, size);
    view->setPosition(at.x, at.y);
    parent.addChild(view, z);
    return view.get();
}
}  // namespace

std::shared_ptr<ScienceCard> ScienceCard::create(const ScienceCardMgr::Card& card, bool skillTouch) {
    return plat::makeNode<ScienceCard>(card, skillTouch);
}

// Expected to run once per view, since it adds children without removing earlier ones. The member
// pointers it fills are plain pointers to children, which the card itself owns.
void ScienceCard::init(const ScienceCardMgr::Card& card, bool skillTouch) {
    setName("ScienceCard");
    skillTouch_ = skillTouch;
    setContentSize({kW, kH});
    setAnchorPoint({0.5f, 0.5f});
    auto picture = plat::ui::ImageView::create();
    showIconWithin(*picture, "icon_sci_card_1.png", kPictureSide);
    picture->setPosition(kW / 2, kPictureY);
    addChild(picture, 0);
    image_ = picture.get();
    image_->setName("img_card");
    // The z order carries the layout: picture 0, frame 1 over it, category icon 2, texts 3, effect
    // buttons 4, selection ring 5, equipped mark 6, new mark 7. The pick-list cell adds its tick
    // and magnifier at 8.
    frame_ = sized(*this, "icon_sci_card_1.png", {kW, kH}, {kW / 2, kH / 2}, 1);
    frame_->setName("img_frame");
    category_ = sized(*this, "icon_sci_type_millity.png", {kCategorySide, kCategorySide}, {kCategoryX, kH - 44}, 2);
    category_->setName("img_category");
    auto name = factory::newLabel("", 22, plat::colors::White, "Arial");
    name->setName("lab_name");
    name->setAlignment(plat::TextHAlignment::Center);
    // The name's widest line starts beside the category icon, not over it.
    name->setPosition(kCategoryX + kCategorySide / 2 + 4 + float(sciencecard::kNameWidth) / 2, kH - 44);
    addChild(name, 3);
    name_ = name.get();
    auto level = factory::newLabel("", 22, plat::colors::White);
    level->setName("lab_level");
    level->setPosition(kW / 2, 52);
    addChild(level, 3);
    level_ = level.get();
    auto benefit = factory::newLabel("", 20, plat::colors::White);
    benefit->setName("lab_benefit");
    // A fixed width of 306 with a free height makes the text wrap, so its content height tells
    // layoutBenefitLine whether it fits.
    benefit->setDimensions(306, 0);
    benefit->setPosition(kW / 2, 52);
    addChild(benefit, 3);
    benefitText_ = benefit.get();
    // The ring gets no position here; tapBenefit moves it onto the tapped button before showing
    // it.
    auto ring = plat::ui::ImageView::create();
    showSizedImage(*ring, "icon_sci_skill_select.png", {84, 84});
    ring->setName("img_skill_select");
    ring->setVisible(false);
    addChild(ring, 5);
    ring_ = ring.get();
    auto equipped = plat::ui::ImageView::create();
    showSizedImage(*equipped, "icon_card_select.png", {kW, kH});
    equipped->setName("img_equipped");
    equipped->setPosition(kW / 2, kH / 2);
    addChild(equipped, 6);
    equipped_ = equipped.get();
    // The new mark on the picture's top left corner: the band above is the
    // name's, on two lines where it needs them, and the picture's top right
    // holds the kind's emblem.
    new_ = sized(*this, "icon_word_new.png", {kNewW, kNewH},
                 {(kW - kPictureSide) / 2 + kNewW / 2 + 4, kPictureY + kPictureSide / 2 - kNewH / 2 - 4}, 7);
    new_->setName("img_new");
    // All parts must exist by now, because refreshData uses them without null checks. The call is
    // to the base version, so a derived cell has to run its own refreshData after creation.
    refreshData(card);
}

// Switches the view to another card and drops what the last one left behind: an open effect text,
// the ring, the tap states and the grey tint. With a null card only card_ changes; the drawing
// stays as it was and tapBenefit ignores taps.
void ScienceCard::refreshData(const ScienceCardMgr::Card& card) {
    card_ = card;
    if (!card) return;
    // The effects depend on both the card's kind and its level, so they are read anew each time. A
    // kind or level without a list gives no effects, and every button is hidden below.
    benefits_.clear();
    for (const auto& kv :
         ScienceCardLT::getSkillList(card->ObjectID_, card->lv_).value_or(std::vector<GeneralLogic::KeyValue>{}))
        benefits_.emplace_back(kv.key, kv.value);
    frame_->loadTexture(frameOf(card->qualityColor));
    // Whole in the window, in its own shape: stretched by its edges, its
    // round emblem would not stay round.
    showIconWithin(*image_, DescriptionLT::GetIcon(card->ObjectID_).value_or("icon_sci_card_1.png"), kPictureSide);
    const auto category = scienceCardCategory::byCate(card->cardType_);
    category_->loadTexture(category ? category->icon : "icon_sci_type_millity.png");
    // Buttons made when first needed, then reused.
    while (buttons_.size() < benefits_.size() && buttons_.size() < 3) {
        // The index is also the button's identity: it picks the picture (0 gives
        // icon_sci_skill_1.png), the position and the entry that tapBenefit opens. Effects past
        // the third stay in benefits_ but get no button.
        const size_t i = buttons_.size();
        auto button = plat::ui::Button::create("icon_sci_skill_" + std::to_string(i + 1) + ".png");
        button->setName("btn_skill_" + std::to_string(i + 1));
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize({72, 72});
        button->setPosition(kBenefitX[i], kBenefitY);
        addChild(button, 4);
        auto icon = plat::ui::ImageView::create();
        showIconWithin(*icon, "icon_sci_skill_1.png", kBenefitIconSide);
        icon->setName("img_benefit_icon");
        icon->setPosition(36, 36);
        button->addChild(icon);
        // The callback holds the index, not the effect, so a reused button opens the effect of the
        // card shown at the time of the tap.
        functionCommon::registerWidgetTouchEventListener(
            button.get(), plat::weakly(this, [i](ScienceCard& self, plat::ui::Widget&) { self.tapBenefit(i); }));
        buttons_.push_back(button.get());
        icons_.push_back(icon.get());
    }
    // Assigned after the buttons are made, so that there is one flag per button. True means the
    // next tap on that button opens its text.
    flags_.assign(buttons_.size(), true);
    // Buttons left from a card with more effects are hidden, not removed. With three buttons and a
    // card of one effect, the first stays visible and the other two wait for a later card.
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const bool shown = i < benefits_.size();
        buttons_[i]->setVisible(shown);
        buttons_[i]->setTouchEnabled(skillTouch_);
        if (shown)
            showIconWithin(*icons_[i], DescriptionLT::GetIcon(benefits_[i].first).value_or(""), kBenefitIconSide);
    }
    ring_->setVisible(false);
    // The measuring function writes each trial into the real label, since the width depends on its
    // font.
    const auto fitted = sciencecard::fitName(nameOf(card->ObjectID_), [this](const std::string& text, float size) {
        name_->setSystemFontSize(size);
        name_->setString(text);
        return static_cast<double>(name_->getContentSize().width);
    });
    // The label still holds the last trial, which need not be the chosen one, so the size and text
    // are set again.
    name_->setSystemFontSize(fitted.size);
    name_->setString(fitted.text);
    showLevelLine();
    equipped_->setVisible(mgr<ScienceCardMgr>().checkIsEquip(*card));
    setNewState();
    // Clears the grey of an earlier card. A cell that wants grey has to ask for it after this
    // refresh.
    showGray(false);
}

// The level line and the effect text share one place at height 52, so one is hidden whenever the
// other is shown.
void ScienceCard::showLevelLine() {
    if (card_) level_->setString(i18nText("turret_lv", {{"lv", std::to_string(card_->lv_)}}));
    level_->setVisible(true);
    benefitText_->setVisible(false);
}

// The colour is a tint, and white leaves a picture as drawn. Texts, the ring and the equipped and
// new marks keep their colours.
void ScienceCard::showGray(bool gray) {
    gray_ = gray;
    const plat::Color c = gray ? kCardGrey : plat::colors::White;
    for (plat::Node* n :
         {static_cast<plat::Node*>(frame_), static_cast<plat::Node*>(image_), static_cast<plat::Node*>(category_)})
        n->setColor(c);
    for (auto* icon : icons_) icon->setColor(c);
}

// The choice is kept in skillTouch_ as well, because refreshData applies that value to the buttons
// again, including ones it has just made.
void ScienceCard::setSkillTouchEnabled(bool on) {
    skillTouch_ = on;
    for (auto* b : buttons_) b->setTouchEnabled(on);
}

void ScienceCard::setNewState() { new_->setVisible(card_ && card_->isNew); }

int ScienceCard::benefitsShown() const {
    int n = 0;
    for (auto* b : buttons_) n += b->isVisible() ? 1 : 0;
    return n;
}

// An index that is negative or past the buttons made so far gives null; a hidden button is still
// returned.
plat::ui::Button* ScienceCard::benefitButton(int index) const {
    return index >= 0 && size_t(index) < buttons_.size() ? buttons_[size_t(index)] : nullptr;
}

// Works as a switch per button. From all true, tapping button 0 shows its text and leaves {false,
// true, true}; tapping button 1 then shows that text and leaves {true, false, true}; tapping 1
// again brings back the level line and all flags are true.
void ScienceCard::tapBenefit(size_t index) {
    if (index >= benefits_.size() || !card_) return;
    if (flags_[index]) {
        const auto [key, value] = benefits_[index];
        const auto cross = BuildLT::getTaitanCrossBenifitAdd(card_->ObjectID_, card_->lv_, key, value);
        layoutBenefitLine(sciencecard::benefitText(DescriptionLT::GetName(key), value, cross));
        ring_->setPosition(buttons_[index]->getPositionX(), buttons_[index]->getPositionY());
        ring_->setVisible(true);
    } else {
        showLevelLine();
        ring_->setVisible(false);
    }
    // Only the tapped flag flips and the others return to true, so at most one effect counts as
    // open. This must follow the test above, which reads the old value.
    for (size_t i = 0; i < flags_.size(); ++i) flags_[i] = i == index ? !flags_[i] : true;
}

// Tries sizes 20 down to 16 and stops at the first whose wrapped text is at most 48 high. Centred
// at 52, that height spans 28 to 76 and stays below the buttons, which begin at 84. A text too
// tall even at 16 is shown at 16.
void ScienceCard::layoutBenefitLine(const std::string& text) {
    level_->setVisible(false);
    benefitText_->setVisible(true);
    for (float size = 20; size >= 16; size -= 1) {
        benefitText_->setSystemFontSize(size);
        benefitText_->setString(text);
        if (benefitText_->getContentSize().height <= 48) break;
    }
    // The right-aligned box covers the same strip as the centred one: its right edge is at 360 -
    // 27 = 333 and its width is 306, so it begins at 27.
    if (functionCommon::isArabLanguageVersion()) {
        benefitText_->setAnchorPoint({1, 0.5f});
        benefitText_->setAlignment(plat::TextHAlignment::Right);
        benefitText_->setPosition(kW - 27, 52);
    }
}

// ---- the full view ----

std::shared_ptr<plat::Node> ScienceCard::displayCard(const ScienceCardMgr::Card& card, std::optional<int64_t> slot,
                                                     bool unequip) {
    // Builds a dimmed layer as large as the window with the card on it, and puts it over the
    // current window. The layer is the root: removing it closes the card and the button together.
    const plat::Size win = plat::Director::shared().getWinSize();
    auto shade = plat::LayerColor::create({0, 0, 0, 100}, win);
    shade->setName("ScienceCardDisplay");
    auto view = ScienceCard::create(card, true);
    view->setPosition(win.width / 2, win.height / 2 + 40);
    // Taps on the card stay on the card.
    view->setTouchEnabled(true);
    view->setSwallowTouches(true);
    shade->addChild(view);
    auto* raw = shade.get();
    shade->setTouchEnabled(true);
    shade->setSwallowTouches(true);
    // Every phase is claimed by returning true, but the view closes only when the touch ends.
    shade->setTouchHandler(plat::weakly(raw, [](plat::Node& self, const plat::Touch&, plat::TouchPhase phase) {
        if (phase == plat::TouchPhase::Ended) self.removeFromParent(true);
        return true;
    }));
    // The back key closes it as a tap outside does, and leaves the screen under it.
    shade->own(
        gViewEvent().addBackEventView(raw, plat::weakly(raw, [](plat::Node& self) { self.removeFromParent(true); })));
    // The button needs all three: the request, a card and a slot. If the slot is absent, the view
    // opens without it.
    if (unequip && card && slot) {
        auto button = WindowParts::button("button_bottom_bk.png", "button_bottom_bk.png",
                                          "button_bottom_disable_bk.png", i18nText("btn_unequip"));
        button->setName("btn_unequip");
        // The card's centre is 40 above the window's middle, so its lower edge is 212.5 below the
        // middle; the button's place at 272.5 below is 60 points under that edge.
        button->setPosition(win.width / 2, win.height / 2 - kH / 2 - 20);
        // The ids are copied into the callback, so the request names the card and slot the view
        // was opened with.
        const ObjectIdPair id = card->id();
        const int64_t slotID = *slot;
        functionCommon::registerButtonEvent(button.get(), plat::weakly(raw, [id, slotID](plat::Node& self, UIButton&) {
                                                auto& city = mgr<CityMgr>();
                                                city.GettaitanTech(WholeDefine::equipment_operate::remove,
                                                                   city.GetCurrentCityID().value_or(ObjectIdPair{}), id,
                                                                   slotID);
                                                // Closes at once after the request, without looking
                                                // at a result.
                                                self.removeFromParent(true);
                                            }));
        shade->addChild(button, 1);
    }
    functionCommon::addWidgetToCurWindow(shade, 99);
    return shade;
}

// ---- the grid cell ----

std::shared_ptr<ScienceCardPokedex> ScienceCardPokedex::create(const PokedexRecord& record) {
    // Created with effect taps off, since the whole cell is one button that opens the full view.
    std::shared_ptr<ScienceCardPokedex> view = plat::makeNode<ScienceCardPokedex>(record.cardItem, false);
    view->setName("ScienceCardPokedex");
    view->setTouchEnabled(true);
    functionCommon::registerWidgetTouchEventListener(view.get(), [](plat::ui::Widget& w) {
        auto& self = static_cast<ScienceCardPokedex&>(w);
        if (!self.card()) return;
        // Opening the card counts as having seen it, so the mark goes before the full view
        // appears.
        self.card()->isNew = false;
        self.setNewState();
        ScienceCard::displayCard(self.card(), std::nullopt, false);
    });
    view->refreshData(record);
    return view;
}

// The base refresh must come first: it removes the tint and writes the level, which would undo the
// two steps for a card not owned.
void ScienceCardPokedex::refreshData(const PokedexRecord& record) {
    ScienceCard::refreshData(record.cardItem);
    gray_ = record.gray;
    showGray(record.gray);
    if (record.gray) levelLine()->setString(i18nText("not_obain"));
    setNewState();
}

// ---- the pick-list cell ----

std::shared_ptr<ScienceCardClickSelect> ScienceCardClickSelect::create(const SelectRecordPtr& record) {
    // A null record gives a cell without a card: its tick is hidden, and taps on the cell or the
    // magnifier do nothing.
    std::shared_ptr<ScienceCardClickSelect> view =
        plat::makeNode<ScienceCardClickSelect>(record ? record->cardItem : nullptr, false);
    view->setName("ScienceCardClickSelect");
    if (record) {
        // The rules are copied from the record at creation only. refreshData replaces the record
        // and the tick but not these, so records shown by one cell should carry the same rules.
        view->checkMostCardNum_ = record->checkMostCardNum;
        view->selectCheck_ = record->selectCheck;
        view->callback_ = record->callback;
        view->replace_ = record->replace;
    }
    auto tick = plat::ui::ImageView::create();
    showSizedImage(*tick, "yes.png", {100, 100});
    tick->setName("img_tick");
    tick->setPosition(kW / 2, kH / 2);
    view->addChild(tick, 8);
    view->tick_ = tick.get();
    auto magnifier = plat::ui::Button::create("img_search.png");
    magnifier->setName("btn_search");
    magnifier->ignoreContentAdaptWithSize(false);
    magnifier->setContentSize({64, 64});
    magnifier->setPosition(kW - 44, 52);
    view->addChild(magnifier, 8);
    view->magnifier_ = magnifier.get();
    // Looking at a card through the magnifier does not change its tick.
    functionCommon::registerWidgetTouchEventListener(
        magnifier.get(), plat::weakly(view.get(), [](ScienceCardClickSelect& self, plat::ui::Widget&) {
            if (!self.card()) return;
            self.card()->isNew = false;
            self.setNewState();
            ScienceCard::displayCard(self.card(), std::nullopt, false);
        }));
    view->setTouchEnabled(true);
    functionCommon::registerWidgetTouchEventListener(
        view.get(), [](plat::ui::Widget& w) { static_cast<ScienceCardClickSelect&>(w).tapCell(); });
    view->refreshData(record);
    return view;
}

// The tick is read from the record, so a reused cell shows the state of its new record, not of the
// one before.
void ScienceCardClickSelect::refreshData(const SelectRecordPtr& record) {
    record_ = record;
    ScienceCard::refreshData(record ? record->cardItem : nullptr);
    setSkillTouchEnabled(false);
    tick_->setVisible(record && record->isSelect);
}

// The tick is written into the shared record, where the list's owner reads it. callback_ runs
// after that and sees the new state.
void ScienceCardClickSelect::setSelected() {
    if (!record_) return;
    record_->isSelect = !record_->isSelect;
    tick_->setVisible(record_->isSelect);
    if (callback_) callback_();
}

// A ticked card can always be unticked; an unticked one needs the owner's consent, and having no
// check counts as consent. If the check refuses an unticked card, neither the record nor the
// owner's callbacks are touched.
void ScienceCardClickSelect::tapCell() {
    if (!record_) return;
    bool toggle = false;
    if (replace_) {
        // Here the check runs on every tap, even on a ticked card where its answer cannot stop the
        // toggle. In the other branch a ticked card skips the call, so the two differ if the check
        // has effects of its own.
        const bool allowed = !checkMostCardNum_ || checkMostCardNum_(*this);
        toggle = allowed || record_->isSelect;
    } else {
        toggle = record_->isSelect || !checkMostCardNum_ || checkMostCardNum_(*this);
    }
    if (!toggle) return;
    setSelected();
    // Comes after the toggle, so the owner sees the new tick, and after callback_.
    if (selectCheck_) selectCheck_(*this);
}

namespace {
// The full view of one of the player's cards, by name for the screens of
// other features (the cabinet's slots): {"ObjectID", "PrivateID"}, with
// "slot" and "unequip" the button that takes it off that slot. A card the
// player does not hold opens nothing.
const ScreenRegistration VARO_UNIQUE_NAME(display){
    "ScienceCardDisplay", ScreenKind::Overlay,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        // An absent id becomes 0, and the lookup below decides whether such a card exists.
        const ObjectIdPair id{integerArg(args, "ObjectID").value_or(0), integerArg(args, "PrivateID").value_or(0)};
        auto card = mgr<ScienceCardMgr>().getScienceCardItem(id);
        if (!card) {
            plat::logWarnf("ScienceCardDisplay: no card {}/{}", id.ObjectID, id.PrivateID);
            return nullptr;
        }
        return ScienceCard::displayCard(card, integerArg(args, "slot"), plat::field<bool>(args, "unequip", false));
    },
    ScreenOptions().demo(R"({"ObjectID": 140100, "PrivateID": 9, "slot": 1, "unequip": true})").delay(2)};
}  // namespace

}  // namespace varo
