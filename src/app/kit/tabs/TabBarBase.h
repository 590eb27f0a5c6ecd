#pragma once
// What the tab bars share: the bar is a layout node that loads one layout
// file and keeps every node of it by name; each tab button carries its tab
// number as its tag; the selected tab's button is disabled and titled in the
// selected colour, every other one enabled in the unselected colour; one
// common listener hears the chosen button.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/widgets/WidgetStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"

namespace varo {

class TabBarBase : public plat::ui::Layout {
public:
    // Shown on a tab that was given no title.
    static constexpr const char* NOT_SET_TITLE = "未设置";
    using Listener = std::function<void(plat::ui::Widget& button)>;
    struct Titles {
        // title1 .. title5 at [0] .. [4].
        std::array<std::optional<std::string>, 5> title;
        Listener listener;
    };

    // A node of the layout by its name.
    plat::Node* widget(const std::string& name) const { return widgets_.get(name); }
    template <class T>
    T* widget(const std::string& name) const {
        return widgets_.get<T>(name);
    }
    plat::ui::Button* button(const std::string& name) const { return widget<plat::ui::Button>(name); }
    bool hasListener() const { return bool(listener_); }

    // The title at `fullSize`, smaller (not under kLeastTitleSize) while it
    // is wider than the tab less a margin: long captions (Russian) stay on
    // their tab. Other screens' buttons fit their titles by it too.
    static constexpr float kLeastTitleSize = 14;
    static void fitTitle(plat::ui::Button& button, float fullSize);

protected:
    // Loads the layout (by the engine's reader) and takes its size; in the
    // Arabic version the tabs of its strip ("panel_tab") read from the right.
    void loadBar(const std::string& file);
    // A layer of the bar's size under the layout that takes and swallows
    // every touch on the bar.
    void addSwallowLayer();
    // The title shown for a title record: the text, or NOT_SET_TITLE.
    static std::string titleOf(const std::optional<std::string>& title);
    void notifyListener(plat::ui::Widget& button) const;
    // Every button enabled in the unselected colour, then the chosen one
    // disabled in the selected colour.
    static void markSelected(const std::vector<plat::ui::Button*>& buttons, plat::ui::Button* chosen,
                             plat::Color unselected, plat::Color selected);

    WidgetStore widgets_{"TabBarBase"};
    Listener listener_;
};

}  // namespace varo
