#pragma once
// One march of the army list: what it does, where, with how many troops,
// its bar (time left, or the amount gathered), and the buttons its kind
// offers: recall, troop details, go to, speed up.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/command/MapBlockRow.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/logic/MarchRules.h"
#include "app/widgets/WidgetStore.h"
#include "platform/ui/Layout.h"

namespace varo {

struct ArmyData;
class LoadingBarBase;
class UIPushButton;

class ArmyListCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "army_cell.json";
    static constexpr float kNoBarDataDrop = 20;
    static constexpr float kNoBarButtonRise = 10;

    struct Param {
        MarchEntry data;
        std::function<void(int64_t armyID)> callback;
    };
    static std::shared_ptr<ArmyListCell> create(Param param);

    const MarchEntry& data() const { return param_.data; }
    const marchrules::RowLook& look() const { return look_; }
    LoadingBarBase* bar() const { return bar_; }
    // Refreshes the bar from the record.
    void refreshBar();

    // The troop details of the march (hero, titan, troops alive and wounded,
    // or the resources carried); none for a kind without details or an army
    // the army model does not know.
    static std::optional<NewStyleFormParam> detailsForm(const MarchEntry& march, marchrules::Details kind);

    // The titan's section (when the army has one) and the troops' section:
    // living, wounded or both (a kind wounded only is then left out).
    static InfoSections troopSections(const ArmyData& army);

    // The buttons' actions.
    void recall();
    void details();
    void goTo();
    void speedUp();
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    ArmyListCell() = default;
    void init(Param param);
    void turnForReading();
    void makeBar();

    Param param_;
    marchrules::RowLook look_;
    LoadingBarBase* bar_ = nullptr;
    WidgetStore widgets_{"ArmyListCell"};
};

}  // namespace varo
