#pragma once
// The classic pop-up window: a full-screen layer that takes every touch, an
// outside-tap area (tag 11) that closes it, and a body built from a layout
// file: background, close button, title and content view. Subclasses bind
// their own widgets of the same layout by name.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/ui/Find.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class Button;
class Text;
}  // namespace plat::ui

namespace varo {

class WindowBase : public plat::ui::Layout {
public:
    static constexpr int kOutsideTapTag = 11;

    // Hides the close button; the outside tap and the back event still close.
    void HideCloseBtn();
    // Removes the window from its scene with cleanup.
    virtual void closeWindow();
    // Sets the title text; an absent title changes nothing.
    void setWindowTitle(const std::optional<std::string>& title);

    plat::ui::Widget* outsideTapArea() const { return outside_; }
    plat::ui::Button* closeButton() const { return close_; }
    plat::Node* contentView() const { return view_; }
    bool isClosed() const { return closed_; }

protected:
    WindowBase();
    // Loads the layout and binds the base widgets; called from the
    // subclass's create() once the window is owned by a shared pointer.
    void build(const std::string& layoutFile);
    void onCleanup() override;
    // The outside tap's effect; closing unless a subclass says otherwise.
    virtual void outsideTapped() { closeWindow(); }

    // A click on the widget runs the window's action; a window gone by then
    // is left alone, and one closed by its action lives until it returns.
    template <class W>
    void onClick(plat::ui::Widget* widget, void (W::*action)()) {
        if (!widget) return;
        std::weak_ptr<plat::Node> weak = weak_from_this();
        widget->addClickEventListener([weak, action](plat::ui::Widget&) {
            if (auto self = std::dynamic_pointer_cast<W>(weak.lock())) ((*self).*action)();
        });
    }
    // A button's effect: its callback, when there is one, then closing.
    void callThenClose(const std::function<void()>& callback);

private:
    void bindBackKey();

    plat::ui::Widget* outside_ = nullptr;
    plat::ui::Button* close_ = nullptr;
    plat::ui::Text* title_ = nullptr;
    plat::Node* view_ = nullptr;
    bool closed_ = false;
};

// A window holding one message label (`lab_tip`), the base of the message
// windows with buttons.
class WindowWithALabel : public WindowBase {
public:
    // Replaces the label's text.
    void setLabelText(const std::string& text);
    std::string labelText() const;

protected:
    // Builds the window from the layout with its title and message.
    void buildWithLabel(const std::string& layoutFile, const std::optional<std::string>& title,
                        const std::string& content);

private:
    plat::ui::Text* label_ = nullptr;
};

}  // namespace varo
