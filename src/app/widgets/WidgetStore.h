#pragma once
// Where the widget lookups and the layout loader put what they find: a
// screen's widgets by name. A stored widget replaces whatever the store held
// under that name; the store does not keep its widgets alive.
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Node.h"

namespace varo {

class WidgetStore {
public:
    void put(const std::string& name, plat::Node& node) { widgets_[name] = node.weak_from_this(); }
    // Null when nothing is stored under the name, or it has gone.
    plat::Node* get(const std::string& name) const {
        auto it = widgets_.find(name);
        return it == widgets_.end() ? nullptr : it->second.lock().get();
    }
    template <class T>
    T* get(const std::string& name) const {
        return dynamic_cast<T*>(get(name));
    }
    bool has(const std::string& name) const { return get(name) != nullptr; }
    size_t size() const { return widgets_.size(); }
    void clear() { widgets_.clear(); }

private:
    std::map<std::string, std::weak_ptr<plat::Node>> widgets_;
};

}  // namespace varo
