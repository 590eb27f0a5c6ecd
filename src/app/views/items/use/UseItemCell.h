#pragma once
// One row of the speed-up screen: the free speed-up of a building, an owned
// item that no shop sells, or a good of the main shop, which is used from
// the player's stock while any is held and bought and used at once for gold
// when none is. The mode follows the held count both ways. The gem-removal
// screen uses the row too, for the free removal (shop id 0) or the removal
// item of a shop good.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/ScreenName.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class Button;
class ImageView;
class Text;
}  // namespace plat::ui

namespace varo {

struct UseItemCellParam {
    enum class Kind { Free, NotForSale, Shop, Gem };
    // A gem's removal: the removal item's good (0: the free removal), the
    // removal kind, the equipment, the gem and its slot.
    struct GemRemoval {
        int64_t shopID = 0;
        int64_t downCate = 0;
        ObjectIdPair equipid;
        int64_t gemoid = 0;
        int64_t slot = 0;
    };
    Kind kind = Kind::Shop;
    int64_t index = 0;  // the item's object id, or the good's shop id
    std::shared_ptr<TimeInfo> timeInfo;
    std::optional<int64_t> ObjectID, PrivateID;  // the building of the free row
    std::optional<int64_t> armyID;               // a march's army
    std::optional<GemRemoval> gemItemInfo;       // Kind::Gem
    std::function<void()> closeGemScreen;        // after a removal
};

class UseItemCell : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static constexpr const char* kLayout = "prop_item_cell.json";
    static constexpr DeclaredScreen kBagItemWindow = VARO_SCREEN("BagItemWindow");
    static constexpr int kWindowZ = 99;
    // The item window's actions on a queue.
    static constexpr int64_t kBuyAndUse = 9, kUseOwn = 10;

    static std::shared_ptr<UseItemCell> create(UseItemCellParam param);

    // Re-reads the held count and sets the mode.
    void refreshNum();
    // Name, description and icon of the id; the price when one is given
    // and nothing is held; the held count; "Use" while any is held.
    void refreshView(int64_t objectID, int64_t count, std::optional<int64_t> price);
    // The free row's queue takes a newer record.
    void setTimeInfo(std::shared_ptr<TimeInfo> record);
    void setFreeSpeedState();
    void btnTap(plat::ui::Button& button);

    plat::ui::Button* button() const;
    const UseItemCellParam& param() const { return param_; }
    // What the button acts on: an item's object id, or a shop id to buy.
    int64_t actsOn() const { return actsOn_; }
    int64_t count() const { return count_; }
    bool buyAndUse() const { return buyAndUse_; }
    bool freeUsable() const { return freeUsable_; }
    plat::Node* widget(const std::string& name) const { return widgets_.get(name); }

protected:
    UseItemCell() = default;
    void init();
    void buildFree();
    void buildGem();
    void freeTick();
    bool isMarch() const;
    void onCleanup() override;

private:
    UseItemCellParam param_;
    WidgetStore widgets_{"UseItemCell"};
    int64_t actsOn_ = 0;
    int64_t count_ = 0;
    bool buyAndUse_ = false;
    std::optional<int64_t> price_;
    bool freeUsable_ = false;
    std::shared_ptr<plat::ui::ImageView> lock_;
    plat::Subscription freeTimer_;
    // A march speed-up's request is out: its button waits for the answer.
    plat::Subscription pending_;
    void holdUntilAnswered(plat::ui::Button& button);
};

}  // namespace varo
