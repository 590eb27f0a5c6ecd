#pragma once
// The bunker's home screen: whether a protection runs, the troops inside
// and the share of the bunker's capacity they take, the time left, the
// protection durations with their prices, the cancel of a running
// protection (after a confirmation: the time left is lost) and the level
// table. It follows the bunker's state on every bunker refresh and every
// change of the city's buildings; choosing a duration starts the order
// screens, and the new state comes back from the server.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/command/city/CityCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
class Text;
}  // namespace plat::ui

namespace varo {

class BuildingItem;
class TimeLoadingBarBase;
class UIPushButton;

// One protected troop kind: its picture, name, level and count.
class BunkerCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "ForcesCell.json";
    static constexpr float kFontSize = 25;
    static std::shared_ptr<BunkerCell> create(int64_t key, int64_t value);
    int64_t key() const { return key_; }
    int64_t value() const { return value_; }
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    BunkerCell() = default;
    void init(int64_t key, int64_t value);
    int64_t key_ = 0;
    int64_t value_ = 0;
    WidgetStore widgets_{"BunkerCell"};
};

class BunkerProtect : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "Protect.json";
    static constexpr const char* kHeaderImage = "hero_desc_title.png";
    static constexpr const char* kMoreInfoImage = "button_confirm_normal_mid_1.png";
    static constexpr float kTitleBarHeight = 101;
    static constexpr float kHeaderHeight = 70;
    static constexpr float kFontSize = 25;
    static constexpr float kCapacityFontSize = 20;
    static constexpr float kRowWidth = 640;
    static constexpr float kMoreInfoMargin = 16;
    static constexpr float kTimeBarWidth = 390;
    static constexpr float kTimeBarHeight = 40;

    // One duration button as configured by the last refresh.
    struct Option {
        const char* button;
        const char* costLabel;
        int64_t protectID = 0;
        int64_t proectSeconds = 0;
        bool isCostGold = false;
        int64_t price = 0;  // gold; 0 for a resource option
    };

    static std::shared_ptr<BunkerProtect> create();

    // The refresh; `event` is the bunker refresh's fields when it comes from
    // one (an accepted cancel carries `timeID`).
    // `cancelledTimeID`: a protection just cancelled (0 for none).
    void refreshViewData(int64_t cancelledTimeID = 0);

    // What the buttons do.
    void chooseOption(size_t index);
    void cancelProtect();
    void openMoreInfo();

    bool protecting() const { return protecting_; }
    const std::array<Option, 3>& options() const { return options_; }
    UIPushButton* optionButton(size_t index) const;
    UIPushButton* cancelButton() const;
    plat::ui::Text* costLabel(size_t index) const;
    std::string capacityText() const;
    // The time bar while one is shown (one that ran out has taken itself away).
    TimeLoadingBarBase* timeBar() const;
    // The protected troops' rows, first entry lowest; the more-info row is
    // the list's last item.
    std::vector<BunkerCell*> troopCells() const;
    plat::ui::ListView* list() const { return list_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    BunkerProtect() : SimpleControllerBase("BunkerProtect") {}
    void init();
    void buildView();
    void configureOptions();
    void showTimeBar(const std::shared_ptr<TimeInfo>& record);
    void removeTimeBar();
    void removeRows();
    void appendMoreInfo();
    // The current city's bunker, its level and its protected troops.
    struct State {
        int64_t level = 0;
        const BuildingItem* bunker = nullptr;
        CityCmd::AmountList troops;
    };
    State readState() const;

    std::array<Option, 3> options_{{{"btn_time", "lab_free"}, {"btn_hours", "lab_gold"}, {"btn_day", "lab_money"}}};
    plat::ui::ListView* list_ = nullptr;
    plat::Label* capacity_ = nullptr;
    plat::Node::Ptr troopBlock_;
    plat::Node::Ptr moreInfoRow_;
    std::shared_ptr<TimeLoadingBarBase> timeBar_;
    bool protecting_ = false;
};

}  // namespace varo
