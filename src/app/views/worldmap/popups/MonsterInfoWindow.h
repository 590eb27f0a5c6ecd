#pragma once
// The small description window of a timed monster: title, picture, text
// and a green tip.
#include <memory>
#include <string>

#include "app/kit/window/WindowBase.h"
#include "app/widgets/WidgetStore.h"

namespace varo {

class MonsterInfoWindow : public WindowBase {
public:
    static constexpr const char* kName = "MonsterInfoWindow";
    static constexpr const char* kLayout = "guai_wu_xin_xi.json";
    static constexpr int kZOrder = 100;
    struct Param {
        std::string title, icon, desc, tip;
    };
    static std::shared_ptr<MonsterInfoWindow> create(const Param& param);
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    MonsterInfoWindow() = default;
    void init(const Param& param);
    WidgetStore widgets_{kName};
};

}  // namespace varo
