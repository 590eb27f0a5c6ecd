#pragma once
// The march skins, one at a time: page through them, see each one's state,
// put one in use, buy an activation, or go to the shop that unlocks it. The
// state shown changes only with the server's list.
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class MarchAppearanceItem;
class MarchInfoLayer;
class UIPushButton;

class MarchAppearanceController : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "march_appearance.json";
    static constexpr const char* kName = "MarchAppearanceController";

    static std::shared_ptr<MarchAppearanceController> create();
    void translateWidget() override;

    int index() const { return index_; }
    const MarchAppearanceItem* current() const;
    void next();
    void previous();
    void choose(int index);
    void refresh();
    // The buttons' actions.
    void use();
    void activation();
    void unlock();

    MarchInfoLayer* infoLayer() const { return info_; }
    bool useHeld() const { return useHeld_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    MarchAppearanceController() : SimpleControllerBase("MarchAppearanceController") {}
    void init();
    void setIndex(int index);
    void drawButtons();

    std::vector<const MarchAppearanceItem*> items_;
    int index_ = 1;
    bool useHeld_ = false;
    MarchInfoLayer* info_ = nullptr;
    plat::ui::ListView* list_ = nullptr;
    plat::Subscription dataBack_;
};

}  // namespace varo
