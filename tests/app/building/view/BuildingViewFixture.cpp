/*
 * Gives the building view tests a current city that they fill themselves, and the means to change
 * it and tell the view. Buildings are kept in the city under a pair of type and instance, and that
 * pair is how the other methods find them again, so a building must stand before it is shown or
 * pushed. The view comes from the same factory record the city scene would fill in, and later
 * changes reach it through changeState().
 */
#include "app/building/view/BuildingViewFixture.h"

#include "app/ModuleMgr.h"
#include "app/constant/global.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/troops/BuildingBatteryItem.h"
#include "app/support/ShownToPlayer.h"
#include "app/util/Localize.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/city/building/CityBuildsLayerFactory.h"
#include "platform/audio/AudioEngine.h"

namespace buildingview {

// The registry is reset first, since the current city set at the end lives in one of its managers.
BuildingViewFixture::BuildingViewFixture() {
    varo::resetModuleMgrForTests();
    testutil::useShippedTexts();
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
    varo::resetGlobal();
    varo::mgr<varo::CityMgr>().SetCurrentCityItem(varo::CityItem(1));
}

// The order matters: the views leave the scene while the managers they listen to still exist, then
// the buildings' timers stop, and the registry goes last because city() needs it.
BuildingViewFixture::~BuildingViewFixture() {
    kit.scene().removeAllChildren();
    for (const auto& [type, instances] : city().BuildingList())
        for (const auto& [instance, building] : instances) building->StopTimer();
    varo::resetModuleMgrForTests();
}

varo::CityItem& BuildingViewFixture::city() { return *varo::mgr<varo::CityMgr>().GetCurrentCityItem(); }

varo::BuildingItem& BuildingViewFixture::stand(int64_t type, int64_t instance, int64_t level, int64_t blockState,
                                               int64_t remaining) {
    const varo::ObjectIdPair id{type, instance};
    // In the city's queue book, which counts a running queue down as the
    // game's does.
    auto item = std::make_unique<varo::BuildingItem>(id, &varo::mgr<varo::CityMgr>().buildingQueues(), city().cityID());
    item->mapBlock_.lv = level;
    item->mapBlock_.blockState = blockState;
    // stand(type, 1, 3, state, 302) gives timeID 501 with 302 seconds left of 302. The id depends
    // on the instance alone, so two buildings with running queues need different instances.
    if (remaining > 0) {
        varo::TimeInfo record;
        record.timeID = 500 + instance;
        record.remaining = remaining;
        record.interval = remaining;
        record.queueCate = 1;
        item->SetTimeInfo(record);
    }
    city().SaveBuilding(id, std::move(item));
    // The item has been moved into the city, so it is looked up there again.
    return *city().GetBuilding(id);
}

void BuildingViewFixture::standTurret(int64_t type, int64_t instance, int64_t level, int64_t hp) {
    const varo::ObjectIdPair id{type, instance};
    auto item =
        std::make_unique<varo::BuildingBatteryItem>(id, &varo::mgr<varo::CityMgr>().buildingQueues(), city().cityID());
    item->mapBlock_.lv = level;
    varo::CityCmd::BatteryData data;
    data.buildHp = hp;
    item->updateCurrentHp(data);
    city().SaveBuilding(id, std::move(item));
}

varo::BuildingsLayer::Ptr BuildingViewFixture::show(int64_t type, int64_t instance, bool bEffect) {
    varo::BuildingViewRecord record;
    record.building = city().GetBuilding({type, instance});
    record.bEffect = bEffect;
    record.target = &kit.scene();
    return kit.show(varo::CityBuildsLayerFactory::create(record));
}

// The assertion ends this method but not the test that called it.
void BuildingViewFixture::push(varo::BuildingsLayer& view, int64_t level, int64_t blockState) {
    auto* building = city().GetBuilding({view.buildID(), view.privateID()});
    ASSERT_NE(building, nullptr);
    building->mapBlock_.lv = level;
    building->mapBlock_.blockState = blockState;
    view.changeState();
}

std::vector<std::string> BuildingViewFixture::sounds() {
    auto& audio = kit.audio();
    std::vector<std::string> keys;
    // Taken by copy because the ending is cut off: "a.mp3" becomes "a", and a name without that
    // ending stays whole. The record is cleared afterwards, so a call can also serve to discard
    // earlier sounds.
    for (auto file : audio.effectFiles()) {
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".mp3") == 0) file.resize(file.size() - 4);
        keys.push_back(file);
    }
    audio.clear();
    return keys;
}

}  // namespace buildingview
