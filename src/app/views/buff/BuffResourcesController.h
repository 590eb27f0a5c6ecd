#pragma once
// The production bonus screen of one resource: the player's own production
// bonus items of it, one item cell each, and below them where such items
// are sold (the alliance shop).
#include <cstdint>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/general/BagMgr.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ScrollView;
}

namespace varo {

class ItemsCell;

class BuffResourcesController : public SimpleControllerBase {
public:
    static constexpr float kTopHeight = 105;
    static constexpr double kRowInterval = 0.03;
    static constexpr float kBlockGap = 100;
    static std::shared_ptr<BuffResourcesController> create(int64_t propertyID);

    void translateWidget() override;
    const std::vector<ItemsCell*>& cells() const { return cells_; }
    plat::Node* bottomBlock() const { return block_; }
    bool filling() const { return timer_.active(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    BuffResourcesController() = default;
    void init(int64_t propertyID);
    void refill();
    void addNext();
    void placeBlock();

    int64_t propertyID_ = 0;
    std::vector<BagMgr::BagEntry> owned_;
    size_t next_ = 0;
    std::vector<ItemsCell*> cells_;
    plat::Node* rowsLayer_ = nullptr;
    plat::Node* block_ = nullptr;
    plat::Subscription timer_, bagListener_;
};

}  // namespace varo
