#pragma once
// The avatar choice: every enabled avatar in table order, three to a row,
// the current one framed; a tap on an open cell chooses it (the custom cell
// opens the picture picker instead), a locked cell says why. The frame
// follows the own avatar while the window is open.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kit/window/WindowBase.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ImageView;
class ScrollView;
}  // namespace plat::ui

namespace varo {

// Why an avatar is locked: the VIP level and the hero level it needs (0:
// no need). Open when both are met.
struct IconLock {
    int64_t vip = 0;
    int64_t hero = 0;
    bool open(int64_t ownVip, int64_t ownMaxHero) const { return vip <= ownVip && hero <= ownMaxHero; }
};
IconLock iconLockOf(int64_t iconID);
// The lock window's text: the VIP line, the hero line, both, or none.
std::string iconLockText(const IconLock& lock);

class IconCellLayer : public plat::ui::Layout {
public:
    static constexpr float kWidth = 160;
    static constexpr float kHeight = 150;
    static constexpr float kIconWidth = 130;
    using Listener = std::function<void(IconCellLayer&)>;
    static std::shared_ptr<IconCellLayer> create(int64_t iconID, Listener listener);

    void setIcon(int64_t iconID);
    void refreshIcon();
    void setCallBackIcon(Listener listener) { listener_ = std::move(listener); }
    int64_t iconID() const { return iconID_; }
    bool locked() const { return locked_; }
    const IconLock& lock() const { return lock_; }
    plat::ui::ImageView* icon() const { return img_icon_.get(); }
    // The tap on the picture.
    void tap();

private:
    IconCellLayer() = default;
    int64_t iconID_ = 0;
    Listener listener_;
    IconLock lock_;
    bool locked_ = false;
    std::shared_ptr<plat::ui::ImageView> img_icon_;
    plat::Node* img_lock_ = nullptr;
};

class SetIconWindow : public WindowBase {
public:
    static constexpr float kRowWidth = 480;
    static constexpr float kRowHeight = 150;
    static constexpr const char* kFrame = "equip_selected_bk.png";
    static constexpr int kFrameTag = 7001;
    static std::shared_ptr<SetIconWindow> create();

    const std::vector<IconCellLayer*>& cells() const { return cells_; }
    // The cell carrying the selection frame, or null.
    IconCellLayer* selected() const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    SetIconWindow() = default;
    void init();
    void markCurrent();
    std::vector<IconCellLayer*> cells_;
    plat::Subscription iconListener_;
};

class IconCellWindow : public WindowBase {
public:
    static std::shared_ptr<IconCellWindow> create(int64_t iconID, IconLock lock);
    const std::string& text() const { return text_; }
    // The top of the view that the window's title takes.
    static constexpr float kTitleRoom = 44;

private:
    friend plat::NodeMaker;
    IconCellWindow() = default;
    void init(int64_t iconID, IconLock lock);
    std::string text_;
};

}  // namespace varo
