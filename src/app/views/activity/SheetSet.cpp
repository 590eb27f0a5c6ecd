/*
 * Ties sprite sheets in the shared frame cache to the lifetime of one object.
 */
#include "app/views/activity/SheetSet.h"

#include "platform/engine/FileUtils.h"
#include "platform/engine/SpriteFrameCache.h"

namespace varo::activity {

SheetSet::SheetSet(std::vector<std::string> names) {
    for (auto& name : names) {
        const std::string plist = name + ".plist";
        if (!plat::FileUtils::shared().isFileExist(plist)) continue;
        plat::SpriteFrameCache::shared().addSpriteFramesWithFile(plist, name + ".png");
        // Noted only once added, so the destructor removes by the same plist name and passes over
        // skipped sheets.
        loaded_.push_back(plist);
    }
}

SheetSet::~SheetSet() {
    for (const auto& plist : loaded_) plat::SpriteFrameCache::shared().removeSpriteFramesFromFile(plist);
}

}  // namespace varo::activity
