#pragma once
// The finder button of the world view: a tap pushes the monster and
// resource finder.
#include <memory>

#include "platform/engine/Node.h"

namespace varo {

class WorldCollectBtn : public plat::Node {
    friend plat::NodeMaker;

public:
    static constexpr const char* kName = "WorldCollectBtn";
    static constexpr const char* kBacking = "#btnList_bk.png";
    static constexpr const char* kIcon = "#btn_collect_function.png";
    static constexpr float kY = 300;
    static std::shared_ptr<WorldCollectBtn> create();
    void tap();

private:
    WorldCollectBtn() = default;
    void init();
};

}  // namespace varo
