#pragma once
// The base of nearly every screen of the game: the common screen background
// ("common_bk.json", through the game's layout loader) as the first child,
// an empty full-screen layer above it, and the building the screen belongs
// to. Closing the screen drops the textures nothing uses any more, so a
// closed screen's sprite sheets leave memory at once.
//
// The base holds what every screen keeps: its widgets by name (`widgets_`,
// named after the screen in its log lines) and the listeners it holds for
// its life (`listening_ += ...`). Those end as the screen is destroyed,
// after the screen's own members and before its nodes; a screen that must
// stop hearing earlier (at its cleanup) clears them there.
#include <cstdint>
#include <memory>
#include <string>

#include "app/controllers/UIViewController.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class SimpleControllerBase : public UIViewController {
public:
    static constexpr const char* kBackground = "common_bk.json";

    // `owner` names the screen in its widget store's log lines.
    explicit SimpleControllerBase(std::string owner = "SimpleControllerBase");

    // Set by the building openers after construction, before the push.
    void setBuildingID(int64_t oid, int64_t pid) {
        oid_ = oid;
        pid_ = pid;
    }
    int64_t oid() const { return oid_; }
    int64_t pid() const { return pid_; }
    plat::Node* img_bk() const { return img_bk_; }
    // The empty full-screen layer over the background.
    plat::Node* contentLayer() const { return content_; }
    // The screen and the layout at the window's size, the layout on the
    // content layer with its "panel_top" (the title bar's place) pinned to the
    // window's top; false when the layout does not load.
    bool loadFullWindowLayout(const char* layout, WidgetStore& widgets);
    // The layout as a strip across the screen right under the title bar (z 1,
    // its own touches off, its widgets in `widgets_`); returns where the strip
    // ends below, the title bar's bottom when the layout does not load.
    float addHeadUnderTitleBar(const char* layout, plat::Node** head = nullptr);

protected:
    void onCleanup() override;

    WidgetStore widgets_;
    plat::Subscriptions listening_;

private:
    int64_t oid_ = 0;
    int64_t pid_ = 0;
    plat::Node* img_bk_ = nullptr;
    plat::Node* content_ = nullptr;
};

}  // namespace varo
