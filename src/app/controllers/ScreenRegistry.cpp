#include "app/controllers/ScreenRegistry.h"

#include <algorithm>

#include "app/logic/TableChecks.h"
#include "app/models/ErrHandle.h"
#include "platform/core/Log.h"
#include "platform/engine/Node.h"

namespace varo {

ScreenRegistry& ScreenRegistry::global() {
    static ScreenRegistry registry;
    return registry;
}

bool ScreenRegistry::add(ScreenEntry entry) {
    if (entry.name.empty() || !entry.make) {
        plat::logError("ScreenRegistry: an entry without a name or a factory is refused");
        return false;
    }
    if (find(entry.name) != nullptr) {
        plat::logErrorf("ScreenRegistry: \"{}\" is registered twice; the first one stays", entry.name);
        return false;
    }
    entries_.push_back(std::move(entry));
    return true;
}

const ScreenEntry* ScreenRegistry::find(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const ScreenEntry& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

std::vector<std::string> ScreenRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.name);
    std::sort(out.begin(), out.end());
    return out;
}

std::shared_ptr<plat::Node> ScreenRegistry::make(std::string_view name, const plat::Record& args) const {
    const ScreenEntry* entry = find(name);
    if (entry == nullptr) {
        plat::logErrorf("ScreenRegistry: no screen named \"{}\"", name);
        return nullptr;
    }
    auto node = entry->make(args);
    if (!node) plat::logErrorf("ScreenRegistry: the factory of \"{}\" made nothing", name);
    return node;
}

namespace {

// The first of the screen's tables or features that the start-up check
// switched off.
std::optional<std::string> switchedOff(const ScreenEntry& entry) {
    for (const std::string& needed : entry.options.tables)
        if (!TableChecks::featureOn(needed)) return needed;
    return std::nullopt;
}

}  // namespace

bool ScreenRegistry::open(std::string_view name, const plat::Record& args) {
    opened_.push_back({std::string(name), args});
    const ScreenEntry* entry = find(name);
    if (entry == nullptr) {
        plat::logErrorf("ScreenRegistry: no screen named \"{}\"", name);
        return false;
    }
    if (const auto off = switchedOff(*entry)) {
        plat::logErrorf("ScreenRegistry: \"{}\" is switched off: its data ({}) does not load", name, *off);
        ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_error_screen_data"));
        return false;
    }
    if (entry->kind == ScreenKind::Overlay) return make(name, args) != nullptr;
    if (!host_) {
        plat::logInfof("ScreenRegistry: open \"{}\" (no screen host yet)", name);
        return false;
    }
    auto node = make(name, args);
    if (!node) return false;
    if (!host_(*entry, node, args)) {
        plat::logErrorf("ScreenRegistry: \"{}\" could not be shown", name);
        return false;
    }
    return true;
}

void ScreenRegistry::setHost(Host host) { host_ = std::move(host); }

std::optional<std::string> screenArg(const plat::Record& args, const char* key) {
    if (!args.is_object()) return std::nullopt;
    auto it = args.find(key);
    if (it == args.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

ScreenRegistration::ScreenRegistration(std::string name, ScreenKind kind, ScreenEntry::Factory make,
                                       ScreenOptions options) {
    ScreenRegistry::global().add({std::move(name), kind, std::move(make), std::move(options)});
}

plat::Record ScreenEntry::demoArgs() const {
    if (options.demoArgs.empty()) return plat::Record::object();
    plat::Record args = plat::Record::parse(options.demoArgs, nullptr, false);
    if (!args.is_object()) {
        plat::logErrorf("ScreenRegistry: the sample arguments of \"{}\" are not a JSON object", name);
        return plat::Record::object();
    }
    return args;
}

std::optional<int64_t> integerArg(const plat::Record& args, const char* key) {
    if (!args.is_object()) return std::nullopt;
    auto it = args.find(key);
    if (it == args.end() || !it->is_number_integer()) return std::nullopt;
    return plat::numberAs<int64_t>(*it);
}

const char* screenKindName(ScreenKind kind) {
    switch (kind) {
        case ScreenKind::Scene:
            return "scene";
        case ScreenKind::Screen:
            return "screen";
        case ScreenKind::Window:
            return "window";
        case ScreenKind::Overlay:
            return "overlay";
    }
    return "";
}

}  // namespace varo
