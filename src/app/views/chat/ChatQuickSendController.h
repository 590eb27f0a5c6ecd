#pragma once
// The ready-made phrases: groups by title, one open at a time, its phrases
// under it in reverse order (the group's last phrase first, numbered 1). A
// tap on a phrase sends it to the chat's send target (at most once per 5 s
// per chat type), or, opened by the compose screen, hands the group's title
// and the phrase back to it; then the screen pops.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/list/UIListView.h"

namespace varo {

class ChatQuickSendController : public SimpleControllerBase {
public:
    static constexpr float kTitleRowHeight = 80, kTitleStripWidth = 635, kTitleStripHeight = 70;

    struct Group {
        std::string title;
        std::vector<std::string> content;
    };

    // handBack: the phrase goes to the compose screen, not to the chat.
    static std::shared_ptr<ChatQuickSendController> create(bool handBack);
    // The send target, held for the program (kingdom and 0 before any call).
    static void setChannel(int64_t chatChannel, int64_t playerID);
    static int64_t targetChannel();
    static int64_t targetPlayer();

    void loadView() override;
    void translateWidget() override;

    void tapTitle(int group);  // from 1
    void tapPhrase(int group, const std::string& phrase);
    int openGroup() const { return open_; }
    const std::vector<Group>& groups() const { return groups_; }
    UIListView* list() const { return list_.get(); }

private:
    ChatQuickSendController() = default;
    plat::Node::Ptr titleRow(int group);
    plat::Node::Ptr phraseRow(int group, int number, const std::string& phrase);
    void closeOpen();

    bool handBack_ = false;
    std::vector<Group> groups_;
    UIListView::Ptr list_;
    int open_ = 0;
    std::vector<plat::Node*> inserted_;
    // The bare phrases of the rows made, by the label's tag.
    std::vector<std::string> phrases_;
};

}  // namespace varo
