#pragma once
// Targets whose files the engine reads: the scratch folder is the only folder
// on the file search path, so the names an input gives never reach the
// project's resources.
#include "FuzzSupport.h"
#include "platform/engine/FileUtils.h"

namespace fuzz {

inline int startEngineFileTarget() {
    quietLog();
    plat::FileUtils::shared().setSearchPaths({scratch().string()});
    return 0;
}

}  // namespace fuzz
