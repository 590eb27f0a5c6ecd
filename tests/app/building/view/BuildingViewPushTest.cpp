// A building view over the demo city as the test server sends it over
// loopback: the city's pushes reach the view through the city manager, as
// the city scene hands them on (changeState on each CHANGE that names the
// building), and the view rebuilds and sounds only for what the player can
// see change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/support/StartOfPlayFixture.h"
#include "app/views/city/building/CityBuildsLayerFactory.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Sprite.h"

namespace buildingview {
namespace {

using plat::Record;

constexpr int64_t kTurret = 20020;  // the demo city's anti-air turret, level 2 on slot 1009

Record turretPush(int64_t level, int64_t hp) {
    Record entry = {{"operation", "CHANGE"},
                    {"buildingID", {{"ObjectID", kTurret}, {"PrivateID", 1}}},
                    {"mapBlock", {{"lv", level}, {"posInfo", {{"x", 1009}}}}},
                    {"batteryData", {{"buildHp", hp}}}};
    return {
        {"cmd", "CMD_CITY_MODULE"},
        {"action", "STC_UPDATE_BUILDING_DATA"},
        {"pbtype", "tutorial.CityDataPB"},
        {"record", {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}}, {"BuildingList", Record::array({entry})}}}};
}

class BuildingViewPush : public startofplay::StartOfPlayFixture {
protected:
    BuildingViewPush() { plat::audio::setAudioEngine(audio); }
    ~BuildingViewPush() override {
        scene.clear();
        if (view) view->removeFromParent();
        plat::audio::setAudioEngine(nullptr);
    }

    void loadDemoCity() {
        connectTo(startofplay::demoAccount());
        auto& center = varo::mgr<varo::ItemCenter>();
        auto& city = varo::mgr<varo::CityMgr>();
        center.ReqInitGameData();
        ASSERT_TRUE(stepUntil([&] { return center.libdataready() && city.GetCurrentCityItem() != nullptr; }));
    }
    // The view of the turret on a holder, told of each CHANGE naming it.
    void showTurret() {
        auto& city = varo::mgr<varo::CityMgr>();
        varo::BuildingViewRecord record;
        record.building = city.GetCurrentCityItem()->GetBuilding({kTurret, 1});
        ASSERT_NE(record.building, nullptr);
        holder->setName("ground");
        record.target = holder.get();
        view = varo::CityBuildsLayerFactory::create(record);
        holder->addChild(view);
        scene += city.addModuleEventListener([this](const varo::CityMgr::BuildingChanged& e) {
            if (e.op == "CHANGE" && e.id.ObjectID == kTurret) view->changeState();
        });
    }
    void pushAndWait(const Record& message) {
        push(message);
        ASSERT_TRUE(handleRepliesSoFar());
    }
    std::string bubble() const {
        auto* sprite = dynamic_cast<plat::Sprite*>(view->bubble());
        return sprite ? sprite->getImageName() : std::string();
    }

    std::shared_ptr<plat::audio::NullAudioEngine> audio = std::make_shared<plat::audio::NullAudioEngine>();
    plat::Node::Ptr holder = plat::Node::create();
    varo::BuildingsLayer::Ptr view;
    plat::Subscriptions scene;
};

TEST_F(BuildingViewPush, AHitPointsPushKeepsTheModelSilentAndALevelPushRebuildsIt) {
    loadDemoCity();
    showTurret();
    ASSERT_EQ(view->levelShown(), 2);
    const plat::Node::Ptr model = view->model()->shared_from_this();
    audio->clear();

    // Repaired to the last point: the bubble follows, nothing else moves.
    pushAndWait(turretPush(2, 1000000000));
    EXPECT_EQ(view->model(), model.get());
    EXPECT_EQ(bubble(), "#icon_idle.png");
    EXPECT_TRUE(audio->effectFiles().empty());
    // Damaged again: the heal bubble, still the same model.
    pushAndWait(turretPush(2, 1));
    EXPECT_EQ(view->model(), model.get());
    EXPECT_EQ(bubble(), "#icon_treat.png");
    EXPECT_TRUE(audio->effectFiles().empty());

    // One level up: a new model and the upgrade sound.
    pushAndWait(turretPush(3, 1));
    EXPECT_NE(view->model(), model.get());
    EXPECT_EQ(view->levelShown(), 3);
    EXPECT_EQ(view->viewState(), "normal");
    EXPECT_EQ(audio->effectFiles(), std::vector<std::string>{"building_upgrade.mp3"});
}

}  // namespace
}  // namespace buildingview
