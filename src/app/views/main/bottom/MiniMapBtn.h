#pragma once
// The world view's mini-map button: the list button's backing with the
// mini-map sprite on it. A tap shows the mini map over the running scene.
#include <memory>

#include "platform/engine/Node.h"

namespace varo {

class MiniMapBtn : public plat::Node {
    friend plat::NodeMaker;

public:
    static constexpr const char* kBacking = "btnList_bk.png";
    static constexpr const char* kSprite = "btn_mini_map.png";
    static constexpr int kMiniMapZ = 99;
    static std::shared_ptr<MiniMapBtn> create();
    void tap();

private:
    MiniMapBtn() = default;
    void init();
};

}  // namespace varo
