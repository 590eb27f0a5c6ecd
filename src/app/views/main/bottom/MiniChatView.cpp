/*
 * Draws the two-line chat preview with four reusable rows that travel through numbered slots: 1
 * above the window, 2 and 3 inside it, 4 below. pushChatContent is the way in; it either places
 * all rows at once through reset or sends the line to slideIn, which moves the rows one slot up
 * and takes the row at the top back to the bottom. ready_ is false while a slide runs, and a line
 * arriving then waits in pending_ until slideEnded picks it up. The unread badge runs apart from
 * the rows, fed by the count events of ChatMgr.
 */
#include "app/views/main/bottom/MiniChatView.h"

#include "app/Mgr.h"
#include "app/constant/whole/Chat.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/models/activity/CountryIntrusionMgr.h"
#include "app/models/chat/ChatContent.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/gViewEvent.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/TapHandling.h"
#include "platform/engine/Action.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Layout.h"

namespace varo {

namespace {
namespace Chat = WholeDefine::ChatType;
namespace cate = WholeDefine::ChatCate;

constexpr int kSlideTag = 0x6d63;
// Every VIP level figure is drawn at this shape; a level without a picture
// stands in at it too.
const plat::Size kVipFigure{56, 28};

// Ids decide as soon as one of the two lines has one: 7 against 0 is a different line even with
// equal text. The whole lines are compared only when both ids are 0.
bool sameLine(const ChatLine& a, const ChatLine& b) {
    if (a.identify != 0 || b.identify != 0) return a.identify == b.identify;
    return a == b;
}

bool systemOwner(const ChatLine& line) {
    return line.isSys || (line.chatType == Chat::SYSTEM_MESSAGE_CHAT && line.vipActivation > 0);
}
}  // namespace

std::shared_ptr<MiniChatView> MiniChatView::create(plat::Size size) {
    auto view = plat::makeNode<MiniChatView>(plat::constructWith(size));
    view->listen();
    return view;
}

MiniChatView::MiniChatView(plat::Size size) {
    setName("MiniChatView");
    setContentSize(size);
}

std::optional<int64_t> MiniChatView::expressionOf(const ChatLine& line) {
    return chatcontent::expressionNumber(line.content);
}

bool MiniChatView::showsVip(const ChatLine& line) {
    return line.vipActivation > 0 && line.chatType != Chat::SYSTEM_MESSAGE_CHAT && !line.isSys;
}

// A system red packet's content is cut at its first comma; without a comma find gives npos and
// substr keeps the whole text. Expressions leave only "owner:", after which fill puts the picture.
std::string MiniChatView::rowText(const ChatLine& line) {
    std::string text;
    if (expressionOf(line))
        text.clear();
    else if (line.messageId == chatcontent::kVoiceMessageId)
        text = i18nText("main_chat_record");
    else if (line.messageId == cate::Chat_RedPack)
        text = i18nText("mini_redPack_desc");
    else if (line.messageId == cate::Chat_system_RedPack)
        text = line.content.substr(0, line.content.find(','));
    else
        text = line.content;
    const std::string owner = systemOwner(line) ? i18nText("chat_system") : line.name;
    return owner + ":" + text;
}

// Centre height of a slot, falling by one row per slot. In a bar 50 high the window spans 6 to 44,
// so slots 1 to 4 lie at 53.5, 34.5, 15.5 and -3.5: only 2 and 3 fall inside, and 1 and 4 are
// clipped away.
float MiniChatView::slotY(int slot) const {
    const float bottom = (getContentSize().height - kWindowHeight) / 2;
    return bottom + (3.5f - float(slot)) * kRowHeight;
}

void MiniChatView::init() {
    const auto size = getContentSize();
    const float bottom = (size.height - kWindowHeight) / 2;
    auto window = plat::ClippingRectangleNode::create({0, bottom, size.width, kWindowHeight});
    window->setName("chat_window");
    window_ = window.get();
    addChild(window, 1);
    const bool arabic = functionCommon::isArabLanguageVersion();
    for (int i = 0; i < 4; ++i) {
        Row& row = rows_[i];
        auto holder = plat::Node::create();
        holder->setContentSize({size.width, kRowHeight});
        holder->setAnchorPoint({0, 0.5f});
        holder->setName("chat_row_" + std::to_string(i + 1));
        auto label = plat::Label::createWithSystemFont("", "Arial", kFontSize);
        label->setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
        label->setTextColor({255, 255, 255, 255});
        label->setName("chat_row_text");
        row.label = label.get();
        holder->addChild(label, 1);
        row.holder = holder.get();
        row.slot = i + 1;
        holder->setPosition(0, slotY(row.slot));
        holder->setVisible(row.slot == 2 || row.slot == 3);
        window->addChild(holder, 1);
    }
    auto holder = plat::ui::Layout::create();
    holder->setName("chat_badge_holder");
    holder->setContentSize({40, 40});
    holder->setAnchorPoint({0.5f, 0.5f});
    holder->setPosition(arabic ? 0 : size.width, size.height - 6);
    auto badge = BadgeLayer::create();
    badge_ = badge.get();
    holder->addChild(badge, 1);
    badgeHolder_ = holder.get();
    addChild(holder, 3);
    functionCommon::registerWidgetTouchEventListener(holder.get(), [this](plat::ui::Widget&) {
        // The unread count stays for a chat screen that does not open.
        if (!ScreenRegistry::global().open(VARO_SCREEN("ChatController"), {{"channel", Chat::PERSONAL_CHAT}})) return;
        gViewEvent().dispatchEvent(ViewEvents::ChangePersonalChannel{});
        badgeHolder_->setVisible(false);
    });
    showUnread();
}

void MiniChatView::listen() {
    subs_ += mgr<ChatMgr>().addEventListener<ChatMgr::PersonalCountRecord>([this] { showUnread(); });
    subs_ += mgr<CountryIntrusionMgr>().addEventListener<CountryIntrusionMgr::CrossServiceSuccess>([this] {
        for (Row& row : rows_) fill(row, std::nullopt);
    });
}

void MiniChatView::onCleanup() {
    subs_.clear();
    plat::Node::onCleanup();
}

void MiniChatView::showUnread() {
    const int64_t count = mgr<ChatMgr>().getPersonChatUnreadCount();
    if (badge_) badge_->setCount(count);
    if (badgeHolder_) badgeHolder_->setVisible(count > 0);
}

void MiniChatView::fill(Row& row, const std::optional<ChatLine>& line) {
    const bool arabic = functionCommon::isArabLanguageVersion();
    const float width = getContentSize().width;
    // The pictures of the row's former line go first, since a row is reused for line after line
    // and the early return below for an empty line must leave none behind.
    if (row.vip) {
        row.vip->removeFromParent();
        row.vip = nullptr;
    }
    if (row.expression) {
        row.expression->removeFromParent();
        row.expression = nullptr;
    }
    if (!line || (line->name.empty() && line->content.empty())) {
        row.label->setString("");
        return;
    }
    float x = arabic ? width : 0;
    const float dir = arabic ? -1.0f : 1.0f;
    if (showsVip(*line)) {
        auto vip = plat::Sprite::create("vip_num" + std::to_string(line->vipLevel) + ".png", kVipFigure);
        vip->setScale(0.4f);
        vip->setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
        vip->setPosition(x, kRowHeight / 2);
        row.vip = vip.get();
        row.holder->addChild(vip, 1);
        // The figure is 56 wide at scale 0.4, so 22.4; stepping 28 leaves a gap of 5.6 before the
        // text.
        x += dir * 28;
    }
    // The room left is the same in both directions: with a width of 300 and a VIP figure x is 28,
    // or 272 in Arabic, and 272 remains. Text is measured at size 18 but drawn at 15, so a cut
    // line ends short of the edge.
    const std::string text = functionCommon::convertOmissionText(width - std::abs(x - (arabic ? width : 0)),
                                                                 rowText(*line), kMeasureFontSize)
                                 .text;
    row.label->setString(text);
    row.label->setPosition(x, kRowHeight / 2);
    if (auto n = expressionOf(*line)) {
        auto image = plat::Sprite::create(chatcontent::expressionStill(*n), {80, 80});
        image->setScale(0.25f);
        image->setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
        image->setPosition(x + dir * (row.label->getContentSize().width + 2), kRowHeight / 2);
        row.expression = image.get();
        row.holder->addChild(image, 1);
    }
}

const MiniChatView::Row* MiniChatView::rowInSlot(int slot) const {
    for (const Row& row : rows_)
        if (row.slot == slot) return &row;
    return nullptr;
}

std::string MiniChatView::latestText() const {
    const Row* row = rowInSlot(3);
    return row ? row->label->getString() : std::string();
}

std::string MiniChatView::previousText() const {
    const Row* row = rowInSlot(2);
    return row ? row->label->getString() : std::string();
}

// Stopping the tagged actions also drops the arrival callback of a cut-off slide, so slideEnded
// will not come and ready_ has to be set here.
void MiniChatView::reset(const ChatLine& line, const std::optional<ChatLine>& previous) {
    pending_.reset();
    ready_ = true;
    for (int i = 0; i < 4; ++i) {
        Row& row = rows_[i];
        row.holder->stopActionByTag(kSlideTag);
        row.slot = i + 1;
        row.holder->setPosition(0, slotY(row.slot));
        row.holder->setVisible(row.slot == 2 || row.slot == 3);
        // Slots 1 and 4 get the new line too, out of sight; slideIn refills the row in slot 4
        // before showing it.
        fill(row, row.slot == 2 ? previous : std::optional<ChatLine>(line));
    }
}

// Slots 1, 2, 3, 4 become 4, 1, 2, 3. The slots are a permutation of 1 to 4 at each call, so a row
// in slot 4 is found.
void MiniChatView::slideIn(const ChatLine& line) {
    ready_ = false;
    Row* incoming = nullptr;
    for (Row& row : rows_)
        if (row.slot == 4) incoming = &row;
    fill(*incoming, line);
    for (Row& row : rows_) {
        if (row.slot == 1) {
            // This row jumps below the window, hidden; a move still running on it would drag it
            // back up.
            row.holder->stopActionByTag(kSlideTag);
            row.slot = 4;
            row.holder->setPosition(0, slotY(4));
            row.holder->setVisible(false);
            continue;
        }
        // Compared by address, as the row from slot 1 may by now carry slot 4 as well.
        if (&row == incoming) continue;
        --row.slot;
        auto move = plat::MoveTo::create(kSlideSeconds, {0, slotY(row.slot)});
        move->setTag(kSlideTag);
        row.holder->runAction(move);
    }
    incoming->slot = 3;
    incoming->holder->setVisible(true);
    auto arrive = plat::Sequence::create(
        {plat::MoveTo::create(kSlideSeconds, {0, slotY(3)}), plat::CallFunc::create([this] { slideEnded(); })});
    arrive->setTag(kSlideTag);
    incoming->holder->runAction(arrive);
}

// The waiting line is moved out and pending_ emptied before the next slide, which otherwise would
// end by showing the same line again.
void MiniChatView::slideEnded() {
    ready_ = true;
    if (!pending_) return;
    ChatLine next = std::move(*pending_);
    pending_.reset();
    slideIn(next);
}

void MiniChatView::pushChatContent(const ChatLine& line, int64_t channel, const std::optional<ChatLine>& previous,
                                   bool exist) {
    if (lastPushed_ && sameLine(*lastPushed_, line)) return;
    lastPushed_ = line;
    ++pushes_;
    if (channel != channel_ || !initialised_) {
        initialised_ = true;
        channel_ = channel;
        reset(line, previous);
        return;
    }
    // With exist false the line has been remembered and counted but is not shown; a first line or
    // a new channel is shown regardless.
    if (!exist) return;
    if (ready_)
        slideIn(line);
    else
        pending_ = line;  // slides in when the running slide ends
}

}  // namespace varo
