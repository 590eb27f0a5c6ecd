#include "app/kit/screen/ViewParts.h"

#include <map>
#include <utility>

#include "platform/core/Log.h"
#include "platform/engine/Node.h"

namespace varo {

namespace {
std::map<std::string, PartMaker, std::less<>>& makers() {
    static std::map<std::string, PartMaker, std::less<>> table;
    return table;
}
}  // namespace

PartRegistration::PartRegistration(std::string name, PartMaker make) {
    if (!makers().emplace(name, std::move(make)).second)
        plat::logErrorf("ViewParts: the part {} is registered twice", name);
}

std::shared_ptr<plat::Node> makePart(std::string_view name, const PartArgs& args) {
    auto found = makers().find(name);
    if (found == makers().end()) {
        plat::logErrorf("ViewParts: no part {}", name);
        return nullptr;
    }
    return found->second(args);
}

}  // namespace varo
