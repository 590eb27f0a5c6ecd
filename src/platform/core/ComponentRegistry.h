#pragma once
// Components registered by name and made for an owner object. Registering a
// name again replaces the earlier registration, so the newest one wins.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<void>(const void* owner)>;

    static ComponentRegistry& shared();

    void registerComponent(const std::string& name, Factory factory);
    void unregisterComponent(const std::string& name);
    bool has(const std::string& name) const;
    // The names in registration order.
    std::vector<std::string> names() const;

    // A new instance bound to `owner`; asserts that the name is registered.
    std::shared_ptr<void> make(const std::string& name, const void* owner) const;
    template <class T>
    std::shared_ptr<T> makeAs(const std::string& name, const void* owner) const {
        return std::static_pointer_cast<T>(make(name, owner));
    }

private:
    std::vector<std::pair<std::string, Factory>> entries_;
};

}  // namespace plat
