/*
 * Declares the chain of ownership behind the page: the controller keeps its rows in rows_, the
 * held row keeps its cells in cells_, and each cell keeps a copy of one FortressRecord. Calls run
 * downwards along that chain, and the callBack handed to a row at creation is its way back up. The
 * constructors are private, so objects come from the static create functions.
 */
#pragma once
// The alliance hub's page of the fortresses the alliance holds: what they
// yield together each day, the held fortresses (a row that opens to one
// cell each), the way to the fortress shop and to the two fortress
// rankings, and a window with the table of every fortress level.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/views/fortress/FortressWindows.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class UIListView;

// Draws one fortress from its own copy of the record. initData fills that copy and initWidgetData
// shows it, so a refresh needs both, in that order.
class AllianceFortressLookCell : public plat::Node {
public:
    static constexpr const char* kLayout = "fortress_look_cell.csb";
    static std::shared_ptr<AllianceFortressLookCell> create(int64_t fortressID);
    void initData(int64_t fortressID);
    void initWidgetData();
    void btnUpgrade();
    void tapPosition();
    int64_t fortressID() const { return record_.fortressID; }
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    void init(int64_t fortressID);
    AllianceFortressLookCell() = default;
    WidgetStore widgets_{"AllianceFortressLookCell"};
    FortressRecord record_;
};

// A row has one of three roles, fixed by idx at creation. expanded_, made_ and cells_ change in
// the Held role alone.
class AllianceFortressLook : public plat::Node {
public:
    // The page creates its rows in this order and relies on Held being the first.
    enum Index { Held = 1, Shop = 2, Ranking = 3 };
    static constexpr const char* kHeldLayout = "fortress_look.csb";
    static constexpr const char* kLinkLayout = "buff_jianli_huadong.json";
    static constexpr float kCellStep = 180;
    static std::shared_ptr<AllianceFortressLook> create(int idx, std::function<void()> callBack);
    void tap();
    void refreshLookCellBtn();
    bool expanded() const { return expanded_; }
    const std::vector<std::shared_ptr<AllianceFortressLookCell>>& lookCells() const { return cells_; }

private:
    friend plat::NodeMaker;
    AllianceFortressLook() = default;
    void init(int idx, std::function<void()> callBack);
    void layOut();

    WidgetStore widgets_{"AllianceFortressLook"};
    int idx_ = Held;
    std::function<void()> callBack_;
    // A plain pointer to the head placed in this row; null if its layout did not load.
    plat::Node* head_ = nullptr;
    float headHeight_ = 0;
    bool expanded_ = false;
    // Differs from expanded_, which flips with each tap: once the cells exist this stays true.
    bool made_ = false;
    std::vector<std::shared_ptr<AllianceFortressLookCell>> cells_;
};

class AllianceFortressDetailedView : public FortressWindowBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "AllianceFortressDetailedView";
    static constexpr const char* kLayout = "fortress_detailed_view.csb";
    static constexpr const char* kRowLayout = "fortress_detailed_info.csb";
    static std::shared_ptr<AllianceFortressDetailedView> create();
    size_t rows() const { return rows_; }

private:
    AllianceFortressDetailedView() : FortressWindowBase(kName) {}
    void init();
    // Raised as each level row loads, so it serves both as the count and as the odd or even number
    // for the banding.
    size_t rows_ = 0;
};

class AllianceFortressController : public SimpleControllerBase {
public:
    static constexpr const char* kName = "AllianceFortressController";
    static std::shared_ptr<AllianceFortressController> create();
    void loadView() override;
    void translateWidget() override;

    double dailyYield() const { return yield_; }
    double dailyWelfare() const { return welfare_; }
    // Null until buildRows has run. The pointer is valid only until the next rebuild, so fetch it
    // anew instead of keeping it.
    AllianceFortressLook* heldRow() const { return rows_.empty() ? nullptr : rows_.front().get(); }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceFortressController() : SimpleControllerBase(kName) {}
    void init() { setName(kName); }
    void readList();
    void drawInfoBar();
    void buildRows();

    // Daily totals over all held fortresses as of the last readList.
    double yield_ = 0;
    double welfare_ = 0;
    std::shared_ptr<UIListView> list_;
    std::vector<std::shared_ptr<AllianceFortressLook>> rows_;
    plat::Subscriptions events_;
};

}  // namespace varo
