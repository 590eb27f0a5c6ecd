/*
 * Puts pop-ups on the scene on show and keeps an ordered list of keys for the open screens.
 * setOpendLayer appends to the list, layerClosed removes by place and getLayerIsOpend searches by
 * key, while popToMain works through a hook set from outside. The hook and the list are
 * function-local statics, made on first use and shared by all callers.
 */
#include "app/widgets/PopupPlacement.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/Director.h"

namespace varo::functionCommon {

namespace {
std::function<void()>& popHook() {
    static std::function<void()> hook;
    return hook;
}
std::vector<std::string>& layers() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

plat::Scene* runningScene() {
    auto& director = plat::Director::shared();
    // A pop-up put on the outgoing scene would go away with it, so a pending scene comes first.
    if (plat::Scene* pending = director.getPendingScene()) return pending;
    return director.getRunningScene();
}

bool addWidgetToCurWindow(const std::shared_ptr<plat::Node>& node, int zOrder) {
    plat::Scene* scene = runningScene();
    if (!scene || !node) {
        plat::logError("addWidgetToCurWindow: no running scene");
        return false;
    }
    scene->addChild(node, zOrder);
    return true;
}

void setPopToRoot(std::function<void()> popToRoot) { popHook() = std::move(popToRoot); }

void popToMain() {
    // Runs a copy, so the hook may replace or clear itself while it runs.
    if (auto hook = popHook()) hook();
}

const std::vector<std::string>& curOpendLayers() { return layers(); }

void setOpendLayer(std::optional<std::string> key) {
    auto& list = layers();
    // With two keys in the list, an absent key becomes "keys2".
    const std::string k = key ? *key : "keys" + std::to_string(list.size());
    plat::logInfo("functionCommon.setOpendLayer " + k);
    list.push_back(k);
}

void layerClosed(size_t position) {
    auto& list = layers();
    // Position 0 must be turned away here, as position - 1 would wrap round in size_t.
    if (position < 1 || position > list.size()) return;
    plat::logInfo("functionCommon.layerClosed " + list[position - 1]);
    list.erase(list.begin() + long(position - 1));
}

void clearLayers() { layers().clear(); }

bool getLayerIsOpend(const std::string& key) {
    auto& list = layers();
    plat::logInfo("functionCommon.getLayerIsOpend1 " + key);
    std::string dump;
    for (const auto& k : list) dump += (dump.empty() ? "" : ", ") + k;
    plat::logInfo("{" + dump + "}");
    const bool open = std::find(list.begin(), list.end(), key) != list.end();
    if (open) plat::logInfo("functionCommon.getLayerIsOpend2--isOpend " + key);
    return open;
}

}  // namespace varo::functionCommon
