#pragma once
// The more menu (a grid of entries leading to other screens, the avatar
// choice and the log-out) and the settings screen (music and sound on the
// device, three push switches on the server, the game language).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/views/player/settings/MoreHelpEntries.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ImageView;
class ScrollView;
}  // namespace plat::ui

namespace varo {

class UIPushButton;

class MoreHelpCell : public plat::ui::Layout {
public:
    static constexpr float kSize = 200;
    static std::shared_ptr<MoreHelpCell> create(morehelp::Entry entry, std::function<void()> listener);
    // Draws the icon again (the avatar cell: the current avatar).
    void initIcon();
    morehelp::Entry entry() const { return entry_; }
    plat::ui::ImageView* avatar() const { return avatar_.get(); }
    void tap();

private:
    MoreHelpCell() = default;
    morehelp::Entry entry_ = morehelp::Entry::Feedback;
    std::function<void()> listener_;
    UIPushButton* btn_click_ = nullptr;
    std::shared_ptr<plat::ui::ImageView> avatar_;
};

class MoreHelpController : public SimpleControllerBase {
public:
    static std::shared_ptr<MoreHelpController> create();
    void translateWidget() override;
    const std::vector<MoreHelpCell*>& cells() const { return cells_; }
    MoreHelpCell* cellOf(morehelp::Entry entry) const;
    // The action of an entry.
    static void act(morehelp::Entry entry);

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    MoreHelpController() = default;
    void init();
    void updateBadge();
    std::vector<MoreHelpCell*> cells_;
    BadgeSlot badge_;
};

class SettingItem : public plat::ui::Layout {
public:
    static constexpr float kWidth = 600;
    static constexpr float kHeight = 80;
    using Callback = std::function<void(std::optional<int64_t> mType)>;
    static std::shared_ptr<SettingItem> create(const std::string& text, bool isOpen, Callback callback,
                                               std::optional<int64_t> mType = std::nullopt);
    // A state it has already does nothing; another moves the switch and
    // calls back once.
    void setSwitch(bool on);
    // Shows a state without calling back (the state the tap decided on).
    void showState(bool on);
    bool isOn() const { return on_; }
    // 100 on, 0 off, as the switch's slider reads.
    int percent() const { return on_ ? 100 : 0; }
    // A tap: the click sound, then the other state.
    void tap();
    std::optional<int64_t> mType() const { return mType_; }

private:
    SettingItem() = default;
    bool on_ = false;
    Callback callback_;
    std::optional<int64_t> mType_;
    void placeKnob();
    plat::Node* track_ = nullptr;
    plat::Node* knob_ = nullptr;
};

class SettingLanguage : public plat::ui::Layout {
public:
    static constexpr float kWidth = 625;
    static constexpr float kHeight = 140;
    static constexpr int kCheckTag = 9001;
    // The strip under the flags that holds each language's name.
    static constexpr float kNameRoom = 30;
    static std::shared_ptr<SettingLanguage> create();
    // The flag carrying the check mark, or nothing.
    std::optional<int> checkedLanguage() const { return checked_; }
    // A tap on a flag: the mark moves, and a tip asks to confirm the switch.
    void tapFlag(int language);
    plat::Node* flagOf(int language) const;
    // The language's own name under its flag.
    plat::Node* nameOf(int language) const;
    // The sample of the language's script over its flag.
    plat::Node* plateOf(int language) const;

private:
    SettingLanguage() = default;
    void mark(std::optional<int> language);
    std::map<int, plat::Node*> flags_;
    std::map<int, plat::Node*> names_;
    std::map<int, plat::Node*> plates_;
    std::optional<int> checked_;
};

class SettingController : public SimpleControllerBase {
public:
    static std::shared_ptr<SettingController> create();
    void translateWidget() override;
    SettingItem* pushSwitch(int64_t type) const;
    SettingItem* musicSwitch() const { return music_; }
    SettingItem* soundSwitch() const { return sound_; }
    SettingLanguage* languageRow() const { return language_; }

private:
    friend plat::NodeMaker;
    SettingController() = default;
    void init();
    std::map<int64_t, SettingItem*> pushItems_;
    SettingItem* music_ = nullptr;
    SettingItem* sound_ = nullptr;
    SettingLanguage* language_ = nullptr;
};

}  // namespace varo
