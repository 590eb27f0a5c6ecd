/*
 * Runs the chat screen: one chat channel shown at a time, with its list, input bar, receiver line,
 * expression picker and voice recording. Every channel change sets chatChannel_ and goes through
 * updateData, which shows the matching list and adjusts the widgets around it. New lines arrive as
 * manager events and go to the list of their own channel, shown or not. A voice message takes a
 * longer path: two button presses, a file name handed over through a settings key that is polled,
 * an upload, then the chat line, whose echo frees the button. The callbacks hold the bare screen
 * pointer, so onCleanup has to drop them before the screen goes.
 */
#include "app/views/chat/ChatController.h"

#include <cmath>

#include "app/ModuleMgr.h"
#include "app/constant/global.h"
#include "app/constant/whole/Chat.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/chat/ChatContent.h"
#include "app/models/gViewEvent.h"
#include "app/models/httpnet/FileUploadMgr.h"
#include "app/models/player/CommentMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/views/chat/ChatExpressionView.h"
#include "app/views/chat/ChtatViewExpandButton.h"
#include "app/views/chat/InputFieldForCharLayer.h"
#include "app/views/chat/VoicePlayback.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIButton.h"
#include "platform/audio/AudioEngine.h"
#include "platform/bridge/VoiceBridge.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/store/Settings.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
namespace ChatT = WholeDefine::ChatType;
// One flag for all instances, set in create() and cleared in onCleanup() or, for a screen that was
// never cleaned up, in the destructor.
bool& openFlag() {
    static bool open = false;
    return open;
}
// Whole seconds, rounded down, so the voice timings compare whole-second steps and not exact
// durations.
int64_t chatNow() { return int64_t(std::floor(plat::FrameLoop::shared().wallTime())); }
constexpr const char* kMusicSetting = "music_setting";
constexpr float kReceiverWidth = 450, kReceiverX = 43, kReceiverY = 65;
constexpr double kPickerSlide = 0.5;
const std::array<int64_t, 3> kChannelOfTab{ChatT::COUNTRY_CHAT, ChatT::UNION_CHAT, ChatT::PERSONAL_CHAT};

// Any channel that is neither the alliance's nor the personal one lands on the kingdom tab, so the
// result is always a valid index into lists_.
int chatTabOf(int64_t channel) {
    if (channel == ChatT::UNION_CHAT) return ChatController::kAlliance;
    if (channel == ChatT::PERSONAL_CHAT) return ChatController::kPersonal;
    return ChatController::kKingdom;
}
}  // namespace

bool ChatController::isOpen() { return openFlag(); }

// The cleanedUp_ test matters when a closed screen is destroyed late: its onCleanup has already
// cleared the flag, and clearing it again could hide a newer screen that has opened since.
ChatController::~ChatController() {
    // A screen made but never shown (no stack to take it) is not open.
    if (!cleanedUp_) openFlag() = false;
}

void ChatController::showView() {
    if (isOpen()) return;
    ScreenRegistry::global().open(VARO_SCREEN("ChatController"), {{"channel", ChatT::PERSONAL_CHAT}});
}

// Does what must be in place before the views exist: the texture sheets, the open flag, the start
// channel, the hand-over poll and the first listeners. The widgets come later in loadView, so
// callbacks that may fire from here on have to cope with a null input_.
std::shared_ptr<ChatController> ChatController::create(std::optional<int64_t> channel) {
    std::shared_ptr<ChatController> screen(new ChatController());
    screen->setName("ChatController");
    mgr<ResLoadMgr>().loadUITexturePacker(kSheets);
    openFlag() = true;
    int64_t start = channel.value_or(ChatT::COUNTRY_CHAT);
    // An unknown channel number becomes the kingdom's, which keeps chatChannel_ to the three
    // values the rest of the class tests for.
    if (start != ChatT::UNION_CHAT && start != ChatT::PERSONAL_CHAT) start = ChatT::COUNTRY_CHAT;
    // Without an alliance the screen starts on the kingdom channel whichever one was asked for,
    // the personal one included.
    if (mgr<AllianceBaseMgr>().GetAllianceID() <= 0) start = ChatT::COUNTRY_CHAT;
    screen->chatChannel_ = start;
    mgr<ChatMgr>().setchanel(start);
    // The voice button refuses presses while now < sendTime_; starting at the present second means
    // the first press is not held back.
    screen->sendTime_ = chatNow();
    auto& settings = plat::Settings::shared();
    // muteMusic and restoreMusic compare this setting with "on", so it is given a value before
    // either can run.
    if (settings.getString(kMusicSetting).empty()) settings.setString(kMusicSetting, "on");
    // A file name left here by an earlier screen would otherwise be picked up by the first poll
    // and uploaded as a new message.
    settings.setString(plat::bridge::kVoiceHandOverKey, "");
    auto* raw = screen.get();
    // Runs on the shared scheduler with a bare pointer to the screen; onCleanup cancels poll_
    // before the screen goes away.
    screen->poll_ = plat::sharedScheduler().schedule([raw](double) { raw->pollHandOver(); }, kPollSeconds);
    auto& chat = mgr<ChatMgr>();
    // This is the echo that ends a voice upload; onRecordingBack lets through just the player's
    // own.
    screen->listening_ +=
        chat.addEventListener([raw](const ChatMgr::ChatRecordingBack& e) { raw->onRecordingBack(e.playerID); });
    screen->listening_ += chat.addEventListener([](const ChatMgr::RobRedPackDataRefresh& e) {
        ScreenRegistry::global().open(DialogCell::kRobWindow, {{"playerID", e.playerID},
                                                               {"iconID", e.iconID},
                                                               {"playerName", e.nameStr},
                                                               {"money", e.money},
                                                               {"content", e.content},
                                                               {"isLuck", e.isLuck},
                                                               {"redPackID", e.redPackID}});
    });
    screen->listening_ += mgr<AllianceBaseMgr>().addEventListener([](const AllianceBaseMgr::JoinLegionHorn& e) {
        // A positive alliance id opens the alliance screen; zero or below shows a tip window
        // instead.
        if (e.aid > 0) {
            ScreenRegistry::global().open(VARO_SCREEN("AllianceViewController"));
            return;
        }
        Feedback::openWindow(VARO_SCREEN("WindowWithALabel"),
                             {{"title", i18nText("tip_default_title")}, {"content", i18nText("Horn_Apply_Legion")}},
                             99);
    });
    return screen;
}

void ChatController::translateWidget() { setTitle(i18nText("chat_title")); }

void ChatController::loadView() {
    // tabBar_ doubles as the "already built" mark, so a second call adds no second set of widgets.
    if (tabBar_) return;
    // Both bubble prototypes are loaded once and handed to the cells by address, so they have to
    // stay in place while cells are being made; onCleanup empties them.
    otherTemplate_ = uiloader::shared().prototype(kOtherBubble);
    ownTemplate_ = uiloader::shared().prototype(kOwnBubble);
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);

    auto bar = TabBarThreeBtnLayer::create();
    const float barTop = win.height - look::kTitleBarHeight;
    bar->setPosition(0, barTop - bar->getContentSize().height);
    tabBar_ = bar.get();
    addChild(bar, 3);

    const float listTop = win.height - kListTopGap;
    for (int tab = 0; tab < 3; ++tab) {
        // The personal list starts higher, at 96 + 35 = 131, because the receiver strip sits along
        // its lower edge. In a window 1000 high listTop is 805, which makes the kingdom list 709
        // high and the personal one 674.
        const float bottom = tab == kPersonal ? kListBottom + kPersonalLift : kListBottom;
        UIListView::Options lo;
        lo.viewRect = plat::Rect(0, 0, win.width, listTop - bottom);
        auto list = ChatLineList::create(
            lo, plat::weakly(this, [](ChatController& self, const ChatLinePtr& line) -> plat::Node::Ptr {
                // Called by the list when it wants the bubble for a line; a null result means the
                // line has no bubble for this player.
                return self.bubbleOf(line);
            }));
        list->setName(tab == kKingdom ? "list_kingdom" : tab == kAlliance ? "list_alliance" : "list_personal");
        list->setPosition(0, bottom);
        list->setBounceEnabled(true);
        // All three start hidden; fillOrShow reveals the one for the current channel.
        list->setVisible(false);
        list->onTouch(plat::weakly(this, [](ChatController& self, const ListViewEvent& e) {
            if (e.name == "scrollToTopEnd") self.loadOlderLines();
        }));
        addChild(list, 1);
        lists_[size_t(tab)].listview = list;
    }
    // An empty node over the top 80 units of the list area, there to host the waiting view while
    // older lines are brought in.
    loadStrip_ = plat::Node::create();
    loadStrip_->setName("panel_loading");
    loadStrip_->setContentSize({win.width, kLoadStrip});
    loadStrip_->setPosition(0, listTop - kLoadStrip);
    addChild(loadStrip_, 2);

    input_ = InputFieldForCharLayer::create();
    input_->setPosition(0, -9);
    addChild(input_, 4);
    const WidgetStore& w = input_->widgets();
    functionCommon::bindButton(w.get<UIButton>("btn_send_small"), this, &ChatController::onVoiceModeButton);
    functionCommon::bindButton(w.get<UIButton>("btn_text"), this, &ChatController::onTextModeButton);
    functionCommon::bindButton(w.get<UIButton>("btn_send_big"), this, &ChatController::onVoiceButton);
    functionCommon::bindButton(w.get<UIButton>("btn_expression"), this, &ChatController::onExpressionButton);
    if (auto* label = w.get<plat::ui::Text>("lab_record")) label->setString(i18nText("recordStop"));

    expand_ = ChtatViewExpandButton::create(chatChannel_);
    expand_->setAnchorPoint({1, 0});
    expand_->setPosition(win.width, InputFieldForCharLayer::kHeight - 9);
    addChild(expand_, 5);

    TabBarBase::Titles titles;
    titles.title[0] = i18nText("chat_channel_kingdom");
    titles.title[1] = i18nText("chat_channel_alliance");
    titles.title[2] = i18nText("personal_chat_str");
    // The tab bar reports the pressed button, not its index, so the index is found by comparing
    // pointers.
    titles.listener = plat::weakly(this, [](ChatController& self, plat::ui::Widget& button) {
        for (int i = 0; i < 3; ++i)
            if (self.tabBar_->tab(i) == &button) self.tabBarCallBack(i);
    });
    tabBar_->setTitle(titles);
    input_->setTitle({i18nText("chat_send"), std::nullopt});
}

void ChatController::viewDidLoad() {
    // Comes after loadView, whose widgets it fills. The first list is built here, before the
    // listener for new lines is added.
    updateData(true);
    auto& chat = mgr<ChatMgr>();
    listening_ += chat.addModuleEventListener([this](const ChatMgr::ChatChanged& e) { onChatAdded(e); });
    auto& bus = gViewEvent();
    listening_ += mgr<AllianceBaseMgr>().addEventListener<AllianceBaseMgr::BeDismissAlliance>([this] {
        // Losing the alliance closes the screen only when the alliance channel is showing; on the
        // other two tabs the chat stays open.
        if (chatChannel_ != ChatT::UNION_CHAT) return;
        if (auto* nav = navigationController()) nav->popToRootViewControllerAnimated();
        ScreenRegistry::global().open(VARO_SCREEN("AllianceCreateController"));
        ScreenRegistry::global().open(VARO_SCREEN("NotJoinAllianceView"));
    });
    listening_ += bus.addEventListener(
        [this](const ViewEvents::ChangePersonalChannel& e) { changePersonalChannel(e.playerID, e.playerName); });
}

// ---- channels ----

void ChatController::updateData(bool highlight) {
    // Brings the whole screen in line with chatChannel_ and personalChatPlayerId_, so callers set
    // both first. `highlight` also repaints the tab button, which is needed when the channel was
    // changed by code and not by a tap on that tab.
    auto& chat = mgr<ChatMgr>();
    const int tab = chatTabOf(chatChannel_);
    const bool personal = tab == kPersonal;
    const bool chosen = personalChatPlayerId_ > 0;
    if (input_)
        input_->setChannel(chatChannel_, personal ? std::optional<int64_t>(personalChatPlayerId_) : std::nullopt);
    if (highlight && tabBar_)
        if (auto* button = tabBar_->tab(tab)) tabBar_->updateBtnView(*button);
    fillOrShow(tab, linesOf(tab));
    // With no receiver chosen a personal message has nowhere to go, so the input bar and its
    // expression button are hidden until changePersonalChannel names one.
    const bool canWrite = !personal || chosen;
    if (input_) {
        input_->setVisible(canWrite);
        if (auto* expression = input_->widgets().get<UIButton>("btn_expression")) expression->setVisible(canWrite);
    }
    if (personal) {
        // Built the first time the personal tab is shown, then kept and merely shown or hidden.
        if (!receiverStrip_) {
            auto strip = plat::ui::ImageView::create();
            strip->loadTexture("spr9_gray_2.png");
            strip->setScale9Enabled(true);
            strip->setName("panel_receiver");
            strip->setAnchorPoint({0, 0});
            auto label = plat::ui::Text::create("", "", 23);
            label->setName("lab_receiver");
            label->setAnchorPoint({0, 0.5f});
            receiverLabel_ = label.get();
            strip->addChild(label);
            receiverStrip_ = strip;
            addChild(strip, 3);
        }
        receiverLabel_->setString(chosen ? i18nText("you_say_to_other", {{"playerName", receiverName_}})
                                         : i18nText("no_chat_player"));
        // Measured after the text is set, since the label's height depends on it. A label 30 high
        // gives a strip of 50 with the label centred at 25.
        const float h = receiverLabel_->getContentSize().height + 20;
        receiverStrip_->setContentSize({kReceiverWidth, h});
        receiverStrip_->setPosition(kReceiverX - 33, kReceiverY + 36);
        receiverLabel_->setPosition(10, h / 2);
        receiverStrip_->setVisible(true);
        // Showing the personal tab counts as reading it. This has to come before setPersonalBadge
        // below, which would otherwise draw the old count.
        chat.clearUnReadPersonCount();
    } else if (receiverStrip_) {
        receiverStrip_->setVisible(false);
    }
    setExpandEntries();
    setPersonalBadge();
    if (!personal) gViewEvent().dispatchEvent(ViewEvents::ChatChannelChange{chatChannel_});
}

void ChatController::setExpandEntries() {
    if (!expand_) return;
    const int tab = chatTabOf(chatChannel_);
    // Quick messages need a target as well: on the personal tab they stay disabled until a
    // receiver is chosen.
    expand_->setQuickSendMesEnabled(tab != kPersonal || personalChatPlayerId_ > 0);
}

void ChatController::tabBarCallBack(int tag) {
    // Any recording or playback stops before the channel changes, so a voice message does not run
    // on under another tab.
    resetVoiceState();
    auto& chat = mgr<ChatMgr>();
    const int before = chatTabOf(chatChannel_);
    if (tag == kKingdom) {
        // Personal lines that came in while that tab was open have raised the unread count again;
        // they were on view, so it is cleared on leaving.
        if (before == kPersonal) chat.clearUnReadPersonCount();
        chatChannel_ = ChatT::COUNTRY_CHAT;
        // Leaving for the kingdom or alliance tab forgets the receiver. Coming back to the
        // personal tab therefore shows the "no player" text, while tapping it again when already
        // there keeps the receiver.
        personalChatPlayerId_ = 0;
        receiverName_.clear();
        if (expand_) {
            expand_->setRedBagEnabled(true);
            expand_->setHornEnabled(true);
        }
    } else if (tag == kAlliance) {
        if (mgr<AllianceBaseMgr>().GetAllianceID() <= 0) {
            // The channel is put back before the pop so that the tab bar and list do not stay on
            // an alliance tab the player cannot use.
            chatChannel_ = ChatT::COUNTRY_CHAT;
            updateData(true);
            // Popping can release the navigation stack's hold on this screen while the function is
            // still running; this pointer keeps it alive to the end.
            auto keep = std::static_pointer_cast<ChatController>(shared_from_this());
            if (auto* nav = navigationController()) nav->popViewControllerAnimated();
            ScreenRegistry::global().open(VARO_SCREEN("AllianceCreateController"));
            ScreenRegistry::global().open(VARO_SCREEN("NotJoinAllianceView"));
            return;
        }
        if (before == kPersonal) chat.clearUnReadPersonCount();
        chatChannel_ = ChatT::UNION_CHAT;
        personalChatPlayerId_ = 0;
        receiverName_.clear();
        if (expand_) {
            expand_->setRedBagEnabled(true);
            expand_->setHornEnabled(false);
        }
    } else {
        chatChannel_ = ChatT::PERSONAL_CHAT;
        updateData(true);
        if (expand_) {
            expand_->setRedBagEnabled(false);
            expand_->setHornEnabled(false);
        }
        return;
    }
    updateData(false);
    chat.setchanel(chatChannel_);
    mgr<ChatMgr>().dispatchEvent(ChatMgr::ChatTabNotice{});
}

void ChatController::changePersonalChannel(int64_t playerID, const std::string& playerName) {
    // The receiver is set before updateData, which reads the id for the input bar and the name for
    // the receiver line.
    personalChatPlayerId_ = playerID;
    receiverName_ = playerName;
    resetVoiceState();
    chatChannel_ = ChatT::PERSONAL_CHAT;
    updateData(true);
    if (expand_) {
        expand_->setRedBagEnabled(false);
        expand_->setHornEnabled(false);
    }
    mgr<ChatMgr>().setchanel(ChatT::PERSONAL_CHAT);
    resetVoiceState();
}

void ChatController::setPersonalBadge() {
    if (tabBar_) tabBar_->setNotice3(mgr<ChatMgr>().getPersonChatUnreadCount());
}

// ---- the lists ----

UIListView* ChatController::shownList() const { return lists_[size_t(chatTabOf(chatChannel_))].listview.get(); }

std::shared_ptr<DialogCell> ChatController::bubbleOf(const ChatLinePtr& line) const {
    if (!line) return nullptr;
    const int64_t self = mgr<PlayerMgr>().GetPlayerid();
    const int64_t alliance = mgr<AllianceBaseMgr>().GetAllianceID();
    const bool black = mgr<CommentMgr>().CheckInBlackList(line->playerID);
    // The choice between own, other and no bubble depends on the player, the alliance and the
    // blacklist at the time the cell is made, so a later change shows only in cells made after it.
    switch (chatrules::bubbleOf(*line, self, alliance, black)) {
        case chatrules::Bubble::Own:
            return DialogOwnCell::create({line, &ownTemplate_, marker_});
        case chatrules::Bubble::Other:
            return DialogOtherCell::create({line, &otherTemplate_, marker_});
        case chatrules::Bubble::None:
            break;
    }
    return nullptr;
}

void ChatController::fillOrShow(int tab, std::vector<ChatLinePtr> snapshot) {
    // Replaced on every call, even when the list is already filled, because loadOlderLines reads
    // its pages from cache_ and must find the shown channel there.
    cache_ = std::move(snapshot);
    for (int i = 0; i < 3; ++i)
        if (lists_[size_t(i)].listview) lists_[size_t(i)].listview->setVisible(i == tab);
    ChannelList& record = lists_[size_t(tab)];
    // notInit reads the other way round from its name: true means the list has been filled. A
    // filled list is just shown, keeping its scroll position and the pages already loaded.
    if (record.notInit || !record.listview) return;
    const auto run = chatrules::firstFill(int(cache_.size()));
    for (int i = run.first; i <= run.last; ++i) record.listview->appendLine(cache_[size_t(i - 1)]);
    record.startPos = run.first - 1;
    record.listview->reload();
    jumpToBottom(tab);
    record.notInit = true;
}

void ChatController::jumpToBottom(int tab) {
    auto& list = lists_[size_t(tab)].listview;
    if (!list) return;
    // Content shorter than the view is left where reload placed it; only a list that overflows is
    // moved, to offset 0, its bottom.
    if (list->getScrollNode()->getContentSize().height > list->getViewRect().size.height) setScrollOffset(tab, 0);
}

float ChatController::scrollOffset(int tab) const {
    const auto& list = lists_[size_t(tab)].listview;
    return list ? list->getScrollNode()->getPositionY() : 0;
}

void ChatController::setScrollOffset(int tab, float offset) {
    if (auto& list = lists_[size_t(tab)].listview) list->placeContent({0, offset});
}

std::vector<DialogCell*> ChatController::bubbles(int tab) const {
    std::vector<DialogCell*> out;
    if (const auto& list = lists_[size_t(tab)].listview)
        for (const auto& item : list->getItems())
            if (auto* cell = item ? dynamic_cast<DialogCell*>(item->getContent()) : nullptr) out.push_back(cell);
    return out;
}

std::vector<ChatLinePtr> ChatController::lines(int tab) const {
    const auto& list = lists_[size_t(tab)].listview;
    return list ? list->lines() : std::vector<ChatLinePtr>{};
}

void ChatController::loadOlderLines() {
    const int tab = chatTabOf(chatChannel_);
    ChannelList& record = lists_[size_t(tab)];
    const auto page = chatrules::olderPage(record.startPos);
    if (!page || !record.listview) return;
    WaitingView::startWaiting(loadStrip_.get());
    // Taken before the older lines go in, since the old height is what locates the reader's former
    // top line afterwards.
    const float h0 = record.listview->getScrollNode()->getContentSize().height;
    std::vector<ChatLinePtr> older;
    // The second test guards the index in case cache_ holds fewer lines than the page expects.
    for (int i = page->first; i <= page->last && size_t(i - 1) < cache_.size(); ++i)
        older.push_back(cache_[size_t(i - 1)]);
    record.listview->prependLines(older);
    record.startPos = page->first - 1;
    record.listview->resetItemPosition();
    pullDone_ = scheduleOnce(
        [this, tab, h0] {
            WaitingView::stopWaiting();
            const auto& list = lists_[size_t(tab)].listview;
            // Puts the former top line back near the top of the view, with kPullReveal of the
            // older lines showing above it. With a view of 700 and an old height of 900 the offset
            // is -200 - kPullReveal, where -200 alone would be the old top exactly.
            setScrollOffset(tab, list->getViewRect().size.height - (h0 + chatrules::kPullReveal));
        },
        chatrules::kPullSeconds);
}

void ChatController::rebuildLists() {
    // The bubbles and the snapshot hold the records of the run before: kept,
    // each reconnect would leave them behind, and the list would show lines
    // the channels no longer hold beside the history that came again.
    for (auto& record : lists_) {
        if (record.listview) record.listview->removeAllItems();
        // Marks the list as unfilled. The shown one is filled again below; the other two wait
        // until their tab is next opened.
        record.notInit = false;
        record.startPos = 0;
    }
    cache_.clear();
    const int tab = chatTabOf(chatChannel_);
    fillOrShow(tab, linesOf(tab));
}

std::vector<ChatLinePtr> ChatController::linesOf(int tab) {
    auto& chat = mgr<ChatMgr>();
    return tab == kKingdom ? chat.GetWorldChat() : tab == kAlliance ? chat.GetAllianceChat() : chat.GetPersonalChat();
}

void ChatController::onChatAdded(const ChatMgr::ChatChanged& e) {
    // Done for every event, whichever channel it is for, as a personal line can arrive while
    // another tab is showing.
    setPersonalBadge();
    // The history-loaded signal carries no line: a new start of play has
    // filled the channels afresh.
    if (!e.msg) {
        rebuildLists();
        return;
    }
    const int tab = chatrules::listOf(e.msg->chatType);
    ChannelList& record = lists_[size_t(tab)];
    // A list not yet filled needs nothing here: its first fill reads the channel, new line
    // included. cache_ is left alone too, since older pages only use positions up to startPos.
    if (!record.notInit || !record.listview) return;
    const size_t before = record.listview->lineCount();
    const float height = record.listview->appendLine(e.msg);
    // An unchanged count means the list did not take the line, so there is nothing to make room
    // for.
    if (record.listview->lineCount() == before) return;
    const float offset = scrollOffset(tab);
    if (chatrules::keepsView(offset)) {
        record.listview->resetItemPosition();
        setScrollOffset(tab, offset - height);
    } else {
        record.listview->reload();
        jumpToBottom(tab);
    }
}

// ---- the expression picker ----

void ChatController::onExpressionButton() {
    auto* button = input_ ? input_->widgets().get<UIButton>("btn_expression") : nullptr;
    if (button) button->setButtonEnabled(false);
    if (!picker_) {
        picker_ = ChatExpressionView::create(chatChannel_,
                                             plat::weakly(this, [](ChatController& self) { self.slidePicker(false); }),
                                             personalChatPlayerId_);
        // The picker hangs just below the screen as its child. Moving the whole screen up by
        // kPickerHeight is what brings it into view.
        picker_->setPosition(0, -chatrules::kPickerHeight);
        addChild(picker_, 100);
    }
    // Toggles on pickerUp_, which changes only when a slide ends; the button is disabled during
    // the slide so that a second tap cannot act on the old value.
    slidePicker(!pickerUp_);
}

void ChatController::slidePicker(bool up) {
    // Drops a slide still running, so that two moves do not pull the screen to different heights.
    stopAllActions();
    const float target = up ? chatrules::kPickerHeight : 0;
    auto* button = input_ ? input_->widgets().get<UIButton>("btn_expression") : nullptr;
    if (button) button->setButtonEnabled(false);
    runAction(plat::MoveTo::create(kPickerSlide, {getPositionX(), target}));
    pickerMove_ = scheduleOnce(
        [this, up] {
            pickerUp_ = up;
            if (auto* b = input_ ? input_->widgets().get<UIButton>("btn_expression") : nullptr)
                b->setButtonEnabled(true);
            if (up && picker_) {
                // The picker is created once but the channel or receiver may have changed since,
                // so both are handed over again each time it is up.
                picker_->setCurChatChannel(chatChannel_, personalChatPlayerId_);
                picker_->setCloseTouchOpen(true);
            }
        },
        kPickerSlide);
}

// ---- voice ----

void ChatController::onVoiceModeButton() {
    if (!input_) return;
    const WidgetStore& w = input_->widgets();
    for (const char* hidden : {"btn_send_small", "btn_send", "panel_input", "img_upFile"})
        if (auto* n = w.get(hidden)) n->setVisible(false);
    for (const char* shown : {"btn_text", "img_record_chat"})
        if (auto* n = w.get(shown)) n->setVisible(true);
    // Entering voice mode starts from idle: no dots timer, no turning spinner, and isRecordStart_
    // set so the next press begins a recording.
    stopRecordAnimation();
    if (auto* label = w.get<plat::ui::Text>("lab_record")) label->setString(i18nText("recordStop"));
    isRecord_ = true;
    isRecordStart_ = true;
}

void ChatController::onTextModeButton() {
    if (!input_) return;
    const WidgetStore& w = input_->widgets();
    for (const char* shown : {"btn_send_small", "btn_send", "panel_input"})
        if (auto* n = w.get(shown)) n->setVisible(true);
    for (const char* hidden : {"btn_text", "img_record_chat"})
        if (auto* n = w.get(hidden)) n->setVisible(false);
    // Going back to text gives up a recording in progress; the next press in voice mode then
    // starts afresh.
    plat::bridge::audioController().stopRecording();
    isRecord_ = false;
    isRecordStart_ = true;
}

void ChatController::onVoiceButton() {
    auto& voice = plat::bridge::audioController();
    // Without microphone access the press goes to asking for it and nothing is recorded; the
    // player has to press again.
    if (!voice.getMicState()) {
        voice.startRecordMic(i18nText("setting_mic_descripe"));
        return;
    }
    const int64_t now = chatNow();
    // The pause runs from the end of the last recording: finished at second 100, presses are
    // refused until second 100 + kSendPauseSeconds.
    if (now < sendTime_) {
        Feedback::openWindow(VARO_SCREEN("SimpleTipWindow"),
                             {{"title", i18nText("chat_cooling_title")}, {"content", i18nText("chat_cooling_content")}},
                             99);
        return;
    }
    // The same call serves the starting and the stopping press; isRecordStart_ tells below which
    // of the two this one is.
    voice.recordClicked(mgr<PlayerMgr>().GetPlayerid());
    muteMusic();
    const WidgetStore& w = input_->widgets();
    auto* label = w.get<plat::ui::Text>("lab_record");
    if (isRecordStart_) {
        recordTicks_ = 0;
        recordTimer_ = schedule(
            [this](double) {
                ++recordTicks_;
                // Shows one to four dots, then none on every fifth tick, so the pattern repeats
                // each 1.5 seconds.
                if (auto* l = input_->widgets().get<plat::ui::Text>("lab_record"))
                    l->setString(i18nText("recordStart") + std::string(size_t(recordTicks_ % 5), '.'));
            },
            kRecordTick);
        if (auto* spin = w.get("img_upFile")) spin->setVisible(false);
        // The destination is fixed when recording starts, because the file is handed over later,
        // when another tab or receiver may be showing.
        recordChannel_ = mgr<ChatMgr>().getChanel().value_or(chatChannel_);
        recordReceiver_ = personalChatPlayerId_;
        startRecordTime_ = now;
        isRecordStart_ = false;
        return;
    }
    recordTimer_.cancel();
    // In whole seconds, so a recording begun at 100 and ended at 101 counts as too short, while
    // one ended at 102 goes on to the upload state.
    if (now - startRecordTime_ > 1) {
        if (label) label->setString(i18nText("chat_record_up"));
        if (auto* spin = w.get("img_upFile")) {
            spin->setVisible(true);
            spin->stopAllActions();
            spin->runAction(plat::RepeatForever::create(plat::RotateBy::create(1, 360)));
        }
        if (auto* big = w.get<UIButton>("btn_send_big")) big->setButtonEnabled(false);
        uploading_ = true;
        // Gives the button back if neither an echo nor a refusal arrives, for instance when no
        // file is ever handed over.
        echoWait_ = scheduleOnce([this] { voiceSent(false); }, kEchoWaitSeconds);
    } else if (label) {
        label->setString(i18nText("recordStop"));
    }
    isRecordStart_ = true;
    sendTime_ = now + chatrules::kSendPauseSeconds;
}

void ChatController::pollHandOver() {
    auto& settings = plat::Settings::shared();
    const std::string handed = settings.getString(plat::bridge::kVoiceHandOverKey);
    if (!handed.empty()) {
        // The value is the file name, "_time_" and the duration: "rec7_time_4" gives "rec7" and
        // "4", the 6 being the length of the marker. Without a marker the whole value is the file
        // name and the duration stays empty.
        const auto at = handed.find("_time_");
        const std::string file = handed.substr(0, at);
        const std::string duration = at == std::string::npos ? "" : handed.substr(at + 6);
        // The same file name handed over twice in a row is uploaded once.
        if (file != oldFileName_) {
            oldFileName_ = file;
            upload(file, duration);
        }
    }
    settings.setString(plat::bridge::kVoiceHandOverKey, "");
}

void ChatController::upload(const std::string& file, const std::string& duration) {
    const std::string path = voiceplayback::localPath(file);
    // Nothing is reset on this path; the button comes back when echoWait_ runs out.
    if (path.empty() || !plat::fileExists(path)) {
        plat::logWarnf("ChatController: the handed-over voice file {} is not on the device; nothing sent", file);
        return;
    }
    // Copied for the callback, which may run after the screen is gone or after a new recording has
    // overwritten the members.
    const int64_t channel = recordChannel_, receiver = recordReceiver_;
    const std::string content = file + "_time_" + duration;
    auto self = plat::weakly(this, [](ChatController& s, bool ok) { s.voiceSent(ok); });
    mgr<FileUploadMgr>().uploadFile(path, [channel, receiver, content, self](long status, const std::string& body) {
        // The line goes out even when the screen has closed meanwhile.
        if (!chatrules::uploadTaken(status, body)) {
            plat::logWarnf("ChatController: the voice upload was refused (status {}); no line sent", status);
            Feedback::openWindow(
                VARO_SCREEN("SimpleTipWindow"),
                {{"title", i18nText("tip_error_title")}, {"content", i18nText("chat_voice_upload_failed")}}, 99);
            // Frees the button at once instead of leaving it to the echo timer.
            self(false);
            return;
        }
        // Once the line is sent the button still waits for its echo. The receiver goes along for
        // the personal channel alone.
        mgr<ChatMgr>().SendChatMsg(channel, content,
                                   channel == ChatT::PERSONAL_CHAT ? std::optional<int64_t>(receiver) : std::nullopt,
                                   chatcontent::kVoiceMessageId);
    });
}

void ChatController::onRecordingBack(int64_t playerID) {
    if (playerID != mgr<PlayerMgr>().GetPlayerid()) return;
    voiceSent(true);
}

// The echo came, the upload failed or no echo came in time: the button is idle.
void ChatController::voiceSent(bool) {
    // A timer left running would end the wait of the next voice message too early.
    echoWait_.cancel();
    uploading_ = false;
    stopRecordAnimation();
    if (!input_) return;
    const WidgetStore& w = input_->widgets();
    if (auto* spin = w.get("img_upFile")) spin->setVisible(false);
    if (auto* big = w.get<UIButton>("btn_send_big")) big->setButtonEnabled(true);
    if (auto* label = w.get<plat::ui::Text>("lab_record")) label->setString(i18nText("recordStop"));
    restoreMusic();
    isRecordStart_ = true;
}

void ChatController::stopRecordAnimation() {
    recordTimer_.cancel();
    if (!input_) return;
    if (auto* spin = input_->widgets().get("img_upFile")) spin->stopAllActions();
}

void ChatController::resetVoiceState() {
    // Returns the recorder to idle on a channel change. An upload under way is not cancelled:
    // uploading_, the disabled button and echoWait_ stay as they are until voiceSent.
    stopRecordAnimation();
    if (input_) {
        const WidgetStore& w = input_->widgets();
        if (auto* label = w.get<plat::ui::Text>("lab_record")) label->setString(i18nText("recordStop"));
        if (auto* spin = w.get("img_upFile")) spin->setVisible(false);
    }
    auto& voice = plat::bridge::audioController();
    // Has to precede restoreMusic, which leaves the music muted for as long as the recorder
    // reports that it is recording.
    voice.stopRecording();
    voiceplayback::stopAll();
    restoreMusic();
    isRecordStart_ = true;
}

void ChatController::muteMusic() {
    // A player who has turned music off is left alone here and in restoreMusic, so the end of a
    // recording cannot switch it on.
    if (plat::Settings::shared().getString(kMusicSetting) != "on") return;
    plat::audio::audioEngine().setMusicVolume(0);
}

void ChatController::restoreMusic() {
    if (plat::Settings::shared().getString(kMusicSetting) != "on") return;
    if (plat::bridge::audioController().getRecordState()) return;
    plat::audio::audioEngine().setMusicVolume(1);
}

void ChatController::onCleanup() {
    // Listeners and timers go first, since their callbacks use this screen and the parts taken
    // down below.
    listening_.clear();
    poll_.cancel();
    recordTimer_.cancel();
    echoWait_.cancel();
    pullDone_.cancel();
    pickerMove_.cancel();
    otherTemplate_ = {};
    ownTemplate_ = {};
    openFlag() = false;
    cleanedUp_ = true;
    auto& voice = plat::bridge::audioController();
    voice.stopRecording();
    voiceplayback::stopAll();
    restoreMusic();
    // Balances the load in create().
    mgr<ResLoadMgr>().unloadUITexturePacker(kSheets);
    plat::Settings::shared().setString(plat::bridge::kVoiceHandOverKey, "");
    SimpleControllerBase::onCleanup();
    // Sent last, when isOpen() already answers false, so a listener that asks gets the closed
    // state.
    gViewEvent().dispatchEvent(ViewEvents::ChatSwitchChange{false});
}

namespace {
// args: {channel} (optional: the kingdom's).
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ChatController", ScreenKind::Screen,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        std::optional<int64_t> channel;
        // The key is looked up only when args is an object; with any other shape the channel stays
        // empty and create() chooses.
        if (args.is_object() && args.contains("channel")) channel = plat::field<int64_t>(args, "channel", 0);
        return ChatController::create(channel);
    },
    // The open screen answers the opener's event itself.
    ScreenOptions().demo("{}").delay(3).once([] { return ChatController::isOpen(); })};
}  // namespace

}  // namespace varo
