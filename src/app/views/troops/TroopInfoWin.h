#pragma once
// The information window of a troop kind: its name, icon and stars, eight
// values with the bonuses intensifying added, what it is strong and weak
// against, its skills with their base and intensify percentages, what the
// heroes of the city's posts add, a button to the elite kind that shares its
// picture, and the dismissal of idle troops with a slider (after a
// confirmation: dismissed troops are lost). It follows the troop model while
// it is open.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kit/window/WindowNewStyleBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class Slider;
}

namespace varo {

namespace config {
class Row;
}

class UIPushButton;

// One skill row: its icon, name and description.
class TroopInfoSkillCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "troop_info_skill_cell.csb";
    static std::shared_ptr<TroopInfoSkillCell> create(int64_t key, int64_t troopID);

private:
    friend plat::NodeMaker;
    TroopInfoSkillCell() = default;
    void init(int64_t key);
    WidgetStore widgets_{"TroopInfoSkillCell"};
};

class TroopInfoWin : public WindowNewStyleBase {
public:
    static constexpr const char* kLayout = "troop_info_win.csb";
    static constexpr float kAdvantageWidth = 360;
    static constexpr float kSliderScale = 0.85f;

    // `dismisslisten`, when given, runs after the dismiss button was used.
    static std::shared_ptr<TroopInfoWin> create(int64_t troopID, std::function<void()> dismisslisten = {});

    // A fraction as a percentage in its shortest form (0.05 -> "5", 0.125
    // -> "12.5").
    static std::string percentText(double value);
    // The names of troop types, each followed by a blank; the "none" text
    // for an empty list.
    static std::string namesOf(const std::vector<int64_t>& cates);
    // The pop-up stats at a level (lab_upkeep, lab_power, lab_load,
    // lab_sky_atk, lab_ground_atk, lab_hp, lab_speed, lab_population, the
    // name), as the elite window shows them.
    static void fillStats(const WidgetStore& widgets, int64_t troopID, int64_t level);
    // A label, the text key it shows and the troop table's column whose
    // value the text takes.
    struct ValueLine {
        const char* label;
        const char* key;
        const char* column;
    };
    // Each line from the kind's table row (0 where there is no row), the
    // value written by `format`.
    static void fillValueLines(const WidgetStore& widgets, const config::Row* row,
                               std::initializer_list<ValueLine> lines, std::string (*format)(double));
    // The strong and weak lines as new labels where lab_strongvs and
    // lab_weakvs stand.
    static void fillCounterLines(const WidgetStore& widgets, int64_t troopID);

    int64_t totalCount() const { return totalCount_; }
    int64_t dismissValue() const { return dismissValue_; }
    plat::ui::Slider* slider() const { return slider_; }
    UIPushButton* dismissButton() const;
    const WidgetStore& widgets() const { return widgets_; }

    // The idle count from the model; the slider back at 0 under it.
    void refreshCount();
    // The slider moved to `percent` of the idle count.
    void sliderStep(int percent);
    // Asks for a confirmation, then dismisses the chosen count.
    void dismiss();
    // The elite kind that shares this kind's picture, if any.
    std::optional<int64_t> eliteID() const { return eliteID_; }
    // Closes this window and opens the elite kind's.
    void openElite();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    TroopInfoWin() = default;
    void init(int64_t troopID, std::function<void()> dismisslisten);
    void initElite();
    void initGains();
    void initWidget();
    void initValues();
    void initCounters();
    void initStars();
    void initSkillList();
    void initSlider();
    void showValue();

    int64_t troopID_ = 0;
    std::function<void()> dismisslisten_;
    std::optional<int64_t> eliteID_;
    int64_t totalCount_ = 0;
    int64_t dismissValue_ = 0;
    static constexpr int isCount = 0;
    WidgetStore widgets_{"TroopInfoWin"};
    plat::ui::Slider* slider_ = nullptr;
    plat::Subscription troops_;
};

}  // namespace varo
