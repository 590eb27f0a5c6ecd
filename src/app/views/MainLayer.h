#pragma once
// The main scene's layer. Empty until the main screen is built: the header,
// the bottom bar and the screen stack come with it.
#include <memory>

#include "platform/engine/Node.h"

namespace varo {

class MainLayer : public plat::Node {
public:
    static std::shared_ptr<MainLayer> create();

private:
    MainLayer();
};

}  // namespace varo
