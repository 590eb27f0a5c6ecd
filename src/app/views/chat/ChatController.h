#pragma once
// The chat screen: three channels (kingdom with the system lines, alliance,
// personal), each in a list of its own built the first time it is shown
// from the channel's last six lines, six older lines more at each pull past
// its top, and new lines appended as the chat manager reports them (all
// built again at a new start of play); each list holds the bubbles around
// its view only (ChatLineList); the
// input bar, the expand menu, the expression picker and voice messages. It
// tells the bottom bar as it closes (`ChatSwitchChange{open: false}`).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/chat/ChatMgr.h"
#include "app/views/chat/ChatLineList.h"
#include "app/views/chat/DialogCell.h"
#include "app/widgets/uiloader.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class Text;
}

namespace varo {

class TabBarThreeBtnLayer;
class InputFieldForCharLayer;
class ChtatViewExpandButton;
class ChatExpressionView;

class ChatController : public SimpleControllerBase {
public:
    static constexpr const char* kOtherBubble = "dui_hua_kuang.json";
    static constexpr const char* kOwnBubble = "dui_hua_kuang_own.json";
    static constexpr const char* kSheets = "chatviewtp";
    static constexpr float kListBottom = 96, kListTopGap = 195, kPersonalLift = 35, kLoadStrip = 80;
    static constexpr double kPollSeconds = 0.5, kRecordTick = 0.3;
    // An upload with no echo of its line by then gives the button back.
    static constexpr double kEchoWaitSeconds = 15;

    // kingdom, alliance, personal
    enum Tab { kKingdom = 0, kAlliance = 1, kPersonal = 2 };

    static std::shared_ptr<ChatController> create(std::optional<int64_t> channel = std::nullopt);
    ~ChatController() override;
    static bool isOpen();
    // Opens a chat screen on the personal channel unless one is open.
    static void showView();

    void loadView() override;
    void translateWidget() override;
    void viewDidLoad() override;

    // ---- channels ----
    void tabBarCallBack(int tag);
    void changePersonalChannel(int64_t playerID, const std::string& playerName);
    int64_t chatChannel() const { return chatChannel_; }
    int64_t receiver() const { return personalChatPlayerId_; }

    // ---- the lists ----
    struct ChannelList {
        ChatLineList::Ptr listview;
        int startPos = 0;
        bool notInit = false;
    };
    const ChannelList& channelList(int tab) const { return lists_[size_t(tab)]; }
    UIListView* shownList() const;
    // Pulled past the top of the shown list.
    void loadOlderLines();
    // The scroll offset of a list: 0 at the bottom, negative scrolled back.
    float scrollOffset(int tab) const;
    void setScrollOffset(int tab, float offset);
    // The bubbles a list holds now (those around its view), top first.
    std::vector<DialogCell*> bubbles(int tab) const;
    // The lines a list has loaded, top first, their bubbles made or not.
    std::vector<ChatLinePtr> lines(int tab) const;

    // ---- parts ----
    InputFieldForCharLayer* inputBar() const { return input_.get(); }
    ChtatViewExpandButton* expandMenu() const { return expand_.get(); }
    TabBarThreeBtnLayer* tabBar() const { return tabBar_; }
    ChatExpressionView* expressionPicker() const { return picker_.get(); }
    plat::ui::Text* receiverLine() const { return receiverLabel_; }
    void onExpressionButton();

    // ---- voice ----
    void onVoiceModeButton();
    void onTextModeButton();
    void onVoiceButton();
    bool voiceMode() const { return isRecord_; }
    bool recording() const { return !isRecordStart_; }
    bool uploading() const { return uploading_; }
    void pollHandOver();

protected:
    void onCleanup() override;

private:
    ChatController() = default;
    void updateData(bool highlight);
    void fillOrShow(int tab, std::vector<ChatLinePtr> snapshot);
    static std::vector<ChatLinePtr> linesOf(int tab);
    std::shared_ptr<DialogCell> bubbleOf(const ChatLinePtr& line) const;
    void onChatAdded(const ChatMgr::ChatChanged& e);
    // Every list emptied and the shown one filled from the channels again.
    void rebuildLists();
    void jumpToBottom(int tab);
    void setPersonalBadge();
    void resetVoiceState();
    void stopRecordAnimation();
    void restoreMusic();
    void muteMusic();
    void upload(const std::string& file, const std::string& duration);
    void voiceSent(bool ok);
    void onRecordingBack(int64_t playerID);
    void setExpandEntries();
    void slidePicker(bool up);

    int64_t chatChannel_ = 0;
    int64_t personalChatPlayerId_ = 0;
    std::string receiverName_;
    std::array<ChannelList, 3> lists_;
    std::vector<ChatLinePtr> cache_;
    uiloader::Prototype otherTemplate_, ownTemplate_;
    std::shared_ptr<VoiceMarker> marker_ = std::make_shared<VoiceMarker>();

    TabBarThreeBtnLayer* tabBar_ = nullptr;
    std::shared_ptr<InputFieldForCharLayer> input_;
    std::shared_ptr<ChtatViewExpandButton> expand_;
    std::shared_ptr<ChatExpressionView> picker_;
    bool pickerUp_ = false;
    plat::Node::Ptr receiverStrip_;
    plat::ui::Text* receiverLabel_ = nullptr;
    plat::Node::Ptr loadStrip_;

    // voice
    bool isRecord_ = false;
    bool isRecordStart_ = true;
    bool uploading_ = false;
    int64_t startRecordTime_ = 0;
    int64_t sendTime_ = 0;
    std::string oldFileName_;
    int64_t recordChannel_ = 0;
    int64_t recordReceiver_ = 0;
    int recordTicks_ = 0;
    bool cleanedUp_ = false;

    plat::Subscription poll_, recordTimer_, echoWait_, pullDone_, pickerMove_;
};

}  // namespace varo
