// The smithy's forge: the two-tab screen of the kit with the craft tab and
// the list of the player's equipment.
#include <algorithm>
#include <string>
#include <vector>

#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/screen/OpenByName.h"
#include "app/kit/tables/TableForm.h"
#include "app/kit/tabs/TabBarTwoBtnController.h"
#include "app/util/I18n.h"
#include "app/views/equipment/CraftTab.h"
#include "app/views/equipment/ObjLists.h"
#include "platform/core/Record.h"
#include "platform/engine/Director.h"

namespace varo {

namespace {

// The craft tab: the suits under their three type tabs, in the height
// under the bar.
plat::Node::Ptr craftTab(const plat::Record& param) {
    return EquipSuitListControl::create(param.value("remainHeight", 600.0f));
}

// The equipment list tab: every piece the player holds; a tapped piece opens
// its gem sockets.
plat::Node::Ptr equipmentTab(const plat::Record& param) {
    const float height = param.value("remainHeight", 600.0f);
    return ObjListLayer::create({objectCateID::EQUIPMENT,
                                 [](const ObjectIdPair& piece) {
                                     playerscreens::openByName(
                                         VARO_SCREEN("SettingGemsViewController"),
                                         {{"ObjectID", piece.ObjectID}, {"PrivateID", piece.PrivateID}});
                                 },
                                 height});
}

// The smithy's forge entry. args: {tabIndex} ("2" opens the equipment list).
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "TabBarTwoBtnController", ScreenKind::Screen, [](const plat::Record& args) {
        TabBarTwoBtnParam p;
        p.title = i18nText("btn_equip_v");
        p.tabData[0] = {i18nText("craft"), craftTab, plat::Record::object()};
        p.tabData[1] = {i18nText("equip_list"), equipmentTab, plat::Record::object()};
        // A number, or a text of one.
        p.tabIndex = plat::field<int>(
            args, "tabIndex", int(std::clamp(numberOfText(plat::textField(args, "tabIndex")).value_or(1), -1e9, 1e9)));
        p.preCallback = TabBarTwoBtnController::loadForgeSheet;
        p.cleanCallback = TabBarTwoBtnController::unloadForgeSheet;
        return TabBarTwoBtnController::create(std::move(p));
    }};

}  // namespace

}  // namespace varo
