#pragma once
// Reinforcements: the march screen that sends troops (no hero, no titan) to
// wait in a member's embassy, or into a rally, within the smaller of the
// march limit and the room there; and the alliance's list of the members'
// cities by rank, each with its reinforce button.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/city/CityCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace varo {

class MarchTroopCell;
class UIListView;
class UIPushButton;

class SupportController : public SimpleControllerBase {
public:
    static constexpr const char* kName = "SupportController";
    static constexpr const char* kLayout = "chu_zheng_ye_mian.json";
    static constexpr float kTitleBarHeight = 101;

    struct Param {
        int64_t mType = 0;  // 2 reinforce a city, 5 join a rally
        std::optional<MapPoint> point;
        int64_t playerID = 0;  // the city's owner (mType 2)
        ObjectIdPair cityID;   // the city (mType 2)
        std::optional<int64_t> maxCount;
        int64_t declareID = 0;  // the rally (mType 5)
    };
    // {mType, point {kingdom, x, y}, playerID, cityID {ObjectID, PrivateID},
    // maxCount, declareID}; a city's room comes from the cache of cities.
    static Param paramOf(const plat::Record& args);
    // The troops in the order they are listed: by their place in the troop
    // table's order, a troop it lacks first.
    static CityCmd::AmountList displayOrder(CityCmd::AmountList troops);

    static std::shared_ptr<SupportController> create(const Param& param);
    void loadView() override;
    void translateWidget() override;

    // The march limit, lowered to the room the destination has.
    double limit() const;
    double chosen() const;
    void btnAllQueue();
    void btnMarch();
    void btnTip();
    void troopReported(int64_t troopID, int64_t count);

    const Param& param() const { return param_; }
    const std::map<int64_t, int64_t>& selection() const { return selection_; }
    const std::vector<std::shared_ptr<MarchTroopCell>>& troopRows() const { return troopRows_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    SupportController() : SimpleControllerBase(kName) {}
    // Rows at 0 over a new selection (also after a barracks change, so that
    // what is sent is what the rows show).
    void rebuild();
    void updateTotals();

    Param param_;
    std::map<int64_t, int64_t> selection_;
    std::shared_ptr<UIListView> list_;
    std::vector<std::shared_ptr<MarchTroopCell>> troopRows_;
    bool sent_ = false;
    plat::Subscriptions events_;
};

// One member's city on the reinforcement list.
class AllianceSupportCell : public plat::Node {
public:
    static constexpr float kWidth = 620, kHeight = 105;
    struct Row {
        int64_t playerID = 0;
        ObjectIdPair city;
        int64_t post = 0;
    };
    static std::shared_ptr<AllianceSupportCell> create(const Row& row);
    void resetData(const Row& row);
    // The march screen, after the tip the first time on this device; the
    // full embassy's tip when there is no room.
    void btnReinforce();
    const Row& row() const { return row_; }
    const WidgetStore& widgets() const { return widgets_; }
    UIPushButton* button() const { return button_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceSupportCell() = default;
    void init(const Row& row);
    void redraw();

    Row row_;
    WidgetStore widgets_{"AllianceSupportCell"};
    UIPushButton* button_ = nullptr;
    plat::Subscription playerListener_;
};

class AllianceSupportController : public SimpleControllerBase {
public:
    struct Entry {
        int cellType = 1;  // 1 a rank's title, 2 a member
        int64_t post = 0;
        AllianceSupportCell::Row row;
    };
    // The members by rank, president first; a rank without members has no
    // title, a member without a rank is not listed.
    static std::vector<Entry> entriesOf(const std::vector<AllianceSupportCell::Row>& rows);

    static std::shared_ptr<AllianceSupportController> create();
    void translateWidget() override;
    void buildEntries();

    const std::vector<Entry>& entries() const { return entries_; }
    UIListView* list() const { return list_.get(); }
    bool built() const { return built_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceSupportController() = default;
    void init();

    std::vector<Entry> entries_;
    std::shared_ptr<UIListView> list_;
    bool built_ = false;
    plat::Subscription citiesListener_;
};

}  // namespace varo
