/*
 * Builds the base bar on another layout and drops its light once the starting values are set.
 */
#include "app/kit/bars/LoadingBarVip.h"

namespace varo {

std::shared_ptr<LoadingBarVip> LoadingBarVip::create() { return plat::makeNode<LoadingBarVip>(std::nullopt); }

void LoadingBarVip::initData() {
    LoadingBarBase::initData();
    removeLightEffect();
}

}  // namespace varo
