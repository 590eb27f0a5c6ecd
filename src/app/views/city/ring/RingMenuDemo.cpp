// The ring menu on its own (--open SlideSplitButton): a building of the
// current city in the middle of the screen with its ring open below it, as
// the city scene opens it; the actions the scene owns log what they would
// open. A tap on a button or beside the ring closes it.
#include "app/controllers/ScreenRegistry.h"
#include "app/views/city/ring/SlideSplitButton.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/Layout.h"

namespace varo {

namespace {

namespace BOL = BuildingOpenLogic;

const plat::Size kBuildingSize{220, 180};

std::shared_ptr<plat::Node> makeDemo(const plat::Record& args) {
    const ObjectIdPair id{plat::field<int64_t>(args, "ObjectID", 20002), plat::field<int64_t>(args, "PrivateID", 1)};
    const plat::Size screen = plat::Director::shared().getVisibleSize();
    auto holder = plat::ui::Layout::create();
    holder->setContentSize(screen);
    holder->setName("RingMenuDemo");
    const plat::Vec2 centre{screen.width / 2, screen.height / 2 + 120};
    auto building = plat::Sprite::create(std::to_string(id.ObjectID) + ".png", kBuildingSize);
    building->setAnchorPoint({0.5f, 0.5f});
    building->setPosition(centre);
    holder->addChild(building, 0);

    auto entries = BOL::getBuildingOpenParam(id.ObjectID);
    if (!entries) {
        plat::logWarnf("SlideSplitButton: building type {} has no ring", id.ObjectID);
        return holder;
    }
    for (BOL::Entry& e : *entries)
        if (e.mType && *e.mType >= BOL::openBuilding && *e.mType <= BOL::cureSolider && !e.callback)
            e.callback = [kind = *e.mType, id](const plat::Record&) {
                plat::logInfof("SlideSplitButton: button of kind {} of building {} {} tapped", kind, id.ObjectID,
                               id.PrivateID);
            };
    SlideSplitButton::Options options;
    options.building = id;
    options.cleanHandle = plat::weakly(holder, [](plat::Node& h) { h.removeFromParent(); });
    auto ring = SlideSplitButton::create(std::move(*entries), std::move(options));
    ring->setPosition(centre.x, centre.y - SlideSplitButton::kBelowBuilding);
    holder->addChild(ring, 1);
    if (plat::field<bool>(args, "light", true)) ring->setUpgradeBtnLight();
    return holder;
}

const ScreenRegistration VARO_UNIQUE_NAME(registration){"SlideSplitButton", ScreenKind::Window, makeDemo,
                                                        ScreenOptions().demo(R"({"ObjectID": 20002, "PrivateID": 1})")};

}  // namespace

}  // namespace varo
