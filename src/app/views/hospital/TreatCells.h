#pragma once
// The rows of the healing screen: a wounded troop kind with a count slider
// and a max button, and a kind whose troops are being healed.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/widgets/WidgetStore.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"

namespace varo {

// A count slider of the shared look, `size` long, that draws its track and
// fill at that size and also reports the end of a drag.
class TreatSlider : public plat::ui::Slider {
public:
    static std::shared_ptr<TreatSlider> create(plat::Size size);
    void addReleaseListener(std::function<void()> listener) { release_ = std::move(listener); }
    // The percent, with the fill following it; no listener is called.
    void showPercent(int percent);
    bool onTouch(const plat::Touch& t, plat::TouchPhase phase) override;

private:
    void placeFill();
    std::function<void()> release_;
    plat::Node* fill_ = nullptr;
};

namespace treat {
// The shared look of the count sliders.
inline constexpr const char* kSliderBar = "#slider_small_bk_new_1.png";
inline constexpr const char* kSliderFill = "#slider_line_new_1.png";
inline constexpr const char* kSliderThumb = "#slider_button_new_1.png";
// The count the slider's percent stands for: rounded down, within [0, total].
int64_t countAt(int percent, int64_t total);
// The percent that shows `count` of `total` (0 for a total of 0).
int percentOf(int64_t count, int64_t total);
}  // namespace treat

class ArmyTreatCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "troop_treat_cell.csb";
    // The slider's most of its room, and the gap it keeps before the count.
    static constexpr float kSliderScale = 0.9f, kCountGap = 8;
    struct Param {
        int64_t troopID = 0;
        int64_t maxCount = 0;  // the wounded count, the slider's end
        int64_t cureNum = 0;   // the count chosen at first
        // Every change of the chosen count after construction.
        std::function<void(int64_t troopID, int64_t count)> callback;
        // The end of a drag, and after the max button.
        std::function<void()> releaseCallback;
    };
    static std::shared_ptr<ArmyTreatCell> create(Param param);

    int64_t troopID() const { return param_.troopID; }
    int64_t maxCount() const { return param_.maxCount; }
    int64_t count() const { return count_; }
    TreatSlider* slider() const { return slider_; }
    const WidgetStore& widgets() const { return widgets_; }

    // Slider and chosen count, clamped to [0, wounded]; no callback.
    void setSliderCount(int64_t count);
    // The player moved the slider to `percent`.
    void sliderStep(int percent);
    void sliderRelease();
    // The whole wounded count, even beyond what the stock pays for.
    void btnMaxCallback();

private:
    friend plat::NodeMaker;
    ArmyTreatCell() = default;
    void init(Param param);
    void showCount();

    Param param_;
    int64_t count_ = 0;
    WidgetStore widgets_{"ArmyTreatCell"};
    TreatSlider* slider_ = nullptr;
};

class ArmyTreatCell_ing : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "troop_treat_cell_ing.csb";
    static std::shared_ptr<ArmyTreatCell_ing> create(int64_t troopID, int64_t count = 0);
    int64_t troopID() const { return troopID_; }
    int64_t count() const { return count_; }
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    ArmyTreatCell_ing() = default;
    void init(int64_t troopID, int64_t count);
    int64_t troopID_ = 0;
    int64_t count_ = 0;
    WidgetStore widgets_{"ArmyTreatCell_ing"};
};

}  // namespace varo
