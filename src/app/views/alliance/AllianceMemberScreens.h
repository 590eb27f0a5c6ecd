#pragma once
// The member list of an alliance grouped by rank (to manage the own, or to
// look at another), the four ranks, the rights of one rank, and the
// handing over of the leadership.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/views/alliance/AllianceScreenRules.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class TableView;
}

namespace varo {

class AllianceMemberDataSource;
class DemiseCell;
class UIListView;

class AllianceMemberController : public SimpleControllerBase {
public:
    static std::shared_ptr<AllianceMemberController> create(std::optional<int64_t> aid = std::nullopt,
                                                            int layerType = 0);
    void translateWidget() override;
    void viewDidLoad() override;
    // The rows from the alliance's member list (the last one read when it
    // is not cached).
    std::vector<alliancescreens::MemberEntry> buildRows();
    void refresh();
    AllianceMemberDataSource* dataSource() const { return source_.get(); }
    plat::ui::TableView* table() const { return table_.get(); }

private:
    friend plat::NodeMaker;
    AllianceMemberController() = default;
    void init(std::optional<int64_t> aid, int layerType);
    std::optional<int64_t> aid_;
    int layerType_ = 0;
    std::optional<std::vector<std::shared_ptr<AllianceBaseCmd::PlayerRow>>> members_;
    std::shared_ptr<plat::ui::TableView> table_;
    std::shared_ptr<AllianceMemberDataSource> source_;
};

// The four ranks, member first, each leading to its rights.
class AlianceRightController : public SimpleControllerBase {
public:
    static std::shared_ptr<AlianceRightController> create();
    void translateWidget() override;

private:
    friend plat::NodeMaker;
    AlianceRightController() = default;
    void init();
};

// The rights of one rank: one yes-or-no row per operation.
class AllianceRightInfoController : public SimpleControllerBase {
public:
    static std::shared_ptr<AllianceRightInfoController> create(std::optional<int64_t> post);
    void translateWidget() override;
    // Operation and whether the rank has it, in the rows' order.
    const std::vector<std::pair<std::string, bool>>& rows() const { return rows_; }

private:
    friend plat::NodeMaker;
    AllianceRightInfoController() = default;
    void init(std::optional<int64_t> post);
    std::vector<std::pair<std::string, bool>> rows_;
};

// The own alliance's members but the player, each to be made the leader.
class AllianceDemiseController : public SimpleControllerBase {
public:
    static std::shared_ptr<AllianceDemiseController> create();
    void translateWidget() override;
    const std::vector<DemiseCell*>& cells() const { return cells_; }

private:
    friend plat::NodeMaker;
    AllianceDemiseController() = default;
    void init();
    // Shows the members but the player; false while the list is not at hand.
    bool fillMembers();
    std::vector<DemiseCell*> cells_;
    UIListView* list_ = nullptr;
    plat::Subscription waitForMembers_;
};

}  // namespace varo
