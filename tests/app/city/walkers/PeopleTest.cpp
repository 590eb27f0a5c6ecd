// The figures of the city: the model's orders and events, the drawn
// direction, the trip through a route, the step timing on the manual clock,
// the groups and their depth order, the factory and the kinds' drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/kit/ViewsFixture.h"
#include "app/kit/people/CarBase.h"
#include "app/kit/people/PeopleBase.h"
#include "app/kit/people/PeopleFactory.h"
#include "app/kit/people/PeopleKinds.h"
#include "app/views/city/people/PeopleConfig.h"
#include "app/views/city/people/PeopleList.h"
#include "app/views/city/people/PeopleTripManager.h"
#include "app/views/city/people/TankActivity.h"
#include "platform/core/Record.h"
#include "platform/engine/AnimationCache.h"

namespace walkers_test {
namespace {

using varo::PeopleBase;
using varo::PeopleDirection;
using varo::PeoplePoint;
using varo::TripPoint;
using D = varo::PeopleDirection;

// " x,y" and a turn " rN" of a point.
std::string pointText(const PeoplePoint& p) {
    // The casts to int cut off fractions, so the tests keep to whole coordinates: a point 10,20
    // prints as " 10,20". The leading blank separates it from an event name; the trip test cuts it
    // off again with substr(1).
    std::string text = " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    // A point without a turn gets no suffix, so an absent turn and a turn of zero, which would
    // print " r0", stay apart in the expected lists.
    if (p.rotation) text += " r" + std::to_string(int(*p.rotation));
    return text;
}

// Every event the model raises, as "NAME x,y" or "CHANGE from>to".
struct EventLog {
    // The listeners capture this, so a log must stay where it was built: a copy would leave them
    // writing into the first object. One list takes all four event types, which is what makes
    // their order relative to each other visible.
    explicit EventLog(PeopleBase& people) {
        subs += people.addEventListener([this](const PeopleBase::ChangeStateEvent& e) {
            lines.push_back(std::string(e.name) + " " + e.from + ">" + e.to);
        });
        subs += people.addEventListener(
            [this](const PeopleBase::WorkEvent& e) { lines.push_back(std::string(e.name) + pointText(e.pos)); });
        subs += people.addEventListener(
            [this](const PeopleBase::WalkEvent& e) { lines.push_back(std::string(e.name) + pointText(e.pos)); });
        subs += people.addEventListener(
            [this](const PeopleBase::OperateEvent& e) { lines.push_back(std::string(e.name)); });
    }
    // Declared before subs and so destroyed after it: the subscriptions go first, while the vector
    // their listeners write to still exists.
    std::vector<std::string> lines;
    plat::Subscriptions subs;
};

// The whole log is compared at once, so a missing, extra or misplaced event fails as surely as a
// wrong one. From walking to working, for example, the state line has to come before the work
// line, and the second operate adds its own event without a state line.
TEST(PeopleModel, EachOrderRaisesOneViewEventAfterAnyChangeOfState) {
    PeopleBase people(plat::Record{{"position", {{"x", 10}, {"y", 20}}}});
    EXPECT_EQ(people.state(), "none");
    EXPECT_FLOAT_EQ(people.getPos().x, 10);
    EXPECT_FLOAT_EQ(people.getPos().y, 20);
    // Attached after the checks of the starting state, so the log holds just what the orders below
    // raise.
    EventLog log(people);
    people.walk({30, 40, std::nullopt});
    people.walk({50, 60, 15.0f});  // walking while walking: no change of state
    people.work({1, 2, std::nullopt});
    people.operate();
    people.operate();
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"CHANGE_STATE_EVENT none>walking", "WALK_EVENT 30,40", "WALK_EVENT 50,60 r15",
                                        "CHANGE_STATE_EVENT walking>working", "WORK_EVENT 1,2",
                                        "CHANGE_STATE_EVENT working>operating", "OPERATE_EVENT", "OPERATE_EVENT"}));
    EXPECT_EQ(people.state(), "operating");
    // The orders alone move nothing: the view sets the position.
    EXPECT_FLOAT_EQ(people.getPos().x, 10);

    // The count ends at 1, not 2: a finish that comes before the callback is set is dropped and
    // not kept for later delivery.
    int finished = 0;
    people.actionFinish();  // no callback yet: nothing
    people.setCallBack([&] { ++finished; });
    people.actionFinish();
    EXPECT_EQ(finished, 1);
}

// The start is 100,100 and y grows upwards. Equal coordinates alone make a step straight; one
// point of difference is enough for a diagonal, however small the angle. For 150,99 the step is
// +50 across and -1 up, which gives LeftDown, mirrored because it goes right. There are no
// separate directions for the right side: the left ones are flipped. No move at all falls under
// Up.
TEST(PeopleModel, TheDirectionRuleDrawsOnlyExactlyStraightStepsStraight) {
    struct Case {
        PeoplePoint to;
        PeopleDirection direction;
        bool mirror;
    } cases[] = {
        {{100, 100}, D::Up, false},       // no move at all
        {{100, 300}, D::Up, false},       // straight above
        {{100, -50}, D::Down, false},     // straight below
        {{400, 100}, D::Left, true},      // horizontal to the right
        {{-400, 100}, D::Left, false},    // horizontal to the left
        {{-400, 101}, D::LeftUp, false},  // one point up, far to the left
        {{101, 500}, D::LeftUp, true},    // almost straight up, a little right
        {{50, 50}, D::LeftDown, false},  {{150, 99}, D::LeftDown, true},
    };
    for (const Case& c : cases) {
        const auto h = varo::peopleHeading({100, 100, std::nullopt}, c.to);
        // The target is printed on failure, since the cases have no names of their own.
        EXPECT_EQ(h.direction, c.direction) << c.to.x << "," << c.to.y;
        EXPECT_EQ(h.mirror, c.mirror) << c.to.x << "," << c.to.y;
    }
}

// Turns a nested braced list into a vector of trip points where the compiler could not work out
// the type by itself. The fourth value, the turn, may be left out.
std::vector<TripPoint> route(std::initializer_list<TripPoint> points) { return points; }

// The route is walked by index 0, 1, 2, 1, 0, 1 and so on, so the end points are ordered once per
// turn and not twice in a row. Nine steps cover two full rounds of a three-point route, enough to
// see the turn at both ends.
TEST(PeopleTrip, RoutesAreDrivenOutAndBackWithoutEnd) {
    struct Case {
        std::vector<TripPoint> trip;
        std::vector<std::string> expected;  // the first nine steps
    } cases[] = {
        {route({{"walk", 1, 1}, {"walk", 2, 2}}), {"1,1", "2,2", "1,1", "2,2", "1,1", "2,2", "1,1", "2,2", "1,1"}},
        {route({{"walk", 1, 1}, {"walk", 2, 2}, {"walk", 3, 3}}),
         {"1,1", "2,2", "3,3", "2,2", "1,1", "2,2", "3,3", "2,2", "1,1"}},
        // Turns: negated on the way out, as given on the way back; the
        // arrival at the last point counts as back, at the first as out.
        {route({{"walk", 1, 1, 30.0f}, {"walk", 2, 2, 30.0f}, {"walk", 3, 3, 30.0f}}),
         {"1,1 r-30", "2,2 r-30", "3,3 r30", "2,2 r30", "1,1 r-30", "2,2 r-30", "3,3 r30", "2,2 r30", "1,1 r-30"}},
        // Work and operate points; y goes to the step callback for every kind.
        {route({{"walk", 1, 1}, {"work", 5, 6}, {"dig", 7, 8}}),
         {"1,1", "work 5,6", "operate", "work 5,6", "1,1", "work 5,6", "operate", "work 5,6", "1,1"}},
    };
    // No view takes part here. The model's events are recorded directly, and the test reports the
    // end of each step itself, so no clock is needed.
    for (const Case& c : cases) {
        auto people = std::make_shared<PeopleBase>(PeoplePoint{0, 0, std::nullopt});
        std::vector<std::string> steps;
        std::vector<float> ys;
        // The listeners have to be in place before the trip is made, because its constructor
        // already gives the first order; added later, they would miss the first expected step.
        auto sub = people->addEventListener(
            [&](const PeopleBase::WalkEvent& e) { steps.push_back(pointText(e.pos).substr(1)); });
        auto work = people->addEventListener([&](const PeopleBase::WorkEvent& e) {
            steps.push_back("work " + std::to_string(int(e.pos.x)) + "," + std::to_string(int(e.pos.y)));
        });
        // This lambda takes no event, so the event type cannot be deduced and is named in the
        // call.
        auto operate = people->addEventListener<PeopleBase::OperateEvent>([&] { steps.push_back("operate"); });
        varo::PeopleTripManager trip(people, c.trip, [&](float y) { ys.push_back(y); });
        // One step is recorded by now and the index stands on the next point. The loop below plays
        // the part of the view: actionFinish has to bring the next order within the call. A trip
        // that stopped ordering would leave the loop running for ever instead of failing a
        // comparison.
        EXPECT_EQ(trip.index(), 1u);  // the first step is taken at once
        while (steps.size() < c.expected.size()) people->actionFinish();
        EXPECT_EQ(steps, c.expected);
        // One height per order, operate included, although the operate event itself carries no
        // position.
        EXPECT_EQ(ys.size(), steps.size());
    }
}

// The inner braces end the trip while the shared model lives on. The trip has set itself as the
// model's callback, so it must take that back when it goes. It is also built with an empty step
// callback here, which the first step has to tolerate.
TEST(PeopleTrip, AModelThatOutlivesItsTripNoLongerCallsIntoIt) {
    auto people = std::make_shared<PeopleBase>(PeoplePoint{});
    { varo::PeopleTripManager trip(people, route({{"walk", 1, 1}, {"walk", 2, 2}}), {}); }
    people->actionFinish();  // would reach the destroyed trip
    // There is no value to compare; coming back from the call is the check.
    SUCCEED();
}

// ---- views on the screen kit --------------------------------------------

class PeopleViewTest : public views_test::ViewsTest {
protected:
    // Runs anew for each test and before its body, so the figures' frames are loaded before the
    // first view asks for one.
    PeopleViewTest() { varo::loadCityPeopleSheet(); }

    // A figure of the kind at a point, shown on the kit's scene.
    varo::PeopleView::Ptr make(const std::string& type, PeoplePoint at) {
        // The local pointer to the model ends with this function, and the tests go on using
        // view->people(), so the view has to share ownership of the model.
        auto people = std::make_shared<PeopleBase>(at);
        auto view = varo::PeopleFactory::createPeople(type, people);
        // An unknown kind gives a null view, which is returned as it is and not put on the scene.
        if (view) kit.show(view);
        return view;
    }
};

// The way is 60 across and 80 up, so 100 points, and at 20 points a second it takes 5 s. The clock
// is moved by hand to 4.9 s and then to 5.1 s, which brackets the end without depending on the
// exact frame.
TEST_F(PeopleViewTest, AWalkTakesItsDistanceOverTheSpeedAndThenReports) {
    auto view = make("citywoman", {100, 100, std::nullopt});
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->speed(), 20);
    int finished = 0;
    view->people().setCallBack([&] { ++finished; });
    view->people().walk({160, 180, std::nullopt});  // 100 points: 5 s
    // The model holds the target from the start of the move.
    EXPECT_FLOAT_EQ(view->people().getPos().x, 160);
    // Right and up is drawn as LeftUp with the sprite flipped.
    EXPECT_EQ(view->heading().direction, D::LeftUp);
    EXPECT_TRUE(view->peopleSpr().isFlippedX());
    kit.advance(4.9);
    EXPECT_EQ(finished, 0);
    // The drawn figure is still short of the target although the model has held it since the
    // start: the model's position is the goal, the node's position is the place on the screen.
    EXPECT_LT(view->getPositionX(), 160);
    kit.advance(0.2);
    EXPECT_EQ(finished, 1);
    // Compared as equal and not as near: the move ends exactly on its target, so small errors do
    // not add up over many legs.
    EXPECT_FLOAT_EQ(view->getPositionX(), 160);
    EXPECT_FLOAT_EQ(view->getPositionY(), 180);
    // The walk loops its direction's animation on the body.
    EXPECT_EQ(view->peopleSpr().getSpriteFrameName().rfind("woman13", 0), 0u) << view->peopleSpr().getSpriteFrameName();

    // Straight down: unmirrored, the Down set.
    view->people().walk({160, 100, std::nullopt});
    kit.advance(0.2);
    EXPECT_FALSE(view->peopleSpr().isFlippedX());
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // test for a prefix. The number of the frame is left open, as it depends on how far the loop
    // has run.
    EXPECT_EQ(view->peopleSpr().getSpriteFrameName().rfind("woman10", 0), 0u);
}

// The target of a work order serves for the heading only. From 100,100 to 300,100 the figure turns
// right, that is Left and flipped, and then waits out its 4 s, checked at 3.9 s and 4.1 s.
TEST_F(PeopleViewTest, WorkAndOperateWaitFourSecondsWhereTheFigureStands) {
    auto view = make("recorder", {100, 100, std::nullopt});
    int finished = 0;
    view->people().setCallBack([&] { ++finished; });
    view->people().work({300, 100, std::nullopt});
    EXPECT_EQ(view->heading().direction, D::Left);
    EXPECT_TRUE(view->peopleSpr().isFlippedX());
    kit.advance(3.9);
    EXPECT_EQ(finished, 0);
    kit.advance(0.2);
    EXPECT_EQ(finished, 1);
    // Unlike a walk, work leaves both the model and the node at 100; a following walk therefore
    // measures its distance from here and not from the point that was worked on.
    EXPECT_FLOAT_EQ(view->people().getPos().x, 100);
    EXPECT_FLOAT_EQ(view->getPositionX(), 100);
    // Operating leaves the mirroring as it was.
    view->people().operate();
    EXPECT_TRUE(view->peopleSpr().isFlippedX());
    // The second wait is counted from the operate order, and its end is reported through the same
    // callback, hence two in all.
    kit.advance(4.1);
    EXPECT_EQ(finished, 2);
}

// A route often begins at the point where the figure stands. That first walk has length 0 and
// takes no time, but its end must be reported in a later frame and not from inside the order:
// otherwise the next leg would have replaced the Up heading before it could be seen.
TEST_F(PeopleViewTest, AZeroLengthFirstStepIsDrawnUpAndFollowedInTheNextFrame) {
    auto people = std::make_shared<PeopleBase>(PeoplePoint{1865, 1405, std::nullopt});
    auto view = varo::PeopleFactory::createPeople("citywoman", people);
    // Shown before the trip is made, because the trip orders its first step at once and the view
    // has to be there to carry it out and report its end.
    kit.show(view);
    varo::PeopleTripManager trip(people, route({{"walk", 1865, 1405}, {"walk", 2290, 1140}}), {});
    EXPECT_EQ(view->heading().direction, D::Up);
    EXPECT_FALSE(view->peopleSpr().isFlippedX());
    kit.stepFrames(2);
    // The second leg has been ordered. It runs 425 to the right and 265 down, which gives LeftDown
    // with the sprite flipped.
    EXPECT_EQ(trip.index(), 2u);
    EXPECT_EQ(view->heading().direction, D::LeftDown);
    EXPECT_TRUE(view->peopleSpr().isFlippedX());
}

TEST_F(PeopleViewTest, ATurnOnArrivalTakesAFifthOfASecond) {
    auto view = make("cityman", {0, 0, std::nullopt});
    int finished = 0;
    view->people().setCallBack([&] { ++finished; });
    view->people().walk({0, 20, 30.0f});  // 1 s, then the turn
    kit.advance(1.05);
    EXPECT_EQ(finished, 0);
    kit.advance(0.2);
    EXPECT_EQ(finished, 1);
    // The turn is run over several frames, so the angle is compared with a small tolerance.
    EXPECT_NEAR(view->getRotation(), 30, 0.01);
}

TEST_F(PeopleViewTest, AFigureTakenOffTheSceneStopsItsTrip) {
    auto people = std::make_shared<PeopleBase>(PeoplePoint{0, 0, std::nullopt});
    auto view = varo::PeopleFactory::createPeople("Prisoner", people);
    kit.show(view);
    // The first leg has no length; the second is 30 points at 15 a second and takes 2 s. Half a
    // second later the figure is therefore in the middle of a leg whose end is still to be
    // reported.
    varo::PeopleTripManager trip(people, route({{"walk", 0, 0}, {"walk", 0, 30}}), {});
    kit.advance(0.5);
    const size_t at = trip.index();
    view->removeFromParent();
    // The view pointer still holds the figure, so it is leaving the scene, and not destruction,
    // that ends its listening. The trip is alive too, and the zero shows that it is not a listener
    // of the model's events.
    EXPECT_EQ(people->events().listenerCount(), 0u);
    // Far longer than the 1.5 s left of the leg: had the move gone on, the index would have
    // advanced several times.
    kit.advance(10);
    EXPECT_EQ(trip.index(), at);
}

TEST_F(PeopleViewTest, TheFactoryMakesEachKindByItsExactTypeString) {
    struct Case {
        const char* type;
        // The cast result is a pointer that turns into true when it is not null. A class derived
        // from the named kind would pass as well, so the test does not prove the exact class; the
        // speed beside it is a second check.
        std::function<bool(varo::PeopleView*)> is;
        float speed;
    } cases[] = {
        {"recorder", [](auto* v) { return dynamic_cast<varo::Recorder*>(v); }, 20},
        {"cityman", [](auto* v) { return dynamic_cast<varo::PeopleMan*>(v); }, 20},
        {"citywoman", [](auto* v) { return dynamic_cast<varo::PeopleWoman*>(v); }, 20},
        {"ProwlCar", [](auto* v) { return dynamic_cast<varo::ProwlCar*>(v); }, 40},
        {"Tank", [](auto* v) { return dynamic_cast<varo::Tank*>(v); }, 40},
        {"Prisoner", [](auto* v) { return dynamic_cast<varo::PeoplePrisoner*>(v); }, 15},
        {"Prisoner2", [](auto* v) { return dynamic_cast<varo::PeoplePrisoner2*>(v); }, 15},
        {"Miner", [](auto* v) { return dynamic_cast<varo::Miner*>(v); }, 20},
        {"Rockman", [](auto* v) { return dynamic_cast<varo::Rockman*>(v); }, 20},
        {"Helicopter", [](auto* v) { return dynamic_cast<varo::Helicopter*>(v); }, 15},
        {"Plane", [](auto* v) { return dynamic_cast<varo::Plane*>(v); }, 100},
        {"Bird", [](auto* v) { return dynamic_cast<varo::Bird*>(v); }, 60},
        {"Dragon", [](auto* v) { return dynamic_cast<varo::Dragon*>(v); }, 100},
        {"TankActivity", [](auto* v) { return dynamic_cast<varo::TankActivity*>(v); }, 40},
        {"AppearanceTitan", [](auto* v) { return dynamic_cast<varo::AppearanceTitan*>(v); }, 20},
        {"AppearancePlane", [](auto* v) { return dynamic_cast<varo::AppearancePlane*>(v); }, 40},
        {"AppearanceTank", [](auto* v) { return dynamic_cast<varo::AppearanceTank*>(v); }, 40},
        {"AppearanceHelicopter", [](auto* v) { return dynamic_cast<varo::AppearanceHelicopter*>(v); }, 40},
    };
    // The figures are made by the factory alone and not shown, so the kind and the speed have to
    // be settled at creation, before any scene or order.
    for (const Case& c : cases) {
        auto view = varo::PeopleFactory::createPeople(c.type, std::make_shared<PeopleBase>(PeoplePoint{}));
        // Stops the test here, since the next two lines use the view.
        ASSERT_NE(view, nullptr) << c.type;
        EXPECT_TRUE(c.is(view.get())) << c.type;
        EXPECT_FLOAT_EQ(view->speed(), c.speed) << c.type;
    }
    // Case, a trailing blank and the empty string all count: the factory gives null for a near
    // miss and falls back on no other kind. Callers have to check for null, as make does above.
    for (const char* unknown : {"tank", "CityWoman", "", "Tank "})
        EXPECT_EQ(varo::PeopleFactory::createPeople(unknown, std::make_shared<PeopleBase>(PeoplePoint{})), nullptr)
            << unknown;
}

// A vehicle has two sprites: carSpr shows one still frame for each direction, and peopleSpr runs
// the animation. The general heading rule leaves straight up and down unflipped, so the vehicle
// itself has to set the flip that the first two cases expect.
TEST_F(PeopleViewTest, VehiclesShowTheStillFrameOfTheirDirection) {
    // Direction number per heading; straight up and down always mirrored.
    struct Case {
        PeoplePoint to;
        const char* still;
        bool flipped;
        const char* body;
    } cases[] = {
        {{0, 50}, "car15.png", true, "car3"},      // up
        {{0, -50}, "car11.png", true, "car4"},     // down
        {{-50, -30}, "car12.png", false, "car1"},  // down-left
        {{50, 0}, "car13.png", true, "car2"},      // left, mirrored
        {{-50, 30}, "car14.png", false, "car5"},   // up-left
    };
    for (const Case& c : cases) {
        // A new tank for each case, so that no frame or flip of the previous heading can pass for
        // the expected one.
        auto view = make("Tank", {0, 0, std::nullopt});
        auto* tank = dynamic_cast<varo::Tank*>(view.get());
        ASSERT_NE(tank, nullptr);
        EXPECT_FALSE(tank->shadow().isVisible());
        tank->people().walk(c.to);
        // One frame is enough for the animation to put its first picture on the body; the checks
        // below compare only the start of that name.
        kit.stepFrames(1);
        EXPECT_EQ(tank->carSpr().getSpriteFrameName(), c.still) << c.still;
        EXPECT_EQ(tank->carSpr().isFlippedX(), c.flipped) << c.still;
        EXPECT_EQ(tank->peopleSpr().getSpriteFrameName().rfind(c.body, 0), 0u)
            << tank->peopleSpr().getSpriteFrameName();
    }
    // All vehicle kinds share the one build of the car animations.
    EXPECT_FALSE(varo::CarBase::initActions());
    // The tanks above have already filled the shared cache, so there was nothing left to build.
    // The animation has to be present before its frames are counted, hence the assertion that
    // stops the test.
    ASSERT_NE(plat::AnimationCache::shared().getAnimation("Car_Walk_Zuoshang"), nullptr);
    EXPECT_EQ(plat::AnimationCache::shared().getAnimation("Car_Walk_Zuoshang")->frames.size(), 28u);
}

// These kinds have pictures for slanting legs only. On a straight leg they keep what they last
// showed instead of going blank.
TEST_F(PeopleViewTest, FlyersDrawOnlyTheDiagonals) {
    for (const char* type : {"Plane", "Bird", "Dragon"}) {
        auto view = make(type, {0, 0, std::nullopt});
        view->people().walk({-100, 100, std::nullopt});  // up-left
        kit.stepFrames(2);
        const std::string upLeft = view->peopleSpr().getSpriteFrameName();
        // Without this check the comparison after the straight leg would also pass for a flyer
        // that never drew anything.
        EXPECT_NE(upLeft, varo::PeopleView::kTransparent) << type;
        // The model holds -100,100 from the start of the first walk, although the figure has
        // hardly moved, so equal x makes this leg straight up.
        view->people().walk({-100, 300, std::nullopt});  // straight up: nothing new
        kit.advance(1);
        EXPECT_EQ(view->peopleSpr().getSpriteFrameName(), upLeft) << type;
    }
    // The plane shrinks away at the end of its outward leg.
    auto plane = make("Plane", {-396, 101, std::nullopt});
    // The leg is about 3660 points, 36.6 s at 100 a second. The plane is at full size after 27 s
    // and down to 0.2 after 33 s, so it shrinks while it is still flying and not after its
    // arrival.
    plane->people().walk({1702, 3100, std::nullopt});
    kit.advance(27);
    EXPECT_FLOAT_EQ(plane->peopleSpr().getScale(), 1);
    kit.advance(6);
    EXPECT_NEAR(plane->peopleSpr().getScale(), 0.2, 0.01);
    // The dragon flies at double size, without a shadow.
    auto dragon = make("Dragon", {0, 0, std::nullopt});
    dragon->people().walk({-10, -10, std::nullopt});
    EXPECT_FLOAT_EQ(dragon->peopleSpr().getScale(), 2);
    EXPECT_FALSE(dragon->shadow().isVisible());
    // The bird's shadow flaps, and drops below it on a down-left leg.
    auto bird = make("Bird", {0, 0, std::nullopt});
    bird->people().walk({-10, -10, std::nullopt});
    // The shadow's flapping is an animation, so a few frames have to pass before its sprite
    // carries a frame of it.
    kit.stepFrames(2);
    EXPECT_EQ(bird->shadow().getSpriteFrameName().rfind("crowShadow_", 0), 0u);
    // The drop is an offset inside the figure: the shadow moves along with the bird and sits 25
    // points lower on this heading.
    EXPECT_FLOAT_EQ(bird->shadow().getPositionY(), -25);
}

TEST_F(PeopleViewTest, TheRockmanStaysInFrontOfItsPropOnceItHasWorkedFacingUp) {
    auto view = make("Rockman", {0, 0, std::nullopt});
    auto* rock = dynamic_cast<varo::Rockman*>(view.get());
    ASSERT_NE(rock, nullptr);
    // The drawing methods are called directly, so neither the model nor the clock plays a part.
    // Facing up brings the body to the front, and facing left afterwards must not send it behind
    // the prop again: the order depends on what was drawn before, not on the present direction
    // alone.
    rock->Work_Up();
    rock->Work_Left();
    EXPECT_GT(rock->peopleSpr().getLocalZOrder(), rock->prop().getLocalZOrder());
}

TEST_F(PeopleViewTest, TheAppearanceHelicopterShowsOneStillFrameForUpAndDown) {
    auto view = make("AppearanceHelicopter", {0, 0, std::nullopt});
    auto* heli = dynamic_cast<varo::AppearanceHelicopter*>(view.get());
    heli->Walk_Up();
    // Kept as a copy, because the same sprite is read again after the next call.
    const std::string up = heli->carSpr().getImageName();
    heli->Walk_Down();
    EXPECT_EQ(heli->carSpr().getImageName(), up);
    EXPECT_EQ(heli->propeller(1).getPosition(), (plat::Vec2{-14, 57}));
    // The flag flips the body's sprite only. The propeller keeps the offset of the unflipped left
    // view, so its x stays at -85 and does not become 85.
    heli->Walk_Left(true);
    EXPECT_TRUE(heli->carSpr().isFlippedX());
    EXPECT_EQ(heli->propeller(1).getPosition(), (plat::Vec2{-85, 83}));  // not mirrored
}

// ---- groups --------------------------------------------------------------

TEST_F(PeopleViewTest, GroupsStartTheirFiguresThirtyPointsApartOnTheFirstLeg) {
    // The list makes its own models, views and trips from this description. Three figures share
    // one route and differ in where they start.
    varo::PeopleGroup women{"citywoman", 3, route({{"walk", 1865, 1405}, {"walk", 2290, 1140}}), 4};
    auto list = kit.show(varo::PeopleList::create(women));
    ASSERT_EQ(list->peoples().size(), 3u);
    // The thirty points are counted along x, and y follows the slope of the first leg, here -265 /
    // 425 or about -0.62. The second woman starts near 1895,1386 and the third near 1925,1368, so
    // the true gap between them is a little over 35 points.
    const float slope = (1140.0f - 1405.0f) / (2290.0f - 1865.0f);
    for (int i = 0; i < 3; ++i) {
        const PeoplePoint start = list->peoples()[size_t(i)]->startPos();
        EXPECT_FLOAT_EQ(start.x, 1865 + 30.0f * float(i));
        EXPECT_NEAR(start.y, 1405 + slope * 30.0f * float(i), 0.01);
    }
    // On a vertical leg the difference in x is zero and there is no slope to follow. The figures
    // then stand side by side: the second one is at 130,100, off the line, and walks onto the
    // route first.
    varo::PeopleGroup vertical{"cityman", 2, route({{"walk", 100, 100}, {"walk", 100, 400}}), {}};
    // Not shown on a scene: the figures and their starting points exist as soon as the list is
    // created.
    auto column = varo::PeopleList::create(vertical);
    EXPECT_FLOAT_EQ(column->peoples()[1]->startPos().x, 130);
    EXPECT_FLOAT_EQ(column->peoples()[1]->startPos().y, 100);

    // One point makes no leg, so no figure is made. The list itself is still returned and merely
    // empty, as it is for the unknown kind below, so callers need no null check for these two
    // cases.
    varo::PeopleGroup alone{"cityman", 2, route({{"walk", 1, 1}}), {}};
    EXPECT_TRUE(varo::PeopleList::create(alone)->peoples().empty());
    varo::PeopleGroup unknown{"Walker", 2, route({{"walk", 1, 1}, {"walk", 2, 2}}), {}};
    EXPECT_TRUE(varo::PeopleList::create(unknown)->peoples().empty());
}

// The height handed to changeOrder is compared with the leader's present one. The leader keeps
// order 10 in both cases and the followers are arranged around it: 9 and 8 when the way leads
// down, 11 and 12 when it leads up.
TEST_F(PeopleViewTest, TheLeaderIsInFrontGoingDownTheScreenAndLastGoingUp) {
    varo::PeopleGroup birds{"Bird", 3, route({{"walk", 2937, 1193}, {"walk", 1673, 2829}}), 100000};
    auto list = kit.show(varo::PeopleList::create(birds));
    // Read in the order of the list, so the first number belongs to the leader.
    auto zOrders = [&] {
        std::vector<int> z;
        for (auto& v : list->peoples()) z.push_back(v->getLocalZOrder());
        return z;
    };
    list->changeOrder(list->peoples()[0]->getPositionY() - 10);
    EXPECT_EQ(zOrders(), (std::vector<int>{10, 9, 8}));
    list->changeOrder(list->peoples()[0]->getPositionY() + 10);
    EXPECT_EQ(zOrders(), (std::vector<int>{10, 11, 12}));
}

TEST_F(PeopleViewTest, AGroupOfWomenShuttlesBetweenItsTwoPoints) {
    varo::PeopleGroup women{"citywoman", 3, route({{"walk", 1865, 1405}, {"walk", 2290, 1140}}), 4};
    auto list = kit.show(varo::PeopleList::create(women));
    // A reference into the list, valid as long as the list is held, which it is to the end of the
    // test.
    const auto& first = *list->peoples()[0];
    // 500.8 points at 20 a second: 25.04 s a leg.
    kit.advance(24.9);
    // The model's x tells which leg is being walked, and the node's x how far it has got; the
    // checks below use the two for these separate questions.
    EXPECT_FLOAT_EQ(first.people().getPos().x, 2290);  // still on its way out
    EXPECT_LT(first.getPositionX(), 2290);
    // Now at 25.2 s, about 0.16 s into the way back. That is some 3 points from the turn, hence
    // the tolerance of 5.
    kit.advance(0.3);
    EXPECT_FLOAT_EQ(first.people().getPos().x, 1865);  // turned back
    EXPECT_NEAR(first.getPositionX(), 2290, 5);
    // Now at 49.9 s, shortly before the 50.1 s at which the second leg ends: the leader is a few
    // points from its start and the model has not turned yet.
    kit.advance(24.7);
    EXPECT_NEAR(first.getPositionX(), 1865, 10);
    EXPECT_FLOAT_EQ(first.people().getPos().x, 1865);
    kit.advance(0.5);
    // Now at 50.4 s. The third woman began 60 points further along x and first walked about 71
    // points back to the start, which cost her 3.5 s. She is therefore still on her way back, near
    // 1919, when the leader has just set out again.
    EXPECT_FLOAT_EQ(first.people().getPos().x, 2290);  // out again
    // The followers trail by their first walk onto the route.
    EXPECT_GT(list->peoples()[2]->getPositionX(), first.getPositionX());
}

}  // namespace
}  // namespace walkers_test
