#pragma once
// The VIP bar: its own layout and no light.
#include <memory>

#include "app/kit/bars/LoadingBarBase.h"

namespace varo {

class LoadingBarVip : public LoadingBarBase {
    friend plat::NodeMaker;

public:
    static constexpr const char* kLayout = "loadingbar_vip.json";
    static std::shared_ptr<LoadingBarVip> create();

protected:
    void loadView() override { loadLayoutFile(kLayout); }
    void initData() override;

private:
    LoadingBarVip() = default;
};

}  // namespace varo
