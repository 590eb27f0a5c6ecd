#pragma once
// The figures on foot and the flyers behind the factory's type strings.
// Each kind fixes its speed, loads its sheet and builds its direction
// animations once per process (cached as prefix + "_Walk_"/"_Work_" +
// direction word), and plays them on the body sprite in an endless loop.
#include <array>

#include "app/kit/people/PeopleView.h"

namespace varo {

// What a walker kind draws: frame patterns per direction (Down, Down-left,
// Left, Up-left, Up), the frame range and delay; `built` is the kind's
// once-per-process flag.
struct PeopleArt {
    struct Set {
        std::array<const char*, 5> patterns{};  // null: the kind does not draw it
        int first = 0, count = 0;
        double delay = PeopleView::frame_delay;
        bool any() const {
            for (const char* p : patterns)
                if (p) return true;
            return false;
        }
    };
    const char* sheet = nullptr;  // null: the frames come with the city's sheets
    const char* prefix = "";
    Set walk, work;
    bool built = false;
};

// A kind drawn from a PeopleArt table.
class WalkerKind : public PeopleView {
public:
    WalkerKind(std::shared_ptr<PeopleBase> people, PeopleArt& art, float speed);
    void Walk_Left(bool mirror = false) override;
    void Walk_Up() override;
    void Walk_Down() override;
    void Walk_LeftUp(bool mirror = false) override;
    void Walk_LeftDown(bool mirror = false) override;
    void Work_Left() override;
    void Work_Up() override;
    void Work_Down() override;
    void Work_LeftUp() override;
    void Work_LeftDown() override;
    // Builds the kind's animations; true when it did (the first time).
    static bool initActions(PeopleArt& art);

protected:
    void playWalk(PeopleDirection d);
    void playWork(PeopleDirection d);
    PeopleArt& art_;
};

#define VARO_WALKER_KIND(Name)                             \
    class Name : public WalkerKind {                       \
    public:                                                \
        explicit Name(std::shared_ptr<PeopleBase> people); \
        static PeopleArt& art();                           \
    };

VARO_WALKER_KIND(PeopleMan)
VARO_WALKER_KIND(PeopleWoman)
VARO_WALKER_KIND(PeoplePrisoner)
VARO_WALKER_KIND(PeoplePrisoner2)
VARO_WALKER_KIND(Miner)
VARO_WALKER_KIND(Helicopter)
VARO_WALKER_KIND(AppearanceTitan)
#undef VARO_WALKER_KIND

class Recorder : public WalkerKind {
public:
    explicit Recorder(std::shared_ptr<PeopleBase> people);
    static PeopleArt& art();
    void Operate() override;
};

// Works only; carries its own looping work prop.
class Rockman : public WalkerKind {
public:
    explicit Rockman(std::shared_ptr<PeopleBase> people);
    static PeopleArt& art();
    void Work_Up() override;
    plat::Sprite& prop() const { return *spr_; }

private:
    plat::Sprite::Ptr spr_;
};

// Flyers draw the two diagonals only ("_Walk_Shang" serves Up-left,
// "_Walk_Xia" Down-left); their frames come with the city's sheets.
class Plane : public WalkerKind {
public:
    explicit Plane(std::shared_ptr<PeopleBase> people);
    static PeopleArt& art();
    void Walk_Left(bool) override {}
    void Walk_Up() override {}
    void Walk_Down() override {}
    void Walk_LeftUp(bool mirror = false) override;
    void Walk_LeftDown(bool mirror = false) override;
};

class Bird : public WalkerKind {
public:
    explicit Bird(std::shared_ptr<PeopleBase> people);
    static PeopleArt& art();
    void Walk_Left(bool) override {}
    void Walk_Up() override {}
    void Walk_Down() override {}
    void Walk_LeftUp(bool mirror = false) override;
    void Walk_LeftDown(bool mirror = false) override;

private:
    void flapShadow();
};

class Dragon : public WalkerKind {
public:
    explicit Dragon(std::shared_ptr<PeopleBase> people);
    static PeopleArt& art();
    void Walk_Left(bool) override {}
    void Walk_Up() override {}
    void Walk_Down() override {}
    void Walk_LeftUp(bool mirror = false) override;
    void Walk_LeftDown(bool mirror = false) override;
};

// The sheet of the frames that no kind loads itself: the flyers', the
// transparent placeholder frame. The city loads it before its figures.
inline constexpr const char* kCityPeopleSheet = "city_people";
bool loadCityPeopleSheet();

}  // namespace varo
