/*
 * Turns march parameters into a record and back, and decides whether the march screen may be
 * pushed with them. march asks mayMarchTo first, except for PVE marches, and stops on a refusal,
 * which has by then been shown to the player as a window or a tip. paramOf and recordOf are the
 * two directions of one record format, so a key renamed or added in one has to be changed in the
 * other.
 */
#include "app/kit/march/MarchOpener.h"

#include "app/ModuleMgr.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/logic/BattleLogic.h"
#include "app/models/ErrHandle.h"
#include "app/models/buff/BuffMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/PopupPlacement.h"

namespace varo::marchopener {

namespace bq = WholeDefine::BattleQueue_Cate;

namespace {

// The player's new-player protection, when held.
bool holdsNewProtection() {
    const HeldBuff* buff = mgr<BuffMgr>().GetBuff(StateDefine::ProtectState::NewProtect);
    // Only the first added property is compared, so a buff whose NewProtect property stands later
    // in the list does not count as held.
    return buff && !buff->addProperty.empty() &&
           buff->addProperty.front().addPropertyID == StateDefine::ProtectState::NewProtect;
}

}  // namespace

MarchParam paramOf(const plat::Record& args) {
    MarchParam p;
    if (!args.is_object()) return p;
    p.mType = plat::field<int64_t>(args, "mType", 0);
    auto point = args.find("point");
    if (point != args.end() && point->is_object())
        p.point = MapPoint{plat::field<int64_t>(*point, "kingdom", 0), plat::field<int64_t>(*point, "x", 0),
                           plat::field<int64_t>(*point, "y", 0)};
    p.isEnenmy = plat::field<bool>(args, "isEnenmy", false);
    p.isFromSearch = plat::field<bool>(args, "isFromSearch", false);
    // maxCount and blockCate stay unset when their key is missing, which keeps "not given" apart
    // from a given 0.
    if (args.contains("maxCount")) p.maxCount = plat::field<int64_t>(args, "maxCount", 0);
    p.declareID = plat::field<int64_t>(args, "declareID", 0);
    p.time = plat::field<int64_t>(args, "time", 0);
    p.moveTime = plat::field<int64_t>(args, "moveTime", 0);
    p.chapterID = plat::field<int64_t>(args, "chapterID", 0);
    p.zoneID = plat::field<int64_t>(args, "zoneID", 0);
    if (args.contains("blockCate")) p.blockCate = plat::field<int64_t>(args, "blockCate", 0);
    return p;
}

plat::Record recordOf(const MarchParam& p) {
    plat::Record r = {{"mType", p.mType},         {"isEnenmy", p.isEnenmy}, {"isFromSearch", p.isFromSearch},
                      {"declareID", p.declareID}, {"time", p.time},         {"moveTime", p.moveTime}};
    if (p.point) r["point"] = {{"kingdom", p.point->kingdom}, {"x", p.point->x}, {"y", p.point->y}};
    if (p.maxCount) r["maxCount"] = *p.maxCount;
    if (p.blockCate) r["blockCate"] = *p.blockCate;
    // The campaign keys travel only with a nonzero zoneID: chapter 3 with zone 0 is left out here
    // and reads back through paramOf as chapter 0.
    if (p.zoneID) {
        r["chapterID"] = p.chapterID;
        r["zoneID"] = p.zoneID;
    }
    return r;
}

bool mayMarchTo(const std::optional<MapPoint>& point, int64_t mType) {
    // A missing point is checked as a default MapPoint, so the check still runs and its verdict
    // decides.
    const BattleLogic::Verdict verdict = BattleLogic::CheckCanBattle(point.value_or(MapPoint{}), mType);
    if (verdict.ok) return true;
    // Dropping the protection helps only when it is what refuses.
    if (verdict.key == "tip_my_protection" && holdsNewProtection()) {
        SimpleWindow::Param window;
        window.title = i18nText("tip_default_title");
        window.content = i18nText("tip_my_deleteprotection");
        // The callback only drops the protection. This call still returns false and nothing
        // resumes the march, so the player has to start it again.
        window.lBtnCallback = [] { dropProtection(); };
        functionCommon::addWidgetToCurWindow(SimpleWindow::create(std::move(window)), functionCommon::PopupZ::kWindow);
    } else {
        ErrHandle::PopupParam tip;
        tip.content = verdict.text;
        ErrHandle::PopupTip(tip);
    }
    return false;
}

void march(const MarchParam& param) {
    if (param.mType != bq::BattleQueue_PVE && !mayMarchTo(param.point, param.mType)) return;
    navigator().pushViewController(VARO_SCREEN("MarchController"), recordOf(param), false);
}

void dropProtection() { mgr<BuffMgr>().DeleteProtect(); }

}  // namespace varo::marchopener
