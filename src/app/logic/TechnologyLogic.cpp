/*
 * Judges whether a technology's next level can be researched by holding the config tables'
 * conditions against the live levels, stock and queue kept by the managers.
 * IsCanResearchTechnology drives the rest: checkUnlockCond reads levels through currentLevelOf,
 * checkQueue scans the running research, and realTime shortens the table's time by researchBonus.
 * The answer is filled in whole whatever the verdict, so costs and times are there for a refused
 * research too.
 */
#include "app/logic/TechnologyLogic.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/TechnologyLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Heroes.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"

namespace varo::TechnologyLogic {

namespace {

// The id decides where the level is read: the hero level is one special id, tested first; building
// ids go to the current city; whatever is left is taken for a technology. Without a current city a
// building counts as level 0, so a condition on it is unmet.
int64_t currentLevelOf(int64_t id) {
    if (id == objectCateID::HERO_LV) return mgr<HeroMgr>().GetMaxHeroLV();
    if (ItemLibClassify::GetCateIDOID(id) == objectCateID::BUILDING) {
        const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
        return city ? city->GetBuildingLevel(id).first : 0;
    }
    return mgr<ResearchInstituteMgr>().GetTechnologyLevel(id);
}

// The research speed bonus, with the vindicators' and then the aediles'
// heroes of the current city.
double researchBonus() {
    std::vector<ObjectIdPair> heroes;
    if (const CityItem* city = mgr<CityMgr>().GetCurrentCityItem()) {
        using namespace WholeDefine::City_Position;
        heroes = city->GetHeroListByPosition(Vindicator);
        for (const auto& h : city->GetHeroListByPosition(Aediles)) heroes.push_back(h);
    }
    return mgr<BuffMgr>().GetAdditionPercentage(PropertyAdditionID::ResearchSpeed, heroes);
}

}  // namespace

int64_t realTime(double researchTime, double bonus) {
    // The bonus is a fraction: 100 s with 0.5 gives 66.67, rounded up to 67. The small subtraction
    // absorbs floating-point noise, so a quotient of 100.0000000000001 stays 100 instead of
    // becoming 101.
    return static_cast<int64_t>(std::ceil(researchTime / (1 + bonus) - 1e-9));
}

Verdict IsCanResearchTechnology(int64_t ObjectID, std::optional<int64_t>) {
    Verdict out;
    const TechnologyItem* tech = mgr<ResearchInstituteMgr>().technology(ObjectID);
    const int64_t lv = tech ? tech->lv_ : 0;
    // An unlocked technology at level 3 is checked against the conditions of level 4, a locked one
    // against those of level 3. Research time and result further down use level 4 in both cases.
    const int64_t condLevel = tech && tech->UnLock_ ? lv + 1 : lv;
    const int64_t cate = GetTechnologyCate(ObjectID);

    const CondVerdict unlock =
        checkUnlockCond(TechnologyLT::GetUnlockCond(cate, ObjectID, condLevel).value_or(TechnologyLT::AmountMap{}));
    out.answer.Preposition = unlock.Preposition;
    const GeneralLogic::CondCheck stock =
        GeneralLogic::CheckCond(TechnologyLT::GetResearchCond(cate, ObjectID, condLevel));
    out.answer.ResourceCond = stock.report;
    out.answer.shortfallGold = stock.gold;
    const QueueVerdict queue = checkQueue();
    out.answer.EndTime = queue.EndTime;

    // NotCond is the passing value here. The order sets which obstacle is told when several apply:
    // unlock conditions, then resources, then the queue.
    if (unlock.state != StateDefine::OperateState::NotCond)
        out.state = StateDefine::OperateState::PrepositionLack;
    else if (!stock.met)
        out.state = StateDefine::OperateState::ResourceLack;
    else
        out.state = queue.state;

    out.answer.ResearchTime = TechnologyLT::GetResearchTime(cate, ObjectID, lv + 1).value_or(0);
    out.answer.RealTime = realTime(out.answer.ResearchTime, researchBonus());
    // The price of skipping the shortened time, plus the gold that covers missing resources.
    out.answer.InstantCraft[objectCateID::GOLD] =
        GeneralLogic::GetMinGlod(static_cast<double>(out.answer.RealTime)) + stock.gold;
    out.answer.Result = TechnologyLT::GetResult(cate, ObjectID, lv + 1).value_or(TechnologyLT::AmountMap{});
    return out;
}

CondVerdict checkUnlockCond(const std::map<int64_t, double>& cond) {
    CondVerdict out{StateDefine::OperateState::NotCond, {}};
    for (const auto& [id, required] : cond) {
        const int64_t current = currentLevelOf(id);
        // A fraction in the required amount is dropped, so 2.9 asks for 2. The loop runs on after
        // a failure, so the report lists the met conditions along with the unmet ones.
        const auto need = static_cast<int64_t>(required);
        if (need > 0) out.Preposition[id] = {current, need};
        if (current < need) out.state = StateDefine::OperateState::PrepositionLack;
    }
    return out;
}

QueueVerdict checkQueue() {
    QueueVerdict out{StateDefine::OperateState::NotCond, {}};
    // One research with time left is enough to fill the queue; the scan still goes on to collect
    // each end time.
    for (const auto& [id, tech] : mgr<ResearchInstituteMgr>().technologylist())
        if (tech->timeInfo_->remaining > 0) {
            out.state = StateDefine::OperateState::QueueFull;
            out.EndTime.push_back(tech->timeInfo_->endTime);
        }
    return out;
}

bool IsCanCancleResearch(const TechnologyItem& technology) {
    return technology.state_ != StateDefine::TechnologyState::TechIdle;
}

int64_t GetTechnologyCate(int64_t ObjectID) { return ItemLibClassify::GetCateIDOID(ObjectID); }

}  // namespace varo::TechnologyLogic
