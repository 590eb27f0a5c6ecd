/*
 * Loads texture groups one entry at a time across frames. setTexture flattens the named groups
 * into one queue and schedules onFrame_, which starts the first entry; after that each completion
 * starts the next one, and the last hands back to onFrame_ to fire the finish. A serial number
 * ties a completion to the load that asked for it, so a new load replaces the old one. Atlas sets,
 * monster sheets and the widget pool bypass this queue.
 */
#include "app/resmgr/ResLoadMgr.h"
#include "app/ModuleCatalogue.h"

#include "app/Mgr.h"
#include "platform/core/Assert.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/engine/Texture.h"
#include "platform/ui/LayoutReader.h"

namespace varo {

namespace {
using SheetEntry = ResLoadMgr::Entry;

// A sheet N is N.plist with the texture N.pvr.ccz unless another is named.
SheetEntry sheet(const std::string& n, const std::string& texture = {}) {
    return {n + ".plist", texture.empty() ? n + ".pvr.ccz" : texture};
}

std::vector<SheetEntry> sheets(std::initializer_list<const char*> names) {
    std::vector<SheetEntry> out;
    for (const char* n : names) out.push_back(sheet(n));
    return out;
}

// Built on the first call and not changed afterwards, so references into the table stay valid for
// callers.
const std::map<std::string, std::vector<SheetEntry>>& groups() {
    static const std::map<std::string, std::vector<SheetEntry>> table = [] {
        std::map<std::string, std::vector<SheetEntry>> t;
        t["general"] = {sheet("throne"), sheet("commonUpdate"), sheet("scale9Sprite", "scale9Sprite.png"),
                        sheet("treasureboxTP")};
        // Known but empty: it passes the name check and adds nothing to the queue. A load of this
        // group alone has a total of 0, so the first frame finishes it without a progress call.
        t["login"] = {};
        t["main"] =
            sheets({"item", "scienceCard", "arms", "arms1", "pveTP", "buildings", "citymap2", "citymap3", "citymap4",
                    "citymap5", "citymap6", "citymap7", "citymap8", "citymap9", "citymap10", "citymap11"});
        t["main"].push_back(sheet("heroViewEffect", "heroViewEffect.png"));
        t["main"].push_back(sheet("scienceCard"));
        // The objects' frames that the sheets above have no room for: the
        // materials, gems and pieces, and the equipment by slot.
        for (const char* n : {"item2", "equipment1", "equipment2", "equipment3"}) t["main"].push_back(sheet(n));
        t["map"] = sheets({"citymap9", "planeFire", "new_monster"});
        for (const char* n :
             {"BattleLayer", "dimianBaozha", "TankBeAttackBaoDian", "taitanzoulu0", "feijiShadow", "battleBigMap"})
            t["battle"].push_back(sheet(n, std::string(n) + ".png"));
        return t;
    }();
    return table;
}

const std::map<std::string, std::vector<std::string>>& atlasSets() {
    static const std::map<std::string, std::vector<std::string>> table = {
        {"launchertp",
         {"commonTP.plist", "newCommonTp.plist", "CommonPerfect.plist", "fortressTP.plist", "newCommonPerfect.plist"}},
        {"loginlayertp", {"loginTP.plist", "NewAnimation0.plist"}},
        {"rechargetp", {"recharge.plist"}},
        {"heroviewtp", {"heroview.plist"}},
        {"bonussharetp", {"dailyEffect.plist"}},
        {"mailtp", {"mail.plist"}},
        {"mailbattletp", {"mailTP.plist", "warReport.plist"}},
        {"loadingtp", {"loading.plist"}},
        {"lotterytp", {"lottery.plist"}},
        {"taitantp", {"heroview.plist", "taitanTP.plist"}},
        {"ranktp", {"rank.plist"}},
        {"minimaptp", {"minimapTP.plist"}},
        {"limitchallengetp", {"limitchallenge.plist", "recharge.plist"}},
        {"medal", {"medal.plist"}},
        {"slotmachine", {"slotMachineTp.plist"}},
        {"activitytp", {"activityTP.plist"}},
        {"troopIntensivetp", {"troopIntensive.plist"}},
        {"armytp", {"ArmyProductTP.plist"}},
        {"monthCardtp", {"monthCardTP.plist"}},
        {"chatviewtp", {"chatviewTP.plist"}},
        {"vipBufftp", {"vipBuffTP.plist"}},
        {"researchtp", {"research.plist"}},
        {"taitanCardtp", {"taitanCardTP.plist"}},
    };
    return table;
}

// The frames go before the texture they are cut from, so that no cached frame is left pointing at
// a texture the cache has dropped.
void removeEntry(const SheetEntry& e) {
    if (!e.sheet.empty()) plat::SpriteFrameCache::shared().removeSpriteFramesFromFile(e.sheet);
    plat::TextureCache::shared().removeTextureForKey(e.texture);
}
}  // namespace

ResLoadMgr::ResLoadMgr(const plat::Record& properties) : Manager(properties) {}

// The per-frame callback captures this, so it must not outlive the manager.
ResLoadMgr::~ResLoadMgr() { stopDriver_(); }

const std::vector<SheetEntry>& ResLoadMgr::imageResource(const std::string& group) {
    auto it = groups().find(group);
    // Runs before the iterator is dereferenced; an unknown name has no entry to return.
    plat::check(it != groups().end(), "ResLoadMgr:setTexture() - unknown texture group \"{}\"", group);
    return it->second;
}

// Unlike imageResource, an unknown name is allowed here: the atlas load and unload calls then do
// nothing.
const std::vector<std::string>* ResLoadMgr::uitp(const std::string& set) {
    auto it = atlasSets().find(set);
    return it == atlasSets().end() ? nullptr : &it->second;
}

void ResLoadMgr::setTexture(const std::vector<std::string>& names, FinishCallback finish, ProgressCallback progress) {
    // Gathered in a local first, so every group name is checked before any state of a running load
    // changes.
    std::vector<SheetEntry> pending;
    for (auto& g : names)
        for (auto& e : imageResource(g)) pending.push_back(e);
    finishCallback = std::move(finish);
    asyncCallback = std::move(progress);
    resourceToLoad = std::move(pending);
    // Loads started by an earlier call report nothing any more.
    plat::TextureCache::shared().unbindAllImageAsync();
    // Completions already under way carry the old number and no longer match.
    ++loadSerial_;
    totalLoadNum = static_cast<int>(resourceToLoad.size());
    // Counts from 1 and names the entry in flight. The load is over when it passes the total:
    // "general" has 4 entries, so progress runs from 1 to 4 and the finish comes at 5.
    curLoadNum = 1;
    isLoading_ = true;
    stopDriver_();
    load_handler = plat::sharedScheduler().scheduleUpdate([this](double) { onFrame_(); }, 0, this);
}

void ResLoadMgr::stopDriver_() { load_handler.cancel(); }

void ResLoadMgr::onFrame_() {
    if (!isLoading_) return;
    // The flag allows one step. It stays false while entries are in flight, so the frames in
    // between return at once.
    isLoading_ = false;
    if (curLoadNum > totalLoadNum) {
        // Stopped before the finish runs, so isLoading() is already false inside the callback.
        stopDriver_();
        resourceToLoad.clear();
        // Moved out and the members cleared before the call, because the finish may call
        // setTexture again; clearing afterwards would wipe the new load's callbacks.
        auto finish = std::move(finishCallback);
        finishCallback = nullptr;
        asyncCallback = nullptr;
        if (finish) finish();
        return;
    }
    startEntry_();
}

void ResLoadMgr::startEntry_() {
    const SheetEntry& e = resourceToLoad[curLoadNum - 1];
    // Captured by value, so the completion can tell whether its load is still the current one.
    const uint64_t load = loadSerial_;
    if (e.sheet.empty())
        plat::TextureCache::shared().addImageAsync(e.texture, [this, load](plat::TexturePtr) { onEntryLoaded_(load); });
    else
        plat::SpriteFrameCache::shared().addSpriteFramesAsync(e.sheet, e.texture,
                                                              [this, load](bool) { onEntryLoaded_(load); });
}

// The result passed by the caches is dropped on the way here, so an entry reported as failed still
// counts as progress and the queue moves on.
void ResLoadMgr::onEntryLoaded_(uint64_t load) {
    if (load != loadSerial_ || !load_handler.active()) return;
    if (asyncCallback) asyncCallback(curLoadNum, totalLoadNum);
    // The progress listener may have started another load.
    if (load != loadSerial_) return;
    ++curLoadNum;
    // The next file starts in the frame the previous one completed, so that
    // no frame of the load passes idle; the finish stays on the next frame.
    if (curLoadNum <= totalLoadNum)
        startEntry_();
    else
        isLoading_ = true;
}

// No use count is kept: "citymap9" is in both "main" and "map", so unloading either group drops it
// for both.
void ResLoadMgr::unloadTexture(const std::vector<std::string>& names) {
    for (auto& g : names)
        for (auto& e : imageResource(g)) removeEntry(e);
}

void ResLoadMgr::loadUITexturePacker(const std::string& set) {
    if (auto* list = uitp(set))
        for (auto& s : *list) plat::SpriteFrameCache::shared().addSpriteFramesWithFile(s);
}

void ResLoadMgr::unloadUITexturePacker(const std::string& set) {
    if (auto* list = uitp(set))
        for (auto& s : *list) plat::SpriteFrameCache::shared().removeSpriteFramesFromFile(s);
}

std::pair<std::string, std::string> ResLoadMgr::LoadMonster(int64_t monsterId) {
    const std::string id = std::to_string(monsterId);
    SheetEntry e{id + ".plist", id + ".pvr.ccz"};
    // The insertion succeeds only for an id not yet cached, which limits the frame load to the
    // first request. Id 1001 gives "1001.plist" and "1001.pvr.ccz".
    if (cateMonsterCache.try_emplace(monsterId, e).second)
        plat::SpriteFrameCache::shared().addSpriteFramesWithFile(e.sheet, e.texture);
    return {e.sheet, e.texture};
}

void ResLoadMgr::DeleteMonsterCache() {
    for (auto& [id, e] : cateMonsterCache) plat::SpriteFrameCache::shared().removeSpriteFramesFromFile(e.sheet);
    // Emptying the map makes the next LoadMonster add the frames again.
    cateMonsterCache.clear();
}

plat::Node::Ptr ResLoadMgr::getJsonNode(const std::string& file) {
    // Later requests for a file get the same node, not a copy. A null root is pooled as well, so
    // the file is not read again until its entry is removed.
    auto [it, added] = jsonPool.try_emplace(file);
    if (added) it->second = plat::ui::LayoutReader::shared().load(file).root;
    return it->second;
}

void ResLoadMgr::removeJsonNode(const std::string& file) { jsonPool.erase(file); }
void ResLoadMgr::purgeJsonNodePool() { jsonPool.clear(); }

namespace {
const ManagerRegistration<ResLoadMgr> VARO_UNIQUE_NAME(registration){ResLoadMgr::kName};
}  // namespace

}  // namespace varo
