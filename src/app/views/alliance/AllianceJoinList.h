#pragma once
// The join tab of a player without an alliance: the kingdom's alliances by
// power, a page of 100 at a time from the power ranking, only rows of the
// home kingdom, with a search bar on top; each row joins or applies.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/rank/RankCmd.h"
#include "app/kit/tables/TableViewDataSourceBase.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat {
class Label;
}
namespace plat::ui {
class EditBox;
}

namespace varo {

class UIPushButton;
using AllianceListRow = RankCmd::Row;

// The search bar: an edit box with a search button that turns into cancel.
class AllianceSearchView : public plat::Node {
public:
    static std::shared_ptr<AllianceSearchView> create();
    // "CANCEL" or "VIEW", in any case; any other text changes nothing.
    void setBtnState(const std::string& state);
    void setCancelCallback(std::function<void()> f) { cancel_ = std::move(f); }
    void setViewCallback(std::function<void(const std::string&)> f) { view_ = std::move(f); }
    void addReturnListener(std::function<void(const std::string&)> f) { return_ = std::move(f); }
    void addChangedListener(std::function<void(const std::string&)> f) { changed_ = std::move(f); }
    // The numeric modes also keep the box to digits only.
    void setDigitsOnly(bool on) { digitsOnly_ = on; }
    void setPlaceHolder(const std::string& text);
    void setEnabled(bool on);
    plat::ui::EditBox* editBox() const { return box_; }
    UIPushButton* cancelButton() const { return cancel_btn_; }
    UIPushButton* searchButton() const { return view_btn_; }

private:
    // In Arabic the row read from the right (the box right, its buttons left).
    void turnForReading();
    friend plat::NodeMaker;
    AllianceSearchView() = default;
    void init();
    plat::ui::EditBox* box_ = nullptr;
    UIPushButton *cancel_btn_ = nullptr, *view_btn_ = nullptr;
    bool digitsOnly_ = false;
    std::function<void()> cancel_;
    std::function<void(const std::string&)> view_, return_, changed_;
    plat::Subscription enable_;
};

// One alliance row: with its join or apply button in the join list, with
// a revoke button under the player's own applications, or with agree and
// refuse under an invitation.
class AllianceListCell : public plat::Node {
public:
    enum class Kind { Join, Applied, Invited };
    // The join list's row height (alliancescreens::kJoinRowHeight).
    static constexpr float kWidth = 640, kHeight = 280;
    static std::shared_ptr<AllianceListCell> create(const AllianceListRow& info, Kind kind = Kind::Join);
    void resetData(const AllianceListRow& info);
    void btnJoinCallback();
    // Revoke (Applied) or agree (Invited); refuse (Invited).
    void btnSecondCallback();
    Kind kind() const { return kind_; }
    UIPushButton* refuseButton() const { return refuse_; }
    const AllianceListRow& info() const { return info_; }
    UIPushButton* joinButton() const { return join_; }
    plat::Label* nameLabel() const { return name_; }
    plat::Label* memberLabel() const { return members_; }

private:
    // In Arabic the row turned over, once it is laid out.
    void turnForReading();
    friend plat::NodeMaker;
    AllianceListCell() = default;
    void init(const AllianceListRow& info, Kind kind);
    void refreshData();
    AllianceListRow info_;
    Kind kind_ = Kind::Join;
    UIPushButton* join_ = nullptr;
    UIPushButton* refuse_ = nullptr;
    plat::Label* state_ = nullptr;
    plat::Label *name_ = nullptr, *leader_ = nullptr, *members_ = nullptr, *power_ = nullptr, *kills_ = nullptr,
                *gift_ = nullptr, *language_ = nullptr;
    plat::Node* badge_ = nullptr;
};

class AllianceDataSource : public TableViewDataSourceBase {
public:
    AllianceDataSource(std::shared_ptr<plat::ui::TableView> table, std::vector<AllianceListRow> rows,
                       std::function<void()> bottom);
    size_t numberOfCellsInTableView(plat::ui::TableView& table) override;
    std::pair<float, float> cellSizeForTable(plat::ui::TableView& table, size_t index) override;
    plat::ui::TableViewCell::Ptr tableCellAtIndex(plat::ui::TableView& table, size_t index) override;
    // New rows; with preCount the rows shown before stay in place.
    void refresh(std::vector<AllianceListRow> rows, std::optional<size_t> preCount = std::nullopt);
    const std::vector<AllianceListRow>& rows() const { return rows_; }

protected:
    void didScroll() override;

private:
    std::vector<AllianceListRow> rows_;
    std::function<void()> bottom_;
};

class AllianceListView : public plat::Node {
public:
    static constexpr float kSearchHeight = 80;
    static std::shared_ptr<AllianceListView> create(plat::Size size);

    // The view is shown or hidden by its tab.
    void onShown(bool shown);
    void refreshView();
    void scrollBottom();
    void searchListener(const std::string& text);
    void reqAllianceList(int64_t page);
    const AllianceListRow* getAllianceByID(int64_t aid) const;

    const std::vector<AllianceListRow>& rows() const { return alliance_list_; }
    AllianceDataSource* dataSource() const { return source_.get(); }
    AllianceSearchView* searchView() const { return search_; }
    int64_t page() const { return page_; }
    bool pagingEnded() const { return ended_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceListView() = default;
    void init(plat::Size size);
    void onSearchReply(bool isOK, int64_t aid);

    std::vector<AllianceListRow> alliance_list_;
    size_t pre_alliance_count_ = 0;
    int64_t page_ = 0;
    bool added_ = false, ended_ = false, shown_ = false;
    std::shared_ptr<plat::ui::TableView> table_;
    std::shared_ptr<AllianceDataSource> source_;
    AllianceSearchView* search_ = nullptr;
    plat::Subscriptions listeners_;
};

}  // namespace varo
