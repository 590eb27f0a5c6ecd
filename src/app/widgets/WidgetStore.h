#pragma once
// Where the widget lookups and the layout loader put what they find: a
// screen's widgets by name. A stored widget replaces whatever the store held
// under that name; the store does not keep its widgets alive.
//
// The store carries its owner's name (the screen), and every miss is logged
// through plat::ui::expectWidget as `<owner>: no widget "<name>"`, so that a
// misspelt name or a widget the layout lacks fails the screen tests instead
// of leaving a dead button. Three forms:
// - require<T>: never null, the default. For the widgets of the screen's own
//   layout; a miss is logged and gets a stand-in (below).
// - get<T>: null on a miss, logged the same way. Where the screen does
//   something else without the widget.
// - optional<T>(name, why): null on a miss, silent. Only for widgets that
//   some layouts legitimately lack; `why` says which (a debug build's log
//   shows it on a miss).
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/engine/Node.h"
#include "platform/ui/Find.h"

namespace varo {

// What require<T> hands out on a miss: a T made with T::create() or T()
// (a create() inherited from a base makes the base, so it does not count).
// A kind made otherwise has its own (the game's buttons, below).
template <class T>
struct WidgetStandIn {
    static std::shared_ptr<T> make() {
        if constexpr (requires {
                          { T::create() } -> std::convertible_to<std::shared_ptr<T>>;
                      }) {
            return T::create();
        } else {
            static_assert(std::is_default_constructible_v<T>, "require<T> needs a WidgetStandIn<T> for this kind");
            return std::make_shared<T>();
        }
    }
};

// The game's buttons are made from their images: a stand-in is a push
// button without any.
class UIButton;
class UIPushButton;
template <>
struct WidgetStandIn<UIButton> {
    static std::shared_ptr<UIButton> make();
};
template <>
struct WidgetStandIn<UIPushButton> {
    static std::shared_ptr<UIPushButton> make();
};

class WidgetStore {
public:
    explicit WidgetStore(std::string owner) : owner_(std::move(owner)) {}

    const std::string& owner() const { return owner_; }
    void put(const std::string& name, plat::Node& node) { widgets_[name] = node.weak_from_this(); }

    template <class T = plat::Node>
    T* get(const std::string& name) const {
        return plat::ui::expectWidget<T>(stored(name), owner_, name);
    }

    // A reference rather than a pointer, so that the screen has nothing to
    // check: on a miss it is a detached T that the store keeps for its own
    // life (one per name and kind). The screen's writes to it go nowhere and
    // nothing of it is ever shown, so the screen stays up and usable without
    // the widget, while the log line makes the screen's tests fail.
    template <class T = plat::Node>
    T& require(const std::string& name) const {
        if (T* found = get<T>(name)) return *found;
        auto& standIn = standIns_[{name, std::type_index(typeid(T))}];
        if (!standIn) standIn = WidgetStandIn<T>::make();
        return static_cast<T&>(*standIn);
    }

    template <class T = plat::Node>
    T* optional(const std::string& name, std::string_view why) const {
        T* found = dynamic_cast<T*>(stored(name));
        if (!found) logAbsent(name, why);
        return found;
    }

    size_t size() const { return widgets_.size(); }
    // Forgets the widgets; stand-ins handed out stay valid.
    void clear() { widgets_.clear(); }

private:
    void logAbsent(std::string_view name, std::string_view why) const;
    plat::Node* stored(const std::string& name) const {
        auto it = widgets_.find(name);
        return it == widgets_.end() ? nullptr : it->second.lock().get();
    }

    std::string owner_;
    std::map<std::string, std::weak_ptr<plat::Node>> widgets_;
    mutable std::map<std::pair<std::string, std::type_index>, plat::Node::Ptr> standIns_;
};

}  // namespace varo
