/*
 * Draws the vehicles from two sprites: carSpr_ holds one still frame per direction and peopleSpr_
 * loops the moving animation. The constructors load the sheets and put the shared animations into
 * the cache by name. After that, each walk call ends in turn(), which picks the still frame and
 * starts the cached loop by the same name. So the names built in turn() must match those the
 * constructors cached.
 */
#include "app/kit/people/CarBase.h"

#include <array>

#include <fmt/format.h>

#include "platform/engine/AnimationCache.h"

namespace varo {

namespace {
using D = PeopleDirection;

plat::Sprite::Ptr blankSprite() { return plat::Sprite::create(PeopleView::kTransparentFrame); }

// The car sets are numbered 1 Down-left, 2 Left, 3 Up, 4 Down, 5 Up-left.
const char* carPattern(D d) {
    // The set numbers do not follow the order of the directions, so this mapping cannot be
    // replaced by stillNumber(). Left, for example, is still frame 3 but animation set 2, and its
    // frame 7 is "car2007.png".
    switch (d) {
        case D::Down:
            return "car4%03d.png";
        case D::LeftDown:
            return "car1%03d.png";
        case D::Left:
            return "car2%03d.png";
        case D::LeftUp:
            return "car5%03d.png";
        case D::Up:
            return "car3%03d.png";
    }
    // Reached only by a value outside the five directions, which then gets the Up set.
    return "car3%03d.png";
}

// The still frames are numbered 1..5 in the directions' order (Down,
// Down-left, Left, Up-left, Up).
int stillNumber(D d) { return static_cast<int>(d) + 1; }
}  // namespace

VehicleView::VehicleView(std::shared_ptr<PeopleBase> people) : PeopleView(std::move(people)) {
    speed_ = kSpeed;
    // The sprite stays blank until the first turn() gives it a frame.
    carSpr_ = blankSprite();
    addChild(carSpr_);
    shadow_->setVisible(false);
}

// The flip is set on every call, so a mirrored frame does not leave the next one mirrored. Prefix
// "car2" with number 3 gives "car23.png".
void VehicleView::showStill(const std::string& prefix, int number, bool mirror) {
    carSpr_->setSpriteFrame(fmt::format("{}{}.png", prefix, number));
    carSpr_->setFlippedX(mirror);
}

bool CarBase::isInit = false;

bool CarBase::initActions() {
    // The flag and the probed name stand for all five animations, because the loop below caches
    // them together. Every car kind shares them, so the first car of any kind builds them for the
    // rest.
    if (!needsBuild(isInit, "Car_Walk_Xia")) return false;
    loadSheetOnce("car");
    for (D d : {D::Down, D::LeftDown, D::Left, D::LeftUp, D::Up})
        cacheAnimation(std::string("Car_Walk_") + directionWord(d), carPattern(d), 0, 28, frame_delay);
    return true;
}

CarBase::CarBase(std::shared_ptr<PeopleBase> people) : VehicleView(std::move(people)) { initActions(); }

// Straight up and down take the still frame mirrored, whatever the walk.
void CarBase::turn(D d, bool mirror) {
    // changTexture is virtual, so the concrete car chooses the picture while the animation stays
    // common to all cars. For Up the number is 5 and the flag is true even though Walk_Up passes
    // false.
    changTexture(stillNumber(d), mirror || d == D::Up || d == D::Down);
    playLoop(*peopleSpr_, std::string("Car_Walk_") + directionWord(d));
}

AppearanceTank::AppearanceTank(std::shared_ptr<PeopleBase> people) : CarBase(std::move(people)) {
    loadSheetOnce("appearance_tank");
    // Only the body sprite with the shared car animation is enlarged and shifted; the still frame
    // on carSpr_ keeps its own scale and place.
    peopleSpr_->setScale(3.5f);
    peopleSpr_->setPosition(20, -20);
}

// ---- the appearance plane ------------------------------------------------

AppearancePlane::AppearancePlane(std::shared_ptr<PeopleBase> people) : VehicleView(std::move(people)) {
    // One flag for all planes of the process, separate from the cars' isInit.
    static bool built = false;
    if (needsBuild(built, "Appearance_plane_Walk_Xia")) {
        loadSheetOnce("appearance_plane");
        // Unlike the car sets, these follow the order of the directions, so the direction's value
        // is the index. Left has index 2 and takes set 3, with frames "Appearance_plane_3001.png"
        // and "Appearance_plane_3002.png".
        const std::array<const char*, 5> patterns{"Appearance_plane_1%03d.png", "Appearance_plane_2%03d.png",
                                                  "Appearance_plane_3%03d.png", "Appearance_plane_4%03d.png",
                                                  "Appearance_plane_5%03d.png"};
        for (D d : {D::Down, D::LeftDown, D::Left, D::LeftUp, D::Up})
            cacheAnimation(std::string("Appearance_plane_Walk_") + directionWord(d), patterns[size_t(d)], 1, 2,
                           frame_delay);
    }
}

void AppearancePlane::changTexture(int number, bool mirror) {
    carSpr_->setSpriteFrame(fmt::format("Appearance_plane_0{}.png", number));
    carSpr_->setFlippedX(mirror);
}

// As a car's: straight up and down take the still frame mirrored.
void AppearancePlane::turn(D d, bool mirror) {
    changTexture(stillNumber(d), mirror || d == D::Up || d == D::Down);
    playLoop(*peopleSpr_, std::string("Appearance_plane_Walk_") + directionWord(d));
}

// ---- the appearance helicopter ---------------------------------------------

AppearanceHelicopter::AppearanceHelicopter(std::shared_ptr<PeopleBase> people) : VehicleView(std::move(people)) {
    static bool built = false;
    if (needsBuild(built, "Helicopter_propeller")) {
        loadSheetOnce("appearance_helicopter");
        plat::Animation a;
        // Frames 2, 3, 1, 2, 3, 1, ...
        for (int k = 1; k <= 15; ++k) a.frames.push_back(fmt::format("helicopter_0{}.png", k % 3 + 1));
        // Fifteen frames at this delay last one second. The last, k = 15, is frame 1, so the
        // repeat goes on with frame 2 without a jump.
        a.delayPerUnit = 1.0 / 15;
        plat::AnimationCache::shared().addAnimation(a, "Helicopter_propeller");
    }
    // The sprites belong to each helicopter and are made outside the build check; only the
    // animation is shared.
    propeller_1 = blankSprite();
    propeller_2 = blankSprite();
    addChild(propeller_1);
    addChild(propeller_2);
}

void AppearanceHelicopter::changTexture(int number, bool mirror) {
    carSpr_->setSpriteFrame(fmt::format("Appearance_helicopter_0{}.png", number));
    carSpr_->setFlippedX(mirror);
}

// One still frame for up and down, never mirrored; the propellers' places by
// direction.
void AppearanceHelicopter::turn(D d, bool mirror) {
    struct Pose {
        int number;
        plat::Vec2 first, second;
    };
    // Indexed by the direction's value, so the rows must stay in the order Down, Down-left, Left,
    // Up-left, Up. Up-left, for example, has index 3 and shows still frame 4.
    static const std::array<Pose, 5> kPoses{{
        {1, {-14, 57}, {0, 176}},    // Down
        {2, {-63, 63}, {82, 154}},   // Down-left
        {3, {-85, 83}, {115, 110}},  // Left
        {4, {-70, 113}, {64, 59}},   // Up-left
        {1, {-14, 57}, {0, 176}},    // Up
    }};
    const Pose& pose = kPoses[static_cast<size_t>(d)];
    changTexture(pose.number, mirror);
    // Both propellers are stopped and started again on every turn, so they begin together. The
    // body sprite gets no animation here.
    for (auto* p : {propeller_1.get(), propeller_2.get()}) {
        p->stopAllActions();
        playLoop(*p, "Helicopter_propeller");
    }
    // The propellers' places are not mirrored.
    propeller_1->setPosition(pose.first);
    propeller_2->setPosition(pose.second);
}

}  // namespace varo
