#pragma once
// The third tab of a player without an alliance: the alliances applied to,
// each to revoke, and the alliances that invited the player, each to agree
// to or refuse, under a tab bar of their own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/command/alliance/AllianceBaseCmd.h"
#include "app/views/alliance/AllianceJoinList.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class UIPushButton;

// The row of an alliance record of the own lists; the leader's name when
// cached (a miss asks for it).
AllianceListRow allianceListRowOf(const AllianceBaseCmd::AllianceRow& row);

// One of the two lists: a pool of rows, the k-th entry in the k-th row.
class PlayerAllianceListView : public plat::Node {
public:
    static std::shared_ptr<PlayerAllianceListView> create(plat::Size size, AllianceListCell::Kind kind);
    void refreshView();
    // The rows shown, in order.
    std::vector<AllianceListCell*> shownRows() const;
    AllianceListCell::Kind kind() const { return kind_; }

private:
    friend plat::NodeMaker;
    PlayerAllianceListView() = default;
    void init(plat::Size size, AllianceListCell::Kind kind);
    AllianceListCell::Kind kind_ = AllianceListCell::Kind::Applied;
    std::vector<AllianceBaseCmd::AllianceRow> list_;
    std::vector<AllianceListCell*> itemSaveList_;
    size_t total_ = 0;
    std::shared_ptr<plat::ui::ListView> scroll_;
};

class PlayerApplyAndInviteView : public plat::Node {
public:
    static constexpr float kTabHeight = 70;
    static std::shared_ptr<PlayerApplyAndInviteView> create(plat::Size size);
    void btnApplyCallback();
    void btnInviteCallback();
    PlayerAllianceListView* applyList() const { return apply_; }
    PlayerAllianceListView* inviteList() const { return invite_; }

private:
    friend plat::NodeMaker;
    PlayerApplyAndInviteView() = default;
    void init(plat::Size size);
    void select(bool invites);
    plat::Size size_;
    UIPushButton *applyBtn_ = nullptr, *inviteBtn_ = nullptr;
    PlayerAllianceListView *apply_ = nullptr, *invite_ = nullptr;
};

}  // namespace varo
