#pragma once
// The ranking list screen, the one screen of every ranking of the game: a
// header with the own rank and a table of the list's rows, optionally under
// a two-tab bar with one list per tab. It asks for its list when it is made
// (or re-filled) and shows a list only when the answer for its type comes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/rank/RankCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/tables/TableViewDataSourceBase.h"
#include "app/views/rank/RankRules.h"
#include "platform/core/Event.h"
#include "platform/core/Subscription.h"

namespace plat {
class Label;
}

namespace varo {

class TabBarTwoBtnLayer;
class RankDetailCell;

class RankDataSource : public TableViewDataSourceBase {
public:
    size_t numberOfCellsInTableView(plat::ui::TableView& table) override;
    std::pair<float, float> cellSizeForTable(plat::ui::TableView& table, size_t index) override;
    plat::ui::TableViewCell::Ptr tableCellAtIndex(plat::ui::TableView& table, size_t index) override;

    void refresh(std::vector<RankCmd::Row> rows, int64_t rankingType);
    void cleanup() {}

    const std::vector<RankCmd::Row>& rows() const { return rows_; }
    int64_t rankingType() const { return type_; }
    // The row view on screen at the index; null when it is not.
    RankDetailCell* cellOf(size_t index) const;

protected:
    friend class TableViewDataSourceBase;
    RankDataSource(std::shared_ptr<plat::ui::TableView> table, std::vector<RankCmd::Row> rows, int64_t rankingType)
        : TableViewDataSourceBase(std::move(table)), rows_(std::move(rows)), type_(rankingType) {}

private:
    rank::RowParam paramOf(size_t index) const;
    std::vector<RankCmd::Row> rows_;
    int64_t type_ = 0;
};

class RankDetailLayer : public SimpleControllerBase {
public:
    static constexpr float kTopHeight = 105;
    static constexpr float kHeaderHeight = 60;

    struct Tab {
        std::string title;
        int64_t rType = 0;
    };
    struct Param {
        int64_t rType = 0;
        std::string title;
        bool addTextureTip = false;
        std::optional<std::pair<Tab, Tab>> tabBarTwoBtn;
    };
    static std::shared_ptr<RankDetailLayer> create(Param param);

    // Re-fills the screen with another list and asks for it.
    void initData(const Param& param);
    void translateWidget() override;
    void updateRankList(int64_t rankingType);
    // The tab counted from 1.
    void tabBtnClick(int tab);
    void releaseRetainNodes() {}

    int64_t rankingType() const { return rType_; }
    plat::Label* header() const { return header_; }
    RankDataSource* dataSource() const { return source_.get(); }
    TabBarTwoBtnLayer* tabBar() const { return tabBar_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    RankDetailLayer() = default;
    void init(Param param);
    void listen();
    void request(int64_t type);
    void show(const RankCmd::RankingList& list);

    Param param_;
    int64_t rType_ = 0;
    bool tabsAsked_ = false;
    plat::Label* header_ = nullptr;
    TabBarTwoBtnLayer* tabBar_ = nullptr;
    std::shared_ptr<plat::ui::TableView> table_;
    std::shared_ptr<RankDataSource> source_;
    plat::Subscription listener_;
};

}  // namespace varo
