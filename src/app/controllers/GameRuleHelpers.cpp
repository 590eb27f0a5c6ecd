/*
 * Answers small rule questions from the managers and opens the window that follows from the
 * answer. A failed currency check runs from checkDiamondIsEnough to showGoldNotEnough and
 * popTipWindow, which hands the tip to the installed host. Module shortcuts use the navigator when
 * they change the screen stack and the screen registry when they open a window by name. The one
 * state kept here is the source of the top purchase offers.
 */
#include "app/controllers/GameRuleHelpers.h"

#include <algorithm>

#include "app/ModuleMgr.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Modules.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/ErrHandle.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/VoucherChoice.h"
#include "app/util/I18n.h"
#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Texture.h"
#include "platform/ui/ImageView.h"

namespace varo::functionCommon {
namespace {
constexpr int kRuleTipZOrder = 99;

int64_t diamonds() {
    ModuleMgr& m = gModuleMgr();
    return m.mgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD);
}
}  // namespace

bool setCustomAvater(plat::ui::ImageView* image) {
    ModuleMgr& m = gModuleMgr();
    if (!image) return false;
    const std::string file = "custom_" + std::to_string(m.mgr<PlayerMgr>().playerid_) + ".png";
    if (!plat::FileUtils::shared().isFileExist(file)) return false;
    // The file may have been replaced by a newer upload: drop the cached texture first.
    image->loadTexture("icon_limit_beauty.png");
    // The old entry must go before addImage, since a texture cache returns what it already holds
    // under a file name and the earlier picture would stay.
    plat::TextureCache::shared().removeTextureForKey(file);
    plat::TextureCache::shared().addImage(file);
    image->loadTexture(file);
    return true;
}

// A balance equal to the cost passes: 100 diamonds cover 100 but not 100.5. A false result has
// already shown the tip, so callers need not show another.
bool checkDiamondIsEnough(double cost) {
    if (static_cast<double>(diamonds()) >= cost) return true;
    generalUtil::showGoldNotEnough();
    return false;
}

// An expired voucher is no voucher: the purchase goes without a choice.
bool checkHaveVoucher() { return holdsUsableVoucher(); }

// Sorts the caller's list in place and returns that same list. Indexes count from 1, leaving 0 for
// troops outside the order: with the order 7, 3, 9, the keys 9, 5, 7 get 3, 0, 1 and come out as
// 5, 7, 9. The stable sort keeps entries with equal indexes in their incoming order.
std::vector<ArmyEntry>& sortArmyList(std::vector<ArmyEntry>& list) {
    const auto& order = TroopLT::GetArmsSortIdList();
    for (ArmyEntry& e : list) {
        auto at = std::find(order.begin(), order.end(), e.key);
        e.sortIndex = at == order.end() ? 0 : static_cast<int64_t>(at - order.begin()) + 1;
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const ArmyEntry& a, const ArmyEntry& b) { return a.sortIndex < b.sortIndex; });
    return list;
}

void getItemsByItemID(int64_t objectID) {
    ScreenRegistry::global().open(VARO_SCREEN("ChoiceViewWindow"), {{"itemID", objectID}});
}

void popItemDetailWiondwWithObtainButton(const plat::Record& param) {
    ScreenRegistry::global().open(VARO_SCREEN("ObtainItemWindow"), param);
}

// Without a host only the content is logged, and the tip's button and callback are not offered.
void popTipWindow(const SimpleTipParam& param) {
    if (TipWindow* host = ErrHandle::tipWindow())
        host->openSimpleTip(param, kRuleTipZOrder);
    else
        plat::logInfo("functionCommon.popTipWindow: " + param.content);
}

}  // namespace varo::functionCommon

namespace varo::generalUtil {
namespace {

// Empty until setTopRechargeOffers runs, so the function must be tested before it is called.
TopRechargeOffers& offers() {
    static TopRechargeOffers o;
    return o;
}

bool inAlliance() {
    ModuleMgr& m = gModuleMgr();
    return m.mgr<AllianceBaseMgr>().GetAllianceID() > 0;
}

}  // namespace

bool checkGoldEnough(double amount) { return functionCommon::checkDiamondIsEnough(amount); }

void showGoldNotEnough() {
    SimpleTipParam tip;
    tip.title = i18nText("tip_default_title");
    tip.content = i18nText("tip_errdefine_101");
    tip.textKey = "tip_errdefine_101";
    tip.btnTitle = i18nText("tip_error_recharge_title");
    tip.callback = [] { ErrHandle::rechargeCallBack(); };
    functionCommon::popTipWindow(tip);
}

void jumpToAlliance() {
    if (inAlliance()) {
        navigator().pushViewController(VARO_SCREEN("AllianceViewController"), plat::Record::object(), true);
        return;
    }
    // The list is pushed as root first and the invitation opened after it, so the pop to the root
    // comes before the invitation appears.
    navigator().pushViewController(VARO_SCREEN("AllianceCreateController"), plat::Record::object(), true);
    ScreenRegistry::global().open(VARO_SCREEN("NotJoinAllianceView"));
}

void openModuleById(int64_t id) {
    using namespace WholeDefine::moduleID;
    // Ids from 1000 up never reach the module branches. 10000 to 29999 are passed on as building
    // types; 1000 or 30000, for example, does nothing and logs nothing.
    if (id >= 1000) {
        if (id >= 10000 && id < 30000) functionCommon::openBuildingLayerByObjID(id);
        return;
    }
    if (id == module_world) {
        navigator().popToRootViewController();
        navigator().enterWorldMap();
        return;
    }
    if (id == module_alliance) {
        jumpToAlliance();
        return;
    }
    if (id == module_recharge) {
        // The first test guards the call, as an empty std::function throws when called. An empty
        // offer list opens no window.
        if (offers() && !offers()().empty()) ScreenRegistry::global().open(VARO_SCREEN("RechargeCell"));
        return;
    }
    static const std::map<int64_t, std::string> screens = {{module_hero, VARO_SCREEN("HeroViewController")},
                                                           {module_task, VARO_SCREEN("TaskViewController")},
                                                           {module_talk, VARO_SCREEN("ChatController")}};
    auto screen = screens.find(id);
    if (screen == screens.end()) {
        plat::logInfof("未绑定模块 ID：{}", id);
        return;
    }
    navigator().pushViewController(screen->second, plat::Record::object(), true);
}

// Replaces the source as a whole; passing an empty function makes the recharge module do nothing.
void setTopRechargeOffers(TopRechargeOffers o) { offers() = std::move(o); }

}  // namespace varo::generalUtil
