#pragma once
// The comment wall of one player: the comments, ten at first and two more
// each time the list is scrolled to its end, with an input bar for posting.
// The wall is loaded whole when the screen opens and rebuilt from its first
// comment on every later load of that wall (a post, a delete, a new-comment
// push).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/comment/CommentCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class EditBox;
class ImageView;
}  // namespace plat::ui

namespace varo {

class UIListView;
class UIPushButton;

// One comment: the author's avatar, VIP mark and name, the text, and on the
// own wall a delete button.
class PlayerReviewCell : public plat::Node {
public:
    static constexpr float kWidth = 620;
    static constexpr float kTextWidth = 395;
    static std::shared_ptr<PlayerReviewCell> create(const CommentCmd::Message& messageInfo, bool isMyself);

    const CommentCmd::Message& message() const { return message_; }
    plat::Node* deleteButton() const { return delete_; }
    plat::ui::ImageView* avatar() const { return avatar_; }
    plat::ui::ImageView* vipMark() const { return vip_; }
    void deleteComment();

private:
    friend plat::NodeMaker;
    PlayerReviewCell() = default;
    void init(const CommentCmd::Message& messageInfo, bool isMyself);
    void drawAuthor();

    CommentCmd::Message message_;
    plat::Node *delete_ = nullptr, *name_ = nullptr;
    plat::ui::ImageView *avatar_ = nullptr, *vip_ = nullptr;
    plat::Subscription cacheListener_;
};

class PlayerReviewController : public SimpleControllerBase {
public:
    static constexpr size_t LOAD_COUNT_FIRST = 10;
    static constexpr size_t LOAD_COUNT_ONCE = 2;
    static constexpr float kTopHeight = 105;
    static constexpr float kBarHeight = 90;

    static std::shared_ptr<PlayerReviewController> create(int64_t playerID);

    void translateWidget() override;
    // The wall's load is complete: rebuild the list from the first comment.
    void refreshList();
    // A scroll to the list's end: two more comments, while any are left.
    void showMore();
    // The input bar's send.
    void send();

    int64_t playerID() const { return playerID_; }
    size_t cellIndex() const { return cellIndex_; }
    const std::vector<PlayerReviewCell*>& cells() const { return cells_; }
    plat::ui::EditBox* editBox() const { return edit_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    PlayerReviewController() = default;
    void init(int64_t playerID);
    void addComments(size_t count);

    int64_t playerID_ = 0;
    std::vector<CommentCmd::Message> CommentList;
    size_t cellIndex_ = 0;
    std::shared_ptr<UIListView> list_;
    std::vector<PlayerReviewCell*> cells_;
    plat::ui::EditBox* edit_ = nullptr;
    std::optional<double> lastSend_;
    plat::Subscription listener_, titleListener_;
};

}  // namespace varo
