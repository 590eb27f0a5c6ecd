#include "platform/ui/Find.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/Log.h"

namespace plat::ui {

namespace {
std::string rootName(const Node& root) { return root.getName().empty() ? std::string("(unnamed)") : root.getName(); }

std::string readable(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
}  // namespace

void logMissingWidget(const Node& root, std::string_view name) {
    logErrorf("find: no widget \"{}\" under \"{}\"", name, rootName(root));
}

void logWrongWidgetType(const Node& root, std::string_view name, const std::type_info& wanted) {
    logErrorf("find: widget \"{}\" under \"{}\" is not a {}", name, rootName(root), readable(wanted));
}

}  // namespace plat::ui
