#pragma once
// The kingdom's titles by level, each with its buff and holder. Opened
// without arguments it is browsed (the king's buttons open the kill
// ranking); opened with {playerID} by the king it confers a vacant title on
// that player. The holders come from the world map manager, asked at
// opening; the rows are built again on each title answer and once every
// holder's record is cached.
//
// args: {} or {playerID}.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/tables/TableViewDataSourceBase.h"
#include "app/views/throne/ThroneValues.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat {
class Armature;
}

namespace varo {

class TitleLevel : public plat::Node {
public:
    static constexpr const char* kLayout = "TitleLevel.json";
    static std::shared_ptr<TitleLevel> create(int64_t level);
    void refresh(int64_t level);
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    TitleLevel() = default;
    void init();
    WidgetStore widgets_{"TitleLevel"};
};

class TitleDataCell : public plat::Node {
public:
    static constexpr const char* kLayout = "TitleCell.json";
    static std::shared_ptr<TitleDataCell> create(const thronevalues::TitleEntry& entry);
    void refresh(const thronevalues::TitleEntry& entry);
    const thronevalues::TitleEntry& entry() const { return entry_; }
    // The effect shown, 1 or 2 (0: none yet).
    int shownEffect() const;
    const WidgetStore& widgets() const { return widgets_; }
    void btnDetails();

private:
    friend plat::NodeMaker;
    TitleDataCell() = default;
    void init();
    void drawEffect();

    WidgetStore widgets_{"TitleDataCell"};
    thronevalues::TitleEntry entry_;
    std::shared_ptr<plat::Armature> first_, second_;
};

class TitleLiastDataSource : public TableViewDataSourceBase {
public:
    TitleLiastDataSource(std::shared_ptr<plat::ui::TableView> table, std::vector<thronevalues::TitleEntry> rows);
    size_t numberOfCellsInTableView(plat::ui::TableView& table) override;
    std::pair<float, float> cellSizeForTable(plat::ui::TableView& table, size_t index) override;
    plat::ui::TableViewCell::Ptr tableCellAtIndex(plat::ui::TableView& table, size_t index) override;
    void refresh(std::vector<thronevalues::TitleEntry> rows);
    const std::vector<thronevalues::TitleEntry>& rows() const { return rows_; }

private:
    std::vector<thronevalues::TitleEntry> rows_;
};

class TitleListController : public SimpleControllerBase {
public:
    static constexpr const char* kName = "TitleListController";
    static std::shared_ptr<TitleListController> create(std::optional<int64_t> playerID);
    void loadView() override;
    void translateWidget() override;
    TitleLiastDataSource* source() const { return source_.get(); }
    plat::ui::TableView* table() const { return table_.get(); }

protected:
    void onCleanup() override;

private:
    TitleListController() = default;
    void rebuild();
    void gatherHolders();
    // Rebuilds the rows once every gathered holder's record is cached.
    void rebuildOnceHoldersKnown();

    std::optional<int64_t> playerID_;
    std::vector<int64_t> holders_;
    std::shared_ptr<plat::ui::TableView> table_;
    std::shared_ptr<TitleLiastDataSource> source_;
    plat::Subscriptions events_;
};

}  // namespace varo
