/*
 * Puts the managers into a known state for the city rule tests: one current city with buildings,
 * resources, held items and hero bonuses. The helpers write straight into the managers reached
 * through mgr<>, where the code under test looks its state up. Those that touch buildings,
 * resources or posts go through city() and so need a current city: the constructor makes one, and
 * after noCity() they must wait for the next resetCity(). Tips are captured by a recorder
 * registered for as long as the fixture lives.
 */
#include "app/city/rules/CityRulesFixture.h"

#include <memory>

#include "app/constant/PropertyAdditionID.h"
#include "app/constant/whole/Heroes.h"
#include "app/models/ErrHandle.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/troops/BuildingBatteryItem.h"

namespace cityrules {

namespace {
namespace PA = varo::PropertyAdditionID;
namespace Post = varo::WholeDefine::City_Position;
const varo::ObjectIdPair kVindicator{10001, 1};
const varo::ObjectIdPair kAediles{10002, 2};
}  // namespace

CityRulesFixture::CityRulesFixture() {
    varo::ErrHandle::setTipWindow(&tips);
    resetCity();
}

// The recorder is a member and dies right after this body, so it is unregistered first; otherwise
// ErrHandle would keep a dangling pointer into the next test.
CityRulesFixture::~CityRulesFixture() { varo::ErrHandle::setTipWindow(nullptr); }

void CityRulesFixture::resetCity() { mgr<varo::CityMgr>().SetCurrentCityItem(varo::CityItem(1)); }

void CityRulesFixture::noCity() { mgr<varo::CityMgr>().clearData(); }

// Dereferences without a check, so call it only while a current city is set.
varo::CityItem& CityRulesFixture::city() { return *mgr<varo::CityMgr>().GetCurrentCityItem(); }

void CityRulesFixture::stand(int64_t type, int64_t instance, int64_t level, int64_t blockState, int64_t remaining,
                             const std::string& endTime) {
    const varo::ObjectIdPair id{type, instance};
    auto item = std::make_unique<varo::BuildingItem>(id);
    item->mapBlock_.lv = level;
    item->mapBlock_.blockState = blockState;
    varo::TimeInfo record;
    // Running work needs a timer id: instance 7 with 60 left gets 1007, while nothing left gives
    // id 0. Buildings of different types with the same instance share an id.
    record.timeID = remaining > 0 ? 1000 + instance : 0;
    record.remaining = remaining;
    record.interval = remaining;
    record.endTime = endTime;
    item->SetTimeInfo(record);
    city().SaveBuilding(id, std::move(item));
}

void CityRulesFixture::standTurret(int64_t type, int64_t instance, int64_t level, int64_t repairTimeID) {
    const varo::ObjectIdPair id{type, instance};
    auto item = std::make_unique<varo::BuildingBatteryItem>(id);
    item->mapBlock_.lv = level;
    varo::TimeInfo repair;
    repair.timeID = repairTimeID;
    repair.remaining = 600;
    repair.interval = 600;
    item->setBatteryRepairTimer(repair);
    city().SaveBuilding(id, std::move(item));
}

void CityRulesFixture::setBuildingGold(int64_t type, int64_t instance, int64_t amount) {
    // The building must already stand, since the lookup result is dereferenced at once.
    city().GetBuilding({type, instance})->SetResource({{342, amount}});
}

void CityRulesFixture::setResource(int64_t id, double amount) { city().setResource(id, amount); }

void CityRulesFixture::hold(int64_t item, int64_t count) {
    auto& items = mgr<varo::ItemMgr>();
    const int64_t held = items.GetItemCount(item, 0);
    // AddItem takes a change, not a total: with 5 held and a count of 2 it is given -3.
    items.AddItem({item, 0}, count - held, varo::ItemMgr::IfMissing::Create);
}

void CityRulesFixture::appointWithConstructionBonus(double production) {
    city().positionList_[Post::Vindicator] = {kVindicator};
    city().positionList_[Post::Aediles] = {kAediles};
    // The lambda outlives this call, so it holds production by value.
    mgr<varo::BuffMgr>().bindBonusSource(
        varo::BonusSource::Heroes, [production](int64_t addid, const varo::HeroIdList& heroes) {
            double total = 0;
            for (const auto& hero : heroes) {
                if (addid == PA::Construction) total += hero == kVindicator ? 0.10 : hero == kAediles ? 0.05 : 0;
                const bool output = addid == PA::FoodProduction || addid == PA::WoodProduction ||
                                    addid == PA::StoneProduction || addid == PA::OreProduction ||
                                    addid == PA::SliverProduction;
                if (output && hero == kAediles) total += production;
            }
            return total;
        });
}

std::vector<std::string> CityRulesFixture::tipTexts() const {
    std::vector<std::string> out;
    for (const auto& t : tips.tips) out.push_back(t.content);
    return out;
}

}  // namespace cityrules
