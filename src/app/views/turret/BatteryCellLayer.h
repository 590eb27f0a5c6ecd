#pragma once
// One row of the turret property screen: an icon, a title and a value in
// yellow where the requirement rows show their mark. Hit points read
// "current/maximum" and turn red while the turret is damaged; the
// self-repair rate reads per minute. It follows nothing: the screen rebuilds
// its rows.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/kit/building/ResourceCellLayer.h"

namespace plat::ui {
class Text;
}

namespace varo {

class BatteryCellLayer : public ResourceCellLayer {
public:
    friend plat::NodeMaker;
    static constexpr float kValueSize = 24;

    struct Param {
        std::string key;  // "RangAttack", "Attack", "Hp", "Range", "Power", "AutoRepair"
        double value = 0;
        std::optional<double> maximum;  // the Hp row: value is the current hit points
        std::string img;
        std::string name;  // a text key
    };
    static std::shared_ptr<BatteryCellLayer> create(Param param);

    // True when the current hit points are not below the maximum.
    static bool disposeHp(double current, double maximum);
    // The value as the row shows it.
    static std::string valueText(const Param& param);

    const Param& param() const { return param_; }
    plat::ui::Text* valueLabel() const { return value_.get(); }

private:
    BatteryCellLayer() = default;
    void initWidget();
    void initView();

    Param param_;
    std::shared_ptr<plat::ui::Text> value_;
};

}  // namespace varo
