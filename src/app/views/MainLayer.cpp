#include "app/views/MainLayer.h"

#include "platform/engine/Director.h"

namespace varo {

std::shared_ptr<MainLayer> MainLayer::create() { return std::shared_ptr<MainLayer>(new MainLayer()); }

MainLayer::MainLayer() {
    setName("MainLayer");
    setContentSize(plat::Director::shared().getWinSize());
}

}  // namespace varo
