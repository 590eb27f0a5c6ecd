/*
 * Keeps the list of named screen factories and turns a name with arguments into a shown node.
 * Registrations fill the list through add. An open is recorded first, then passes the checks for a
 * known name, loadable data and a screen already up, before the factory runs and the host gets the
 * node. Names that nothing registers go to asked_ with who asked, which missing() joins with the
 * asks declared in the code. Entries sit in a plain vector, so a pointer from find holds only
 * until the next add or remove.
 */
#include "app/controllers/ScreenRegistry.h"

#include <algorithm>

#include "app/logic/TableChecks.h"
#include "app/models/ErrHandle.h"
#include "app/widgets/TapOrigin.h"
#include "platform/core/Log.h"
#include "platform/engine/Node.h"

namespace varo {

// Built on the first call, so registration objects in other source files can use it during static
// initialisation, whatever order those files start in.
ScreenRegistry& ScreenRegistry::global() {
    static ScreenRegistry registry;
    return registry;
}

bool ScreenRegistry::add(ScreenEntry entry) {
    // Refusing an empty factory here lets make() call the stored one without a check of its own.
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

bool ScreenRegistry::remove(std::string_view name) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const ScreenEntry& e) { return e.name == name; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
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

std::shared_ptr<plat::Node> ScreenRegistry::make(const ScreenName& name, const plat::Record& args) {
    if (refuseMissing(name)) return nullptr;
    // refuseMissing has just found the name, so the pointer is not null here.
    auto node = find(name.str())->make(args);
    if (!node) plat::logErrorf("ScreenRegistry: the factory of \"{}\" made nothing", name.str());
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

bool ScreenRegistry::open(const ScreenName& name, const plat::Record& args) {
    // The oldest record goes before the new one is added: the 257th open drops the first, while
    // openCount_ goes on to 257. Recording comes ahead of the checks, so refused opens count too.
    if (opened_.size() == kOpensKept) opened_.pop_front();
    opened_.push_back({name.str(), args});
    ++openCount_;
    if (refuseMissing(name)) return false;
    // This pointer is used again after the shownAlready callback and the factory have run, so
    // neither may add or remove entries.
    const ScreenEntry* entry = find(name.str());
    if (const auto off = switchedOff(*entry)) {
        plat::logErrorf("ScreenRegistry: \"{}\" is switched off: its data ({}) does not load", name.str(), *off);
        ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_error_screen_data"));
        return false;
    }
    // Asked before the factory runs, so that a screen already up is not built a second time; the
    // opener still gets true.
    if (entry->options.shownAlready && entry->options.shownAlready()) {
        plat::logInfof("ScreenRegistry: \"{}\" is shown already", name.str());
        return true;
    }
    // Leaves before the host check, because an overlay attaches itself: a made node already counts
    // as success.
    if (entry->kind == ScreenKind::Overlay) return make(name, args) != nullptr;
    if (!host_) {
        plat::logInfof("ScreenRegistry: open \"{}\" (no screen host yet)", name.str());
        return false;
    }
    auto node = make(name, args);
    if (!node) return false;
    if (!host_(*entry, node, args)) {
        plat::logErrorf("ScreenRegistry: \"{}\" could not be shown", name.str());
        return false;
    }
    return true;
}

void ScreenRegistry::setHost(Host host) { host_ = std::move(host); }

namespace {

void addAsker(std::vector<MissingScreen>& list, const std::string& name, const std::string& asker) {
    auto it = std::find_if(list.begin(), list.end(), [&](const MissingScreen& m) { return m.name == name; });
    // insert returns an iterator to the new element, so the asker can be added below even when the
    // vector has moved its storage.
    if (it == list.end()) it = list.insert(list.end(), MissingScreen{name, {}});
    if (std::find(it->askers.begin(), it->askers.end(), asker) == it->askers.end()) it->askers.push_back(asker);
}

}  // namespace

bool ScreenRegistry::noteAsked(const ScreenName& name) {
    if (find(name.str()) != nullptr) return true;
    noteMissing(name);
    return false;
}

std::string ScreenRegistry::noteMissing(const ScreenName& name) {
    const std::string tap = taporigin::current();
    const std::string site = name.site();
    // With both known, a tap "menu/shop" and a site "src/a.cpp:12" give "menu/shop
    // (src/a.cpp:12)"; with one known, that one stands alone.
    std::string asker = tap.empty() ? site : site.empty() ? tap : tap + " (" + site + ")";
    if (asker.empty()) asker = "the code";
    addAsker(asked_, name.str(), asker);
    return asker;
}

bool ScreenRegistry::refuseMissing(const ScreenName& name) {
    if (find(name.str()) != nullptr) return false;
    plat::logErrorf("ScreenRegistry: no screen named \"{}\" (asked by {})", name.str(), noteMissing(name));
    return true;
}

std::vector<MissingScreen> ScreenRegistry::missing() const {
    std::vector<MissingScreen> out;
    for (const screenask::Ask& ask : screenask::declaredAsks())
        if (find(ask.name) == nullptr) addAsker(out, ask.name, ask.site);
    for (const MissingScreen& m : asked_)
        for (const std::string& asker : m.askers) addAsker(out, m.name, asker);
    // addAsker has merged repeated names by now, so each name is sorted once, with its askers in
    // one list.
    std::sort(out.begin(), out.end(), [](const MissingScreen& a, const MissingScreen& b) { return a.name < b.name; });
    for (MissingScreen& m : out) std::sort(m.askers.begin(), m.askers.end());
    return out;
}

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
    if (options.demoMaker) return options.demoMaker();
    if (options.demoArgs.empty()) return plat::Record::object();
    // Parsing with exceptions off makes broken text end in the check below, just like valid JSON
    // of another kind, such as [1].
    plat::Record args = plat::Record::parse(options.demoArgs, nullptr, false);
    if (!args.is_object()) {
        plat::logErrorf("ScreenRegistry: the sample arguments of \"{}\" are not a JSON object", name);
        return plat::Record::object();
    }
    return args;
}

// The stored type decides, with no conversion: 5 is taken, while 5.0 and "5" give nothing.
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
    // Reached when the value is none of the listed kinds, as a cast integer could be.
    return "";
}

}  // namespace varo
