#pragma once
// The own city on the screen test kit: a current city of the test's making
// (buildings on slot tags, pushes as the city manager announces them), the
// city made with no main layer, its building views recorded, the screens
// it opens and the tips it shows recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/kit/ViewsFixture.h"
#include "app/models/city/CityItem.h"
#include "app/support/ShownToPlayer.h"
#include "app/views/city/CityBuildingView.h"
#include "app/views/city/MainCityLayer.h"

namespace cityscene {

// A building view that writes down what the city asks of it.
class RecordingView : public varo::CityBuildingView {
public:
    RecordingView(const varo::BuildingViewRecord& record, std::vector<std::string>& log);
    plat::Node::Ptr node() override { return node_; }
    void changeState() override { note("changeState"); }
    void eventDestroy() override;
    void eventFire() override { note("eventFire"); }
    void eventReset() override { note("eventReset"); }
    void setNameVisible(bool visible) override {
        nameShown = visible;
        note(visible ? "name on" : "name off");
    }
    void buildingHighLight() override { note("highlight"); }
    void startFadeAction() override {
        glowing = true;
        note("glow on");
    }
    void stopFadeAction() override { glowing = false; }
    void addEvent() override { note("addEvent"); }
    void removeEvent() override { note("removeEvent"); }

    varo::BuildingViewRecord record;
    varo::ObjectIdPair id;  // the record's building may go before the view
    bool nameShown = false;
    bool glowing = false;

private:
    void note(const std::string& what);
    plat::Node::Ptr node_;
    std::vector<std::string>& log_;
};

class CitySceneTest : public views_test::ViewsTest {
protected:
    CitySceneTest();
    ~CitySceneTest() override;

    varo::CityItem& cityItem();
    // A building on a slot tag, at a level and block state.
    void stand(int64_t type, int64_t instance, int64_t level, int64_t tag, int64_t blockState = 0);
    // A push of entries {operation, type, instance, level, tag}: the city's
    // records change first, then each entry is announced, as the manager does.
    struct Entry {
        std::string operation;
        int64_t type = 0, instance = 0, level = 0, tag = 0;
    };
    void push(const std::vector<Entry>& entries);
    void setCityState(int64_t state);
    // The city scene on the kit's scene, made once, past its start-up zoom.
    varo::MainCityLayer& city();
    void dropCity();
    varo::CitySlot& slot(int64_t tag) { return *city().slots().byTag(tag); }
    RecordingView* viewOn(int64_t tag);
    // "type instance: call" lines, in order.
    std::vector<std::string> viewLog;
    std::vector<std::string> screensOpened() const;
    std::vector<std::string> tipContents() const;
    // Centres the view on the slot at zoom 1.
    void lookAt(int64_t tag);
    // Two seconds on (the once-a-second rule takes the tap), then a tap on
    // the slot with the view centred on it.
    void tapSlot(int64_t tag);

    testutil::ShownToPlayer shown;
    plat::Subscription maker;
    std::shared_ptr<varo::MainCityLayer> city_;
};

}  // namespace cityscene
