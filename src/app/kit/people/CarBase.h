#pragma once
// The vehicles: a body sprite that plays the moving car animation (built
// once for every vehicle kind, from the sheet "car") under a vehicle sprite
// that shows one still frame per direction. The appearance plane and
// helicopter are built the same way on their own animations.
#include "app/kit/people/PeopleView.h"

namespace varo {

class CarBase : public PeopleView {
public:
    static constexpr float kSpeed = 40;
    explicit CarBase(std::shared_ptr<PeopleBase> people);

    void Walk_Left(bool mirror = false) override;
    void Walk_Up() override;
    void Walk_Down() override;
    void Walk_LeftUp(bool mirror = false) override;
    void Walk_LeftDown(bool mirror = false) override;
    // The still frame of direction number 1..5 (Down, Down-left, Left,
    // Up-left, Up); blank here.
    virtual void changTexture(int, bool) {}

    plat::Sprite& carSpr() const { return *carSpr_; }
    // Builds the car animations; true when it did (once per process).
    static bool initActions();

protected:
    // The car animation of the direction and the still frame.
    void drive(PeopleDirection d, int number, bool mirror);
    // Shows "<prefix><number>.png" on the vehicle sprite, flipped by the flag.
    void showStill(const char* prefix, int number, bool mirror);
    plat::Sprite::Ptr carSpr_;
    static bool isInit;
};

class Tank : public CarBase {
public:
    using CarBase::CarBase;
    void changTexture(int number, bool mirror) override { showStill("car1", number, mirror); }
};

class ProwlCar : public CarBase {
public:
    using CarBase::CarBase;
    void changTexture(int number, bool mirror) override { showStill("car2", number, mirror); }
};

class AppearanceTank : public CarBase {
public:
    explicit AppearanceTank(std::shared_ptr<PeopleBase> people);
    void changTexture(int number, bool mirror) override { showStill("Appearance_tank_0", number, mirror); }
};

class AppearancePlane : public PeopleView {
public:
    explicit AppearancePlane(std::shared_ptr<PeopleBase> people);
    void Walk_Left(bool mirror = false) override;
    void Walk_Up() override;
    void Walk_Down() override;
    void Walk_LeftUp(bool mirror = false) override;
    void Walk_LeftDown(bool mirror = false) override;
    void changTexture(int number, bool mirror);
    plat::Sprite& carSpr() const { return *carSpr_; }

private:
    void fly(PeopleDirection d, int number, bool mirror);
    plat::Sprite::Ptr carSpr_;
};

class AppearanceHelicopter : public PeopleView {
public:
    explicit AppearanceHelicopter(std::shared_ptr<PeopleBase> people);
    void Walk_Left(bool mirror = false) override;
    void Walk_Up() override;
    void Walk_Down() override;
    void Walk_LeftUp(bool mirror = false) override;
    void Walk_LeftDown(bool mirror = false) override;
    void changTexture(int number, bool mirror);
    plat::Sprite& carSpr() const { return *carSpr_; }
    plat::Sprite& propeller(int n) const { return n == 1 ? *propeller_1 : *propeller_2; }

private:
    void fly(int number, bool mirror, plat::Vec2 first, plat::Vec2 second);
    plat::Sprite::Ptr carSpr_, propeller_1, propeller_2;
};

}  // namespace varo
