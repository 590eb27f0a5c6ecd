/*
 * Writes the error lines for widgets that are missing or of the wrong type, both built around the
 * shared mark that log checks search for.
 */
#include "platform/ui/Find.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/Log.h"

namespace plat::ui {

namespace {
std::string readable(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
}  // namespace

std::string ownerName(const Node& root) { return root.getName().empty() ? std::string("(unnamed)") : root.getName(); }

void logMissingWidget(std::string_view owner, std::string_view name) {
    // The mark already holds the opening quote, so only the closing one is added here.
    logErrorf("{}{}{}\"", owner, kNoWidgetMark, name);
}

void logWrongWidgetType(std::string_view owner, std::string_view name, const Node& found,
                        const std::type_info& wanted) {
    logErrorf("{}{}{}\" of the kind {} (it is a {})", owner, kNoWidgetMark, name, readable(wanted),
              readable(typeid(found)));
}

}  // namespace plat::ui
