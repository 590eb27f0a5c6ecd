#pragma once
// The vehicles: a vehicle sprite that shows one still frame per direction,
// over a body sprite that plays the moving animation. The cars build theirs
// once for every kind, from the sheet "car"; the appearance plane and
// helicopter build their own.
#include <string>

#include "app/kit/people/PeopleView.h"

namespace varo {

// What every vehicle shares: its speed, no shadow, the vehicle sprite, and a
// walk in each direction that turns it.
class VehicleView : public PeopleView {
public:
    static constexpr float kSpeed = 40;
    explicit VehicleView(std::shared_ptr<PeopleBase> people);

    void Walk_Left(bool mirror = false) override { turn(PeopleDirection::Left, mirror); }
    void Walk_Up() override { turn(PeopleDirection::Up, false); }
    void Walk_Down() override { turn(PeopleDirection::Down, false); }
    void Walk_LeftUp(bool mirror = false) override { turn(PeopleDirection::LeftUp, mirror); }
    void Walk_LeftDown(bool mirror = false) override { turn(PeopleDirection::LeftDown, mirror); }

    plat::Sprite& carSpr() const { return *carSpr_; }

protected:
    // Faces the direction; `mirror` when drawn facing right.
    virtual void turn(PeopleDirection d, bool mirror) = 0;
    // Shows "<prefix><number>.png" on the vehicle sprite, flipped by the flag.
    void showStill(const std::string& prefix, int number, bool mirror);
    plat::Sprite::Ptr carSpr_;
};

class CarBase : public VehicleView {
public:
    static constexpr float kSpeed = VehicleView::kSpeed;
    explicit CarBase(std::shared_ptr<PeopleBase> people);

    // The still frame of direction number 1..5 (Down, Down-left, Left,
    // Up-left, Up); blank here.
    virtual void changTexture(int, bool) {}

    // Builds the car animations; true when it did (once per process).
    static bool initActions();

protected:
    // The car animation of the direction and the still frame.
    void turn(PeopleDirection d, bool mirror) override;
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

class AppearancePlane : public VehicleView {
public:
    explicit AppearancePlane(std::shared_ptr<PeopleBase> people);
    void changTexture(int number, bool mirror);

private:
    void turn(PeopleDirection d, bool mirror) override;
};

class AppearanceHelicopter : public VehicleView {
public:
    explicit AppearanceHelicopter(std::shared_ptr<PeopleBase> people);
    void changTexture(int number, bool mirror);
    plat::Sprite& propeller(int n) const { return n == 1 ? *propeller_1 : *propeller_2; }

private:
    void turn(PeopleDirection d, bool mirror) override;
    plat::Sprite::Ptr propeller_1, propeller_2;
};

}  // namespace varo
