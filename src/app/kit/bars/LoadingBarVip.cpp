#include "app/kit/bars/LoadingBarVip.h"

namespace varo {

std::shared_ptr<LoadingBarVip> LoadingBarVip::create() {
    std::shared_ptr<LoadingBarVip> bar(new LoadingBarVip());
    bar->construct(std::nullopt);
    return bar;
}

void LoadingBarVip::initData() {
    LoadingBarBase::initData();
    removeLightEffect();
}

}  // namespace varo
