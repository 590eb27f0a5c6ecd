#pragma once
// The message board of one alliance, newest first: ten rows when it is built
// and two more at each scroll to the end, rebuilt from the manager's cache on
// every answer. Posting first asks the alliance's blacklist, so a player the
// alliance shut out gets a tip instead of the input. A tapped message opens
// its actions (ReviewInfoWindow).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/command/alliance/AllianceLogicCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/window/WindowBase.h"
#include "platform/core/Subscription.h"

namespace varo {

class UIListView;
class UIPushButton;
class AllianceReviewCell;

class AllianceReviewController : public SimpleControllerBase {
public:
    using Message = AllianceLogicCmd::BoardMessage;
    static constexpr size_t LOAD_COUNT_FIRST = 10;
    static constexpr size_t LOAD_COUNT_ONCE = 2;
    // The list leaves room for the post button under it.
    static constexpr float kListBottom = 121, kListShorter = 125;

    // `aid` 0: the own alliance.
    static std::shared_ptr<AllianceReviewController> create(int64_t aid = 0);

    void translateWidget() override;
    void viewDidLoad() override;
    // The board again from the cache: a new list with the first rows.
    void refreshBoard();
    // A scroll to the list's end: the next rows, while any are left.
    void showMore();
    // The post button: the blacklist first, then the input or the tip.
    void btnSendCheck();
    void openDetails(const Message& message);

    int64_t aid() const { return aid_; }
    size_t shownCount() const { return shown_; }
    const std::vector<AllianceReviewCell*>& rows() const { return rows_; }
    UIListView* list() const { return list_.get(); }
    UIPushButton* sendButton() const { return send_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceReviewController() = default;
    void init(int64_t aid);
    void addRows(size_t count);
    void blacklistArrived();

    int64_t aid_ = 0;
    std::vector<Message> messages_;
    size_t shown_ = 0;
    std::shared_ptr<UIListView> list_;
    std::vector<AllianceReviewCell*> rows_;
    UIPushButton* send_ = nullptr;
    plat::Subscription boardListener_, postedListener_, blacklistListener_;
};

// The actions on one message and its author: the profile, a reply by mail,
// deleting the message and shutting the author out of the alliance (the last
// two by the own rank's rights). Every button closes the window.
class ReviewInfoWindow : public WindowBase {
public:
    friend plat::NodeMaker;
    using Message = AllianceLogicCmd::BoardMessage;
    struct Buttons {
        bool deleteEnabled = false;
        bool shieldEnabled = false;
        bool alreadyShielded = false;  // the shield reads "btn_title_shielde_already"
    };
    // What the buttons allow: the shield only on the own alliance's board,
    // for an author not on its blacklist, with the right; the delete by the
    // right on any board.
    static Buttons buttonsFor(int64_t ownAid, int64_t boardAid, bool authorShielded, bool mayShield, bool mayDelete);

    static std::shared_ptr<ReviewInfoWindow> create(int64_t aid, const Message& message);
    void btnInfoCheck();
    void btnReplyCheck();
    void btnDeleteCheck();
    void btnShieldCheck();

    UIPushButton* infoButton() const { return info_; }
    UIPushButton* replyButton() const { return reply_; }
    UIPushButton* deleteButton() const { return delete_; }
    UIPushButton* shieldButton() const { return shield_; }

private:
    ReviewInfoWindow() = default;
    void init(int64_t aid, const Message& message);
    int64_t aid_ = 0;
    Message message_;
    UIPushButton *info_ = nullptr, *reply_ = nullptr, *delete_ = nullptr, *shield_ = nullptr;
};

}  // namespace varo
