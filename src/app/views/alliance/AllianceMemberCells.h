/*
 * Declares the nodes that show a rank or a member in a list, and the pop-ups that act on one
 * member. What concerns a member passes around a MemberRecord, a shared pointer, so a row and the
 * pop-up opened for it can work on one record without copying it. Cells and pop-ups come from
 * their static create functions, while their constructors are private and plat::NodeMaker is a
 * friend. AllianceMemberDataSource stands between a prepared list of MemberEntry and the table,
 * which asks it for count, size and cell by index.
 */
#pragma once
// The rows of an alliance's member list (rank headings, members, spacers)
// and their data source, the manage, change-rank and gift pop-ups a member
// row opens, and the member row of the leadership transfer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/command/alliance/AllianceBaseCmd.h"
#include "app/kit/tables/TableViewDataSourceBase.h"
#include "app/kit/window/WindowBase.h"
#include "app/views/alliance/AllianceScreenRules.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat {
class Label;
class Sprite;
}  // namespace plat

namespace varo {

class UIPushButton;
using MemberRecord = std::shared_ptr<AllianceBaseCmd::PlayerRow>;

// A rank heading: its icon and name, and a help button to its rights.
class AlliacneMemberTitleCell : public plat::Node {
public:
    // Taken from the screen rules instead of being written here, so code that lays out rows by
    // those rules agrees with the cell.
    static constexpr float kHeight = alliancescreens::kTitleRowHeight;
    static std::shared_ptr<AlliacneMemberTitleCell> create(int64_t post);
    void resetData(int64_t post);
    void btnHelpCheck();
    int64_t post() const { return post_; }
    plat::Label* rankLabel() const { return rank_; }

private:
    friend plat::NodeMaker;
    AlliacneMemberTitleCell() = default;
    void init(int64_t post);
    void translateWidget();
    int64_t post_ = 0;
    // Plain pointers, null until set: they do not keep the widgets alive and are valid only as
    // long as those exist.
    plat::Label* rank_ = nullptr;
    plat::Node* icon_ = nullptr;
};

class AllianceMemInfoCell : public plat::Node {
public:
    // The kinds of member list.
    enum Type { member_manage = 0, member_reinfoce = 1, member_look = 2 };
    // 640 is also the width of the table AllianceMemberController makes, so a row spans it
    // exactly.
    static constexpr float kWidth = 640, kHeight = alliancescreens::kMemberRowHeight;
    // The kind is a plain int because it reaches the cell from the screen's arguments, where
    // layerTypeOf hands an integer on unchanged.
    static std::shared_ptr<AllianceMemInfoCell> create(int layerType, MemberRecord info);
    void resetData(int layerType, MemberRecord info);
    void btnManageCheck();
    const MemberRecord& info() const { return info_; }
    int layerType() const { return layerType_; }
    plat::Label* nameLabel() const { return name_; }
    plat::Label* powerLabel() const { return power_; }
    plat::Label* lastLoginLabel() const { return lastLogin_; }
    UIPushButton* manageButton() const { return manage_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceMemInfoCell() = default;
    void init(int layerType, MemberRecord info);
    void translateWidget();
    void initData();
    void refreshData();
    int layerType_ = member_manage;
    // Shared ownership: the record stays alive while the row shows it, even if the list it came
    // from is replaced.
    MemberRecord info_;
    plat::Label *name_ = nullptr, *power_ = nullptr, *lastLogin_ = nullptr;
    UIPushButton* manage_ = nullptr;
    plat::Subscription listener_;
};

class AllianceMemberDataSource : public TableViewDataSourceBase {
public:
    // The rows are taken by value, so later changes to the caller's vector do not reach the table;
    // a new list has to come through refresh.
    AllianceMemberDataSource(std::shared_ptr<plat::ui::TableView> table, std::vector<alliancescreens::MemberEntry> rows,
                             int layerType);
    size_t numberOfCellsInTableView(plat::ui::TableView& table) override;
    // Asked per index because headings and member rows have separate heights in the screen rules.
    std::pair<float, float> cellSizeForTable(plat::ui::TableView& table, size_t index) override;
    plat::ui::TableViewCell::Ptr tableCellAtIndex(plat::ui::TableView& table, size_t index) override;
    void refresh(std::vector<alliancescreens::MemberEntry> rows);
    const std::vector<alliancescreens::MemberEntry>& rows() const { return infoList_; }

private:
    void addCell(const alliancescreens::MemberEntry& info, plat::ui::TableViewCell& cell);
    void refreshCell(const alliancescreens::MemberEntry& info, plat::ui::TableViewCell& cell);
    std::vector<alliancescreens::MemberEntry> infoList_;
    // refresh brings rows but no kind, so refreshed rows go with the kind given at construction.
    int layerType_ = 0;
};

// The member's pop-up: gift, mail, rank and expel (the last two by right).
class AllianceManagePopWin : public WindowBase {
public:
    friend plat::NodeMaker;
    static std::shared_ptr<AllianceManagePopWin> create(std::string name, MemberRecord info);
    void btnGiftCheck();
    void btnMessageCheck();
    void btnRankCheck();
    void btnOutofCheck();
    void btnOutofSureCheck();
    UIPushButton* rankButton() const { return rank_; }
    UIPushButton* outofButton() const { return outof_; }

private:
    AllianceManagePopWin() = default;
    void init(std::string name, MemberRecord info);
    std::string name_;
    MemberRecord info_;
    UIPushButton *rank_ = nullptr, *outof_ = nullptr;
};

class AllianceMemChangeRankPop : public WindowBase {
public:
    friend plat::NodeMaker;
    static std::shared_ptr<AllianceMemChangeRankPop> create(std::string name, MemberRecord info);
    void btnUpCheck();
    void btnDownCheck();
    UIPushButton* upButton() const { return up_; }
    UIPushButton* downButton() const { return down_; }

private:
    AllianceMemChangeRankPop() = default;
    void init(std::string name, MemberRecord info);
    // Takes only the direction; the member is the one in info_, which must therefore be set first.
    void change(bool up);
    MemberRecord info_;
    UIPushButton *up_ = nullptr, *down_ = nullptr;
};

class AllianceMemGiftPopWin : public WindowBase {
public:
    friend plat::NodeMaker;
    // Takes no member record, so the pop-up does not depend on whose row opened it.
    static std::shared_ptr<AllianceMemGiftPopWin> create();
    void btnGotoGoldShopCheck();

private:
    AllianceMemGiftPopWin() = default;
    void init();
};

// A member of the leadership transfer: name, power and the hand-over button.
class DemiseCell : public plat::Node {
public:
    static constexpr float kWidth = 640, kHeight = 120, kNameWidth = 190;
    // AllianceDemiseController passes only non-null records, and none of the player's own.
    static std::shared_ptr<DemiseCell> create(MemberRecord data);
    void btnCheck();
    void demiseAlliance();
    plat::Label* nameLabel() const { return name_; }
    plat::Label* pointsLabel() const { return points_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    DemiseCell() = default;
    void init(MemberRecord data);
    void refreshData();
    MemberRecord data_;
    plat::Label *name_ = nullptr, *points_ = nullptr;
    plat::Subscription listener_;
};

}  // namespace varo
