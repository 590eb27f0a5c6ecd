/*
 * Finds nodes in a loaded tree by name, singly, in lists or as numbered runs, and can show or hide
 * them or record them in a store. Two searches are used: uiloader's seekNodeByName and the
 * engine's own search of descendants. Lookups by full name and getWidgetArray pass their result
 * through expectWidget, which is told the owner, while runs of unknown length skip it. Lookups
 * that take a Target refuse one without a node and log the parameters.
 */
#include "app/widgets/WidgetLookup.h"

#include "app/util/functionCommon/Dump.h"
#include "app/widgets/uiloader.h"
#include "platform/ui/Find.h"

namespace varo::functionCommon {

namespace {

void printRefused(const char* title, const Target& target, const plat::Record& what) {
    plat::Record param = what;
    param["target"] = target.node ? target.node->getName() : "nil";
    printParam(param, title);
}

// The screen a miss is told against: the store's owner, else the tree
// searched.
std::string ownerOf(plat::Node* node, const WidgetStore* store) {
    if (store) return store->owner();
    return node ? plat::ui::ownerName(*node) : std::string("(no tree)");
}

// Searches and sets visibility but does not write to the store, which serves here to name the
// owner when a node is missing. An empty `show` leaves the node's visibility as it is.
plat::Node* byRecordedName(plat::Node* target, const WidgetStore* store, const std::string& name,
                           std::optional<bool> show) {
    plat::Node* found =
        plat::ui::expectWidget(uiloader::shared().seekNodeByName(target, name), ownerOf(target, store), name);
    if (found && show) found->setVisible(*show);
    return found;
}

plat::Node* lookup(const Target& target, const std::string& name, std::optional<bool> show) {
    plat::Node* found = byRecordedName(target.node, target.store, name, show);
    // A miss records nothing, so whatever the store holds under that name stays.
    if (found && target.store) target.store->put(name, *found);
    return found;
}

plat::Node* byEngineName(plat::Node* target, const std::string& name) {
    return target ? target->findDescendantByName(name) : nullptr;
}

}  // namespace

plat::Node* getWidget_(plat::Node* target, std::string_view, const std::string& name, std::optional<bool> show) {
    return byRecordedName(target, nullptr, name, show);
}

plat::Node* getWidget(const Target& target, std::string_view, const std::string& name, std::optional<bool> show) {
    if (!target.node) {
        printRefused("functionCommon.getWidget param error", target, {{"name", name}});
        return nullptr;
    }
    return lookup(target, name, show);
}

void getWidget(const Target& target, std::string_view, const std::vector<std::string>& names,
               std::optional<bool> show) {
    if (!target.node) {
        printRefused("functionCommon.getWidget param error", target, {{"name", names}});
        return;
    }
    // The nodes reach the caller through the store alone; without one, the call can still change
    // visibility. A missing name does not stop the rest.
    for (const auto& name : names) lookup(target, name, show);
}

plat::Node* getChildWidget(const Target& target, std::string_view, const std::string& name, std::optional<bool> show) {
    if (!target.node) {
        printRefused("functionCommon.getChildWidget param error", target, {{"name", name}});
        return nullptr;
    }
    return lookup(target, name, show);
}

void getChildWidget(const Target& target, std::string_view, const std::vector<std::string>& names,
                    std::optional<bool> show) {
    if (!target.node) {
        printRefused("functionCommon.getChildWidget param error", target, {{"name", names}});
        return;
    }
    for (const auto& name : names) lookup(target, name, show);
}

void getCCSWidget(const Target& target, std::string_view, const std::vector<std::string>& names,
                  std::optional<bool> show) {
    if (!target.node) {
        printRefused("functionCommon.getCCSWidget param error", target, {{"name", names}});
        return;
    }
    for (const auto& name : names) {
        plat::Node* found =
            plat::ui::expectWidget(byEngineName(target.node, name), ownerOf(target.node, target.store), name);
        if (!found) continue;
        if (show) found->setVisible(*show);
        if (target.store) target.store->put(name, *found);
    }
}

std::optional<WidgetArray> getWidgetArray(const Target& target, std::string_view, const std::string& prefix, int count,
                                          int first, std::optional<bool> show) {
    if (!target.node || count <= 0 || count <= first) {
        printRefused("functionCommon.getWidget param error", target,
                     {{"prefix", prefix}, {"count", count}, {"first", first}});
        return std::nullopt;
    }
    WidgetArray found;
    // `count` is how many numbers are tried, not the last one: prefix "item", first 1 and count 3
    // try item1 to item3. A gap is skipped and the numbers stay as keys, so with item2 missing the
    // result holds 1 and 3.
    for (int i = first; i < first + count; ++i) {
        const std::string name = prefix + std::to_string(i);
        if (plat::Node* n = byRecordedName(target.node, target.store, name, show)) found[i] = n;
    }
    return found;
}

namespace {
// The first number missing ends the run: that miss is expected, and silent.
template <class Find>
std::optional<WidgetArray> numberedUntilMissing(plat::Node* target, const std::string& prefix, int first, Find find) {
    if (!target) {
        printRefused("functionCommon.getWidget param error", {target, nullptr}, {{"prefix", prefix}});
        return std::nullopt;
    }
    WidgetArray found;
    // There is no upper limit: row1, row2 and row4 searched from 1 give 1 and 2. An empty result
    // means the first number was missing; no value means there was no tree.
    for (int i = first;; ++i) {
        plat::Node* n = find(target, prefix + std::to_string(i));
        if (!n) break;
        found[i] = n;
    }
    return found;
}
}  // namespace

std::optional<WidgetArray> getWidgetArrayWithoutNum(plat::Node* target, const std::string& prefix, int first) {
    return numberedUntilMissing(target, prefix, first, [](plat::Node* t, const std::string& name) {
        return uiloader::shared().seekNodeByName(t, name);
    });
}

std::optional<WidgetArray> getWidgetArrayFromTarget(plat::Node* target, const std::string& prefix, int first) {
    return numberedUntilMissing(target, prefix, first, byEngineName);
}

// Records nodes under their engine names, as getCCSWidget does, but leaves visibility alone. A
// null root leaves the store as it was.
void getAllChildFromWidget(plat::Node* root, WidgetStore& store) {
    if (!root) return;
    root->enumerate([&](plat::Node& n) {
        store.put(n.getName(), n);
        return true;
    });
}

void setWidgetVisible(plat::Node* node, std::optional<bool> value) {
    // Either one missing makes this do nothing, so the result of a failed lookup can be passed
    // straight in.
    if (node && value) node->setVisible(*value);
}

}  // namespace varo::functionCommon
