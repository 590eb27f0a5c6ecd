/*
 * Holds two tables that registrations fill and holders read: makers by unique name, and side
 * buttons by column. Makers run only when a holder asks, with that holder's arguments. Part makers
 * stay for the run, while a side button's entry lasts as long as its registration object.
 */
#include "app/kit/screen/ViewParts.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/Log.h"
#include "platform/engine/Node.h"

namespace varo {

namespace {
// Built on first use, so static registrations in other files can run in any order. std::less<>
// lets makePart look up a string_view without building a string.
std::map<std::string, PartMaker, std::less<>>& makers() {
    static std::map<std::string, PartMaker, std::less<>> table;
    return table;
}
struct SideButtonEntry {
    uint64_t id;
    std::string column;
    int order;
    std::string name;
    PartMaker make;
    SideButtonPlace place;
};
std::vector<SideButtonEntry>& sideButtons() {
    static std::vector<SideButtonEntry> table;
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

SideButtonRegistration::SideButtonRegistration(std::string_view column, int order, std::string name, PartMaker make,
                                               SideButtonPlace place) {
    static uint64_t next = 0;
    // The id, not the name, ties the entry to this object, so a repeated name, which is logged but
    // still added, leaves the other entry alone when one is destroyed.
    id_ = ++next;
    auto& table = sideButtons();
    if (std::any_of(table.begin(), table.end(), [&](const SideButtonEntry& e) { return e.name == name; }))
        plat::logErrorf("ViewParts: the side button {} is declared twice", name);
    table.push_back({id_, std::string(column), order, std::move(name), std::move(make), place});
}

SideButtonRegistration::~SideButtonRegistration() {
    auto& table = sideButtons();
    table.erase(std::remove_if(table.begin(), table.end(), [&](const SideButtonEntry& e) { return e.id == id_; }),
                table.end());
}

std::vector<MadeSideButton> makeSideButtons(std::string_view column, const PartArgs& args) {
    // These point into the table, so a maker must not add or remove side buttons while the loop
    // below runs.
    std::vector<const SideButtonEntry*> declared;
    for (const auto& e : sideButtons())
        if (e.column == column) declared.push_back(&e);
    std::stable_sort(declared.begin(), declared.end(), [](const SideButtonEntry* a, const SideButtonEntry* b) {
        // Orders 20 "b", 10 "z" and 10 "a" come out as "a", "z", "b".
        return a->order != b->order ? a->order < b->order : a->name < b->name;
    });
    std::vector<MadeSideButton> out;
    for (const SideButtonEntry* e : declared) {
        auto button = e->make(args);
        if (!button) {
            plat::logErrorf("ViewParts: the side button {} made nothing", e->name);
            continue;
        }
        button->setName(e->name);
        out.push_back({std::move(button), e->place});
    }
    return out;
}

}  // namespace varo
