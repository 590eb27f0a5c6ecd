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
    return "car3%03d.png";
}
}  // namespace

bool CarBase::isInit = false;

bool CarBase::initActions() {
    if (!needsBuild(isInit, "Car_Walk_Xia")) return false;
    loadSheetOnce("car");
    for (D d : {D::Down, D::LeftDown, D::Left, D::LeftUp, D::Up})
        cacheAnimation(std::string("Car_Walk_") + directionWord(d), carPattern(d), 0, 28, frame_delay);
    return true;
}

CarBase::CarBase(std::shared_ptr<PeopleBase> people) : PeopleView(std::move(people)) {
    speed_ = kSpeed;
    initActions();
    carSpr_ = blankSprite();
    addChild(carSpr_);
    shadow_->setVisible(false);
}

void CarBase::showStill(const char* prefix, int number, bool mirror) {
    carSpr_->setSpriteFrame(fmt::format("{}{}.png", prefix, number));
    carSpr_->setFlippedX(mirror);
}

void CarBase::drive(D d, int number, bool mirror) {
    changTexture(number, mirror);
    playLoop(*peopleSpr_, std::string("Car_Walk_") + directionWord(d));
}

// Straight up and down take the still frame mirrored, whatever the walk.
void CarBase::Walk_Down() {
    PeopleView::Walk_Down();
    drive(D::Down, 1, true);
}
void CarBase::Walk_LeftDown(bool mirror) {
    PeopleView::Walk_LeftDown(mirror);
    drive(D::LeftDown, 2, mirror);
}
void CarBase::Walk_Left(bool mirror) {
    PeopleView::Walk_Left(mirror);
    drive(D::Left, 3, mirror);
}
void CarBase::Walk_LeftUp(bool mirror) {
    PeopleView::Walk_LeftUp(mirror);
    drive(D::LeftUp, 4, mirror);
}
void CarBase::Walk_Up() {
    PeopleView::Walk_Up();
    drive(D::Up, 5, true);
}

AppearanceTank::AppearanceTank(std::shared_ptr<PeopleBase> people) : CarBase(std::move(people)) {
    loadSheetOnce("appearance_tank");
    peopleSpr_->setScale(3.5f);
    peopleSpr_->setPosition(20, -20);
}

// ---- the appearance plane ------------------------------------------------

AppearancePlane::AppearancePlane(std::shared_ptr<PeopleBase> people) : PeopleView(std::move(people)) {
    speed_ = CarBase::kSpeed;
    static bool built = false;
    if (needsBuild(built, "Appearance_plane_Walk_Xia")) {
        loadSheetOnce("appearance_plane");
        const std::array<const char*, 5> patterns{"Appearance_plane_1%03d.png", "Appearance_plane_2%03d.png",
                                                  "Appearance_plane_3%03d.png", "Appearance_plane_4%03d.png",
                                                  "Appearance_plane_5%03d.png"};
        for (D d : {D::Down, D::LeftDown, D::Left, D::LeftUp, D::Up})
            cacheAnimation(std::string("Appearance_plane_Walk_") + directionWord(d), patterns[size_t(d)], 1, 2,
                           frame_delay);
    }
    carSpr_ = blankSprite();
    addChild(carSpr_);
    shadow_->setVisible(false);
}

void AppearancePlane::changTexture(int number, bool mirror) {
    carSpr_->setSpriteFrame(fmt::format("Appearance_plane_0{}.png", number));
    carSpr_->setFlippedX(mirror);
}

void AppearancePlane::fly(D d, int number, bool mirror) {
    changTexture(number, mirror);
    playLoop(*peopleSpr_, std::string("Appearance_plane_Walk_") + directionWord(d));
}
void AppearancePlane::Walk_Down() { fly(D::Down, 1, true); }
void AppearancePlane::Walk_LeftDown(bool mirror) { fly(D::LeftDown, 2, mirror); }
void AppearancePlane::Walk_Left(bool mirror) { fly(D::Left, 3, mirror); }
void AppearancePlane::Walk_LeftUp(bool mirror) { fly(D::LeftUp, 4, mirror); }
void AppearancePlane::Walk_Up() { fly(D::Up, 5, true); }

// ---- the appearance helicopter ---------------------------------------------

AppearanceHelicopter::AppearanceHelicopter(std::shared_ptr<PeopleBase> people) : PeopleView(std::move(people)) {
    speed_ = CarBase::kSpeed;
    static bool built = false;
    if (needsBuild(built, "Helicopter_propeller")) {
        loadSheetOnce("appearance_helicopter");
        plat::Animation a;
        // Frames 2, 3, 1, 2, 3, 1, ...
        for (int k = 1; k <= 15; ++k) a.frames.push_back(fmt::format("helicopter_0{}.png", k % 3 + 1));
        a.delayPerUnit = 1.0 / 15;
        plat::AnimationCache::shared().addAnimation(a, "Helicopter_propeller");
    }
    carSpr_ = blankSprite();
    propeller_1 = blankSprite();
    propeller_2 = blankSprite();
    addChild(carSpr_);
    addChild(propeller_1);
    addChild(propeller_2);
    shadow_->setVisible(false);
}

void AppearanceHelicopter::changTexture(int number, bool mirror) {
    carSpr_->setSpriteFrame(fmt::format("Appearance_helicopter_0{}.png", number));
    carSpr_->setFlippedX(mirror);
}

void AppearanceHelicopter::fly(int number, bool mirror, plat::Vec2 first, plat::Vec2 second) {
    changTexture(number, mirror);
    for (auto* p : {propeller_1.get(), propeller_2.get()}) {
        p->stopAllActions();
        playLoop(*p, "Helicopter_propeller");
    }
    // The propellers' places are not mirrored.
    propeller_1->setPosition(first);
    propeller_2->setPosition(second);
}
void AppearanceHelicopter::Walk_Left(bool mirror) { fly(3, mirror, {-85, 83}, {115, 110}); }
void AppearanceHelicopter::Walk_Up() { fly(1, false, {-14, 57}, {0, 176}); }
void AppearanceHelicopter::Walk_Down() { fly(1, false, {-14, 57}, {0, 176}); }
void AppearanceHelicopter::Walk_LeftUp(bool mirror) { fly(4, mirror, {-70, 113}, {64, 59}); }
void AppearanceHelicopter::Walk_LeftDown(bool mirror) { fly(2, mirror, {-63, 63}, {82, 154}); }

}  // namespace varo
