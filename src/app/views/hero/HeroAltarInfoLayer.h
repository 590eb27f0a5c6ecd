#pragma once
// The hero experience altar's panel in its information screen: the heroes'
// experience bonus, the experience a dead hero keeps, and the experience the
// altar produces, each at the altar's current level.
#include <cstdint>
#include <memory>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/ui/Layout.h"

namespace varo {

class HeroAltarInfoLayer : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "yin_xiong_ji_tan.json";
    static constexpr const char* kArabicLayout = "yin_xiong_ji_tan_AR.json";
    static constexpr float kTipWidth = 420;
    static std::shared_ptr<HeroAltarInfoLayer> create();

    // Stores the altar's pair and fills the panel at once.
    void setBuildingID(int64_t oid, int64_t pid);

    // The three values as shown ("5%", "52%", "270").
    struct Values {
        std::string bonus, kept, produced;
    };
    // The values of an altar at the level (no other bonus sources counted
    // beyond what the buff manager holds).
    static Values valuesAt(int64_t altarType, int64_t level);
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    HeroAltarInfoLayer() = default;
    void init();

    WidgetStore widgets_{"HeroAltarInfoLayer"};
    int64_t oid_ = 0, pid_ = 0;
};

}  // namespace varo
