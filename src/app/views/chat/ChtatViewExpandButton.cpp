/*
 * Slides a column of buttons up and down behind a clipping window, so that opening and closing the
 * menu is only a change of the column's y position. init builds the window and the column with the
 * expand button in its top slot; the entries follow at the first tap. The setters may be called
 * before that, because they store their flag and touch a button only if it exists. All animated
 * moves go through moveTo, and entry taps open other screens through the registry.
 */
#include "app/views/chat/ChtatViewExpandButton.h"

#include "app/ModuleMgr.h"
#include "app/constant/NamedItems.h"
#include "app/constant/whole/Chat.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/player/PlayerMgr.h"
#include "app/views/chat/ChatRules.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
constexpr const char* kExpandImage = "icon_chat_btn_expand.png";
constexpr const char* kHideImage = "icon_chat_btn_hide.png";
constexpr uint8_t kFaded = 100, kOpaque = 255;

const char* expandImageOf(ChtatViewExpandButton::Kind kind) {
    switch (kind) {
        case ChtatViewExpandButton::kPhrases:
            return "icon_chat_help_word.png";
        case ChtatViewExpandButton::kRedBag:
            return "redEnvelopes.png";
        case ChtatViewExpandButton::kHorn:
            return "icon_chat_horn.png";
    }
    return "";
}
std::shared_ptr<UIPushButton> sizedExpandButton(const std::string& image) {
    auto button = UIPushButton::create(image);
    button->setButtonSize(ChtatViewExpandButton::kImageSide, ChtatViewExpandButton::kImageSide);
    return button;
}
}  // namespace

std::shared_ptr<ChtatViewExpandButton> ChtatViewExpandButton::create(int64_t chatChannel) {
    return plat::makeNode<ChtatViewExpandButton>(chatChannel);
}

void ChtatViewExpandButton::init(int64_t chatChannel) {
    setName("ChtatViewExpandButton");
    // The horn flag starts on for the kingdom channel alone; setHornEnabled can change it later.
    horn_ = chatChannel == WholeDefine::ChatType::COUNTRY_CHAT;
    // The order here is the order from top to bottom, and entries_ is later filled in the same
    // order, which entry relies on. The choice is made once, so the number of slots stays the same
    // for the life of the menu.
    kinds_ = {kPhrases};
    if (!mgr<PlayerMgr>().isinvadeKingdom()) kinds_.push_back(kRedBag);
    kinds_.push_back(kHorn);
    const int n = entryCount();
    setContentSize({kSlot, kSlot});
    // The window the column shows through: n + 1 slots from 20 below the
    // widget's bottom.
    auto window = plat::ui::Layout::create();
    window->setName("panel_window");
    window->setClippingEnabled(true);
    window->setContentSize({kSlot, (n + 1) * kSlot});
    window->setPosition(0, -20);
    addChild(window);
    column_ = plat::Node::create();
    column_->setName("panel_column");
    column_->setContentSize({kSlot, (n + 1) * kSlot});
    window->addChild(column_);
    auto bk = plat::ui::ImageView::create();
    bk->loadTexture("spr9_chat_expand.png");
    bk->setScale9Enabled(true);
    // With three entries the picture is 320 high around y 120, so it runs from -40 to 280: past
    // the column's bottom and up to the middle of the expand button.
    bk->setContentSize({kSlot - 20, n * kSlot + 80});
    bk->setPosition(kSlot / 2, n * kSlot / 2);
    column_->addChild(bk);
    expandButton_ = sizedExpandButton(kExpandImage);
    expandButton_->setName("btn_expand");
    // The expand button sits in the slot above all entries, at y 280 for three of them, and
    // travels with the column.
    expandButton_->setPosition(kSlot / 2, n * kSlot + kSlot / 2);
    functionCommon::registerButtonEvent(
        expandButton_.get(), plat::weakly(this, [](ChtatViewExpandButton& self, UIButton&) { self.onExpandTap(); }));
    column_->addChild(expandButton_, 2);
    // Starts closed: three entries put the column at -240, which brings the expand button's centre
    // to 40 in the window and leaves the entry slots below its edge.
    column_->setPosition(0, -n * kSlot);
}

// Read from the node itself, so it takes fractional values while a move is running.
float ChtatViewExpandButton::offset() const { return column_ ? column_->getPositionY() / kSlot : 0; }

int ChtatViewExpandButton::openOffset() const { return chatrules::openOffset(redBag_, horn_); }

// Returns null before the first tap, when entries_ is still empty, and for a kind that was left
// out. Callers must check for it.
UIPushButton* ChtatViewExpandButton::entry(Kind kind) const {
    for (size_t i = 0; i < kinds_.size() && i < entries_.size(); ++i)
        if (kinds_[i] == kind) return entries_[i].get();
    return nullptr;
}

void ChtatViewExpandButton::buildEntries() {
    // Set at once so that a later tap does not add a second set of buttons.
    built_ = true;
    const int n = entryCount();
    for (int i = 0; i < n; ++i) {
        const Kind kind = kinds_[size_t(i)];
        auto button = UIPushButton::create(expandImageOf(kind));
        // The button is made at 60 / 0.6 = 100 and then scaled by 0.6, so it shows at 60 while
        // whatever is inside it shrinks.
        button->setButtonSize(kImageSide / kEntryScale, kImageSide / kEntryScale);
        button->setName(kind == kPhrases ? "btn_phrases" : kind == kRedBag ? "btn_redBag" : "btn_horn");
        button->setScale(kEntryScale);
        // The first kind gets the highest slot: with three entries the centres lie at 200, 120 and
        // 40.
        button->setPosition(kSlot / 2, (n - 1 - i) * kSlot + kSlot / 2);
        functionCommon::registerButtonEvent(
            button.get(),
            plat::weakly(this, [kind](ChtatViewExpandButton& self, UIButton&) { self.onEntryTap(kind); }));
        column_->addChild(button, 1);
        entries_.push_back(button);
    }
    // Brings the button in line with a flag that may have been set before it existed. The lookup
    // is null when red envelopes were left out.
    if (auto* red = entry(kRedBag)) {
        red->setButtonEnabled(redBag_);
        red->setOpacity(redBag_ ? kOpaque : kFaded);
    }
    if (auto* phrases = entry(kPhrases)) {
        phrases->setButtonEnabled(phrases_);
        phrases->setOpacity(phrases_ ? kOpaque : kFaded);
    }
}

void ChtatViewExpandButton::moveTo(float slots, double seconds, const char* imageAtEnd) {
    // Two moves must not pull at the column together. Stopping also drops the old sequence's image
    // change, so closing during the opening move is not followed by a late hide image.
    column_->stopAllActions();
    std::vector<plat::FinitePtr> steps{plat::MoveTo::create(seconds, {0, slots * kSlot})};
    if (imageAtEnd) {
        // Copied into a string that the callback owns, as it runs only after the move, long after
        // this call has returned.
        std::string image = imageAtEnd;
        steps.push_back(plat::CallFunc::create(plat::weakly(this, [image](ChtatViewExpandButton& self) {
            self.expandButton_->setButtonImage(UIPushButton::NORMAL, {image});
        })));
    }
    column_->runAction(plat::Sequence::create(std::move(steps)));
}

// The target is chosen from the old state and the flag flips at the start of the move, not at its
// end, so a tap during the animation turns the column back.
void ChtatViewExpandButton::onExpandTap() {
    if (!built_) buildEntries();
    if (expanded_)
        moveTo(float(-entryCount()), kOpenSeconds, kExpandImage);
    else
        moveTo(float(openOffset()), kOpenSeconds, kHideImage);
    expanded_ = !expanded_;
}

void ChtatViewExpandButton::setRedBagEnabled(bool flag) {
    // Stored even when there is no button yet, since buildEntries and openOffset read it later.
    redBag_ = flag;
    if (auto* red = entry(kRedBag)) {
        red->setButtonEnabled(flag);
        red->setOpacity(flag ? kOpaque : kFaded);
    }
    if (expanded_) moveTo(flag ? 0.0f : float(-(entryCount() + openOffset())), kAdjustSeconds);
}

void ChtatViewExpandButton::setHornEnabled(bool flag) {
    horn_ = flag;
    if (auto* horn = entry(kHorn)) horn->setButtonEnabled(flag);
    // Switched off, an open column sinks by one slot, which takes the horn, the lowest entry, from
    // centre 40 to -40 and out of the window. A closed column stays put; the next opening asks
    // openOffset.
    if (expanded_) moveTo(flag ? 0.0f : -1.0f, kAdjustSeconds);
}

// Changes only the button's look and response; this flag has no part in where the column stands.
void ChtatViewExpandButton::setQuickSendMesEnabled(bool flag) {
    phrases_ = flag;
    if (auto* phrases = entry(kPhrases)) {
        phrases->setButtonEnabled(flag);
        phrases->setOpacity(flag ? kOpaque : kFaded);
    }
}

// The menu stays as it is, open or closed. The phrase screen gets no arguments, so it sends to the
// chat target held by ChatQuickSendController, which must be set beforehand.
void ChtatViewExpandButton::onEntryTap(Kind kind) {
    auto& screens = ScreenRegistry::global();
    switch (kind) {
        case kPhrases:
            screens.open(VARO_SCREEN("ChatQuickSendController"));
            break;
        case kRedBag:
            screens.open(VARO_SCREEN("RedEnvelopesLayer"));
            break;
        case kHorn:
            screens.open(VARO_SCREEN("ChatLegionHornWindow"), {{"ObjectID", SpecialItem::LegionHorn}});
            break;
    }
}

}  // namespace varo
