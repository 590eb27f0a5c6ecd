/*
 * Holds the decisions the upgrade screens share, mostly as small functions over values passed in,
 * with thin readers that fetch gold, running builds and buffs from the managers. A price flows
 * from goldPrice into affordable, buttonStates and priceText, and a missing price is legal in each
 * of them. The research check is one replaceable function for the whole program, while each
 * GoldSpendGuard keeps its own pending flag and clears it on city events.
 */
#include "app/kit/building/UpgradeRules.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/constant/NamedItems.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/functionCommon/Format.h"

namespace varo::upgrade {

namespace OS = StateDefine::OperateState;

std::optional<double> goldPrice(const BuildingLogic::UpgradeRecord& record) {
    auto it = record.InstantCraft.find(kGold);
    // A NaN or infinite entry counts as no price, which keeps it out of the comparison and the
    // rounding below.
    if (it == record.InstantCraft.end() || !std::isfinite(it->second)) return std::nullopt;
    return it->second;
}

int64_t heldGold() { return mgr<PlayerMgr>().GetGoodsCount(kGold); }

bool affordable(std::optional<double> price, int64_t gold) { return !price || static_cast<double>(gold) >= *price; }

ButtonStates buttonStates(int64_t verdict, std::optional<double> price, int64_t gold) {
    ButtonStates out;
    const bool canPay = affordable(price, gold);
    switch (verdict) {
        case OS::NotCond:
            out.normal = true;
            break;
        case OS::QueueFull:
            break;
        case OS::ResourceLack:
            out.nowPanel = true;
            break;
        // Returning here skips the gold lines, so goldRed stays false as well. By contrast,
        // ResourceLack at a price of 50 with 49 gold gives nowPanel and goldRed, with gold off.
        default:
            // A missing prerequisite, or work that may not start at all.
            return out;
    }
    out.gold = canPay;
    out.goldRed = !canPay;
    return out;
}

std::string priceText(std::optional<double> price) {
    if (!price) return {};
    // Rounding up agrees with affordable: gold is whole, so a price of 12.2 is shown as 13 and is
    // first met by 13. A negative price shows as 0.
    return functionCommon::convertkDecimalStyle(std::ceil(std::max(0.0, *price)));
}

size_t runningBuilds() { return BuildingLogic::checkQueue().EndTime.size(); }

bool hasExtraBuildQueue() { return mgr<BuffMgr>().getExtraBuildBuff() != nullptr; }

QueueStep queueRule(size_t running, bool extraQueue) {
    if (running == 0 || (running == 1 && extraQueue)) return QueueStep::Send;
    if (running == 1) return QueueStep::Offer;
    return QueueStep::Nothing;
}

QueueStep queueRule() { return queueRule(runningBuilds(), hasExtraBuildQueue()); }

void offerExtraBuildQueue() {
    ScreenRegistry::global().open(VARO_SCREEN("PropWindow"), plat::Record{{"objID", SpecialItem::extraBuildQueue},
                                                                          {"managerID", objectCateID::BUFF_SHOP_ITEM}});
}

namespace {
ResearchCheck& researchRules() {
    // Created on first use, so a check may be set during static initialisation of another source
    // file.
    static ResearchCheck check;
    return check;
}
}  // namespace

void setResearchCheck(ResearchCheck check) { researchRules() = std::move(check); }

BuildingLogic::UpgradeCheck researchCheck(int64_t oid, std::optional<int64_t> pid) {
    if (researchRules()) return researchRules()(oid, pid);
    BuildingLogic::UpgradeCheck none;
    // With no check set, the answer carries no record entries and a verdict that allows nothing.
    none.state = BuildingLogic::Verdict::NoBuilding;
    return none;
}

GoldSpendGuard::GoldSpendGuard(std::function<void()> changed) : changed_(std::move(changed)) {
    auto& city = mgr<CityMgr>();
    listening_ += city.addEventListener<CityMgr::BuildAnswer>([this] { release(); });
    listening_ += city.addModuleEventListener<CityMgr::BuildingChanged>([this] { release(); });
}

bool GoldSpendGuard::take() {
    if (pending_) return false;
    // Set before the callback, so that a screen redrawing its buttons there already reads
    // pending() as true. The callback runs on taking as well as on release.
    pending_ = true;
    if (changed_) changed_();
    return true;
}

void GoldSpendGuard::release() {
    // Both events end here, and the second finds nothing pending, so changed_ runs once per take.
    if (!pending_) return;
    pending_ = false;
    if (changed_) changed_();
}

}  // namespace varo::upgrade
