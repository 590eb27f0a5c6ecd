#pragma once
// One reward of the fly-up: the item's icon, "X" and the count under it, and
// a burst ("FxhuodeTX") behind the icon.
#include <cstdint>
#include <memory>

#include "platform/ui/Layout.h"

namespace varo {

class AwardCell : public plat::ui::Layout {
public:
    friend plat::NodeMaker;
    static constexpr const char* kBurst = "FxhuodeTX";

    static std::shared_ptr<AwardCell> create(int64_t objectid, int64_t count);
    int64_t getObjectID() const { return objectid_; }

protected:
    void onCleanup() override;

private:
    AwardCell() = default;
    void init(int64_t count);

    int64_t objectid_ = 0;
};

}  // namespace varo
