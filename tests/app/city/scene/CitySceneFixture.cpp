/*
 * Stands up a city from building records alone and drives the scene through the same events the
 * managers dispatch. Tests put records down with stand, let city make the scene on first use, then
 * call push, setCityState or tapSlot and read back what was logged. The bound maker gives the
 * scene recording views that write into viewLog, which has to outlive them. slot, viewOn, lookAt
 * and tapSlot all go through city, so calling one after dropCity makes a fresh scene.
 */
#include "app/city/scene/CitySceneFixture.h"

#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/city/CityMgr.h"
#include "platform/ui/ScrollNode.h"

namespace cityscene {

using varo::mgr;

RecordingView::RecordingView(const varo::BuildingViewRecord& r, std::vector<std::string>& log)
    : record(r), id(r.building->id()), node_(plat::Node::create()), log_(log) {
    node_->setContentSize({100, 80});
    node_->setAnchorPoint({0.5f, 0.5f});
    // Tests find a view on the ground by this name, such as view_21003_1 for type 21003, instance
    // 1.
    node_->setName("view_" + std::to_string(id.ObjectID) + "_" + std::to_string(id.PrivateID));
    note(r.bEffect ? "made by push" : "made");
}

void RecordingView::eventDestroy() {
    note("eventDestroy");
    node_->removeFromParent();
}

void RecordingView::note(const std::string& what) {
    log_.push_back(std::to_string(id.ObjectID) + " " + std::to_string(id.PrivateID) + ": " + what);
}

// The current city has to be set first, because cityItem dereferences it. Its id is the one
// setCityState announces later. The registry and navigator outlive a test, so they are emptied
// here.
CitySceneTest::CitySceneTest() {
    mgr<varo::CityMgr>().SetCurrentCityItem(varo::CityItem(varo::ObjectIdPair{30001, 1}));
    maker = varo::bindBuildingViewMaker(
        [this](const varo::BuildingViewRecord& record) { return std::make_shared<RecordingView>(record, viewLog); });
    varo::navigator().clearSteps();
    varo::ScreenRegistry::global().clearOpened();
}

CitySceneTest::~CitySceneTest() {
    dropCity();
    varo::ScreenRegistry::global().clearOpened();
}

varo::CityItem& CitySceneTest::cityItem() { return *mgr<varo::CityMgr>().GetCurrentCityItem(); }

// Writes the record and dispatches no event itself, so it belongs before the first city call. The
// slot tag travels in posInfo.x.
void CitySceneTest::stand(int64_t type, int64_t instance, int64_t level, int64_t tag, int64_t blockState) {
    varo::CityCmd::BuildingData data;
    data.buildingID = {type, instance};
    data.mapBlock.lv = level;
    data.mapBlock.blockState = blockState;
    data.mapBlock.posInfo.x = tag;
    data.operation = "ADD";
    cityItem().UpdateBuildinds({data});
}

// All records change in one update before the first event goes out. With an ADD listed ahead of a
// REMOVE, the scene therefore hears the ADD when both records are already updated.
void CitySceneTest::push(const std::vector<Entry>& entries) {
    std::vector<varo::CityCmd::BuildingData> list;
    for (const Entry& e : entries) {
        varo::CityCmd::BuildingData data;
        data.buildingID = {e.type, e.instance};
        data.mapBlock.lv = e.level;
        data.mapBlock.posInfo.x = e.tag;
        data.operation = e.operation;
        list.push_back(data);
    }
    cityItem().UpdateBuildinds(list);
    for (const Entry& e : entries)
        mgr<varo::CityMgr>().dispatchModuleEvent(varo::CityMgr::BuildingChanged{e.operation, {e.type, e.instance}});
}

void CitySceneTest::setCityState(int64_t state) {
    cityItem().mapBlock_.blockState = state;
    mgr<varo::CityMgr>().dispatchObjectIDEvent(varo::CityMgr::CityChanged{{30001, 1}});
}

varo::MainCityLayer& CitySceneTest::city() {
    if (!city_) {
        city_ = varo::MainCityLayer::create(nullptr);
        kit.show(city_);
        // Past the start-up zoom-out.
        kit.advance(1);
    }
    return *city_;
}

void CitySceneTest::dropCity() {
    if (!city_) return;
    city_->removeFromParent();
    city_.reset();
}

RecordingView* CitySceneTest::viewOn(int64_t tag) {
    auto* s = city().slots().byTag(tag);
    return s ? dynamic_cast<RecordingView*>(s->layer.get()) : nullptr;
}

std::vector<std::string> CitySceneTest::screensOpened() const {
    std::vector<std::string> names;
    for (const auto& o : varo::ScreenRegistry::global().opened()) names.push_back(o.name);
    return names;
}

std::vector<std::string> CitySceneTest::tipContents() const {
    std::vector<std::string> texts;
    for (const auto& t : shown.tips.tips) texts.push_back(t.textKey.empty() ? t.content : t.textKey);
    return texts;
}

void CitySceneTest::lookAt(int64_t tag) {
    auto& scroll = city().scrollView();
    // The offset below holds for zoom 1 only. In a 640 by 759 view, a button at (1500, 1000) gives
    // (-1180, -620.5).
    scroll.setZoomScale(1);
    const plat::Vec2 at = slot(tag).button->getPosition();
    const plat::Size view = scroll.getViewSize();
    scroll.setContentOffset({view.width / 2 - at.x, view.height / 2 - at.y});
}

void CitySceneTest::tapSlot(int64_t tag) {
    lookAt(tag);
    kit.clock().passWithoutFrames(2);
    kit.tapAt(plat::testkit::ScreenKit::centreOf(*slot(tag).button));
    kit.stepFrames(1);
}

}  // namespace cityscene
