#include "app/support/ClientSheets.h"

#include <utility>

#include "app/Mgr.h"
#include "app/kit/screen/MainSceneGate.h"
#include "app/resmgr/ResLoadMgr.h"

namespace testutil {

void loadTheClientsSheets(std::function<void()> loaded) {
    auto& loader = varo::mgr<varo::ResLoadMgr>();
    // The login screen's, as it loads them and never lets them go.
    loader.loadUITexturePacker("launchertp");
    loader.loadUITexturePacker("loginlayertp");
    varo::loadMainSceneTextures([] { return true; }, std::move(loaded));
}

}  // namespace testutil
