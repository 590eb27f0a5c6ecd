#pragma once
// The world map's header: four buttons (home, search, collect, full view)
// on its background and the army button. The full view hides the
// background and slides the main layer's toolbars away; a second press, or
// checkWorldHide, brings them back.
#include <memory>

#include "platform/ui/Layout.h"

namespace varo {

class WorldHeaderLayer : public plat::ui::Layout {
public:
    static constexpr const char* kName = "WorldHeaderLayer";
    static constexpr const char* kLayout = "shi_jie_di_tu_tou_bu.json";
    static constexpr float kButtonWidth = 147;

    enum WorldViewType { kWorldViewFull = 1, kWorldViewShowToolbar = 2 };

    static std::shared_ptr<WorldHeaderLayer> create();

    WorldViewType viewType() const { return viewType_; }
    void goHome();
    void search();
    void collect();
    void fullView();
    void army();
    void checkWorldHide();

private:
    friend plat::NodeMaker;
    WorldHeaderLayer() = default;
    void init();
    void addButton(plat::Node& root, const char* name, const char* key, void (WorldHeaderLayer::*fn)());
    plat::Node* background_ = nullptr;
    WorldViewType viewType_ = kWorldViewShowToolbar;
};

}  // namespace varo
