#pragma once
// One large row of a menu list: icon, title, a button on the right and an
// optional count badge. A tap on the row's background runs the row's own
// listener with the row's value; the right button runs its own listener, or
// the row's when it has none. A drag that starts on a row scrolls the list.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/kit/buttons/BadgeLayer.h"
#include "app/widgets/WidgetStore.h"
#include "platform/engine/Node.h"

namespace plat::ui {
class ImageView;
class Text;
}  // namespace plat::ui

namespace varo {

class UIPushButton;

// One row of the menu list.
struct MenuRecord {
    std::string title;
    std::string icon;  // an image file
    std::function<void(const std::any& other)> callback;
    std::any other;                  // the listener's argument
    std::optional<int> index;        // 1: the row the crafting tutorial points at
    std::optional<std::string> tag;  // the key of the row in the list's row map
};

class MenuCell : public plat::Node {
public:
    static constexpr const char* kLayout = "buff_jianli_huadong.json";
    static constexpr float kIconBox = 100;
    static constexpr int kBadgeZ = 120;
    static constexpr int kGuideStep = 5;
    using Listener = std::function<void(const std::any& other)>;

    static std::shared_ptr<MenuCell> create(const std::optional<MenuRecord>& record = std::nullopt);

    // Absent values are ignored.
    void setTitle(const std::optional<std::string>& text);
    void setIcon(const std::optional<std::string>& icon);
    // Above 0 a badge (made on first use), 0 or less none.
    void setBadgeCount(std::optional<double> count);
    // A text is taken as its number; one that is none is ignored.
    void setBadgeCount(const std::string& count);
    // Empty listeners are ignored.
    void addSelfEventListener(Listener listener);
    void addBtnRightEventListener(std::function<void()> listener);

    const std::string& title() const { return title_; }
    const std::string& icon() const { return icon_; }
    const std::any& other() const { return other_; }
    std::optional<int> index() const { return index_; }
    BadgeLayer* widgetBadge() const { return badge_.badge(); }
    // The row's tap area (a plain sprite, which takes node touches).
    plat::Node* background() const;
    plat::ui::ImageView* iconImage() const;
    plat::ui::Text* titleLabel() const;
    UIPushButton* rightButton() const;

    // The row's tap action and the right button's click.
    void selfTapped();
    void rightClicked();

private:
    friend plat::NodeMaker;
    MenuCell() = default;
    void init(const std::optional<MenuRecord>& record);

    WidgetStore widgets_{"MenuCell"};
    std::string title_, icon_;
    std::any other_;
    std::optional<int> index_;
    Listener self_;
    std::function<void()> right_;
    BadgeSlot badge_;
};

}  // namespace varo
