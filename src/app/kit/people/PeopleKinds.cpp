/*
 * Draws the walkers and flyers from a PeopleArt table per kind. The WalkerKind constructor caches
 * one animation for each pattern in the table, under prefix, verb and direction word, and the walk
 * and work methods later loop them by that name. The tables are function statics, so all figures
 * of a kind share one table and its built flag. Kinds with more to show, such as a prop or a
 * flapping shadow, add it in their own constructor or walk methods.
 */
#include "app/kit/people/PeopleKinds.h"

#include "platform/engine/AnimationCache.h"

namespace varo {

namespace {
using D = PeopleDirection;
// The pattern arrays rely on the directions' values running 0 to 4 from Down to Up.
constexpr int index(D d) { return int(d); }
}  // namespace

// Must run before the first flyer is made, because the flyer's constructor already builds
// animations from these frames.
bool loadCityPeopleSheet() { return PeopleView::loadSheetOnce(kCityPeopleSheet); }

WalkerKind::WalkerKind(std::shared_ptr<PeopleBase> people, PeopleArt& art, float speed)
    : PeopleView(std::move(people)), art_(art) {
    // art_ is kept as a reference, so the table must outlive every view; the art() statics do.
    speed_ = speed;
    initActions(art_);
}

namespace {
// The cache name of the kind's first animation.
std::string probeOf(const PeopleArt& art) {
    // Walks are tried before work, from Down to Up. Rockman has no walk patterns, so its probe is
    // the Down work animation, while a flyer's is its Down walk.
    for (auto [set, verb] : {std::pair{&art.walk, "_Walk_"}, std::pair{&art.work, "_Work_"}})
        for (D d : {D::Down, D::LeftDown, D::Left, D::LeftUp, D::Up})
            if (set->patterns[index(d)]) return std::string(art.prefix) + verb + directionWord(d);
    return art.prefix;
}
}  // namespace

bool WalkerKind::initActions(PeopleArt& art) {
    if (!needsBuild(art.built, probeOf(art))) return false;
    // The sheet comes first, since the animations below are made from its frames.
    if (art.sheet) loadSheetOnce(art.sheet);
    auto build = [&](const PeopleArt::Set& set, const char* verb) {
        for (D d : {D::Down, D::LeftDown, D::Left, D::LeftUp, D::Up}) {
            const char* pattern = set.patterns[index(d)];
            // A direction without a pattern gets no cache entry. playWalk() and playWork() test
            // the same pattern, so they do not ask for a name that was left out here.
            if (!pattern) continue;
            cacheAnimation(std::string(art.prefix) + verb + directionWord(d), pattern, set.first, set.count, set.delay);
        }
    };
    build(art.walk, "_Walk_");
    build(art.work, "_Work_");
    return true;
}

void WalkerKind::playWalk(D d) {
    // Without a pattern nothing new starts, and the body sprite is left as it is.
    if (art_.walk.patterns[index(d)]) playLoop(*peopleSpr_, std::string(art_.prefix) + "_Walk_" + directionWord(d));
}

void WalkerKind::playWork(D d) {
    if (art_.work.patterns[index(d)]) playLoop(*peopleSpr_, std::string(art_.prefix) + "_Work_" + directionWord(d));
}

void WalkerKind::Walk_Left(bool mirror) {
    // The mirror flag goes to the base class only; one animation serves both the left and the
    // right side. The other walks follow the same order, base class first and then the loop.
    PeopleView::Walk_Left(mirror);
    playWalk(D::Left);
}
void WalkerKind::Walk_Up() {
    PeopleView::Walk_Up();
    playWalk(D::Up);
}
void WalkerKind::Walk_Down() {
    PeopleView::Walk_Down();
    playWalk(D::Down);
}
void WalkerKind::Walk_LeftUp(bool mirror) {
    PeopleView::Walk_LeftUp(mirror);
    playWalk(D::LeftUp);
}
void WalkerKind::Walk_LeftDown(bool mirror) {
    PeopleView::Walk_LeftDown(mirror);
    playWalk(D::LeftDown);
}
// The work methods take no mirror flag and do not call the base class.
void WalkerKind::Work_Left() { playWork(D::Left); }
void WalkerKind::Work_Up() { playWork(D::Up); }
void WalkerKind::Work_Down() { playWork(D::Down); }
void WalkerKind::Work_LeftUp() { playWork(D::LeftUp); }
void WalkerKind::Work_LeftDown() { playWork(D::LeftDown); }

// ---- the walkers ---------------------------------------------------------

namespace {
// The defaults suit the ordinary walkers; kinds with another frame range or delay pass their own.
PeopleArt::Set walkSet(std::array<const char*, 5> patterns, int first = 0, int count = 7,
                       double delay = PeopleView::frame_delay) {
    PeopleArt::Set s;
    s.patterns = patterns;
    s.first = first;
    s.count = count;
    s.delay = delay;
    return s;
}
}  // namespace

PeopleArt& PeopleMan::art() {
    // The empty last set means no work animation, so the work calls leave this figure's sprite
    // alone.
    static PeopleArt a{"cityman",
                       "Cityman",
                       walkSet({"man20%02d.png", "man21%02d.png", "man22%02d.png", "man23%02d.png", "man24%02d.png"}),
                       {}};
    return a;
}
PeopleMan::PeopleMan(std::shared_ptr<PeopleBase> people) : WalkerKind(std::move(people), art(), 20) {}

PeopleArt& PeopleWoman::art() {
    static PeopleArt a{
        "citywoman",
        "Citywoman",
        walkSet({"woman10%02d.png", "woman11%02d.png", "woman12%02d.png", "woman13%02d.png", "woman14%02d.png"}),
        {}};
    return a;
}
PeopleWoman::PeopleWoman(std::shared_ptr<PeopleBase> people) : WalkerKind(std::move(people), art(), 20) {}

PeopleArt& PeoplePrisoner::art() {
    static PeopleArt a{"prisoner_green",
                       "prisoner",
                       walkSet({"prisoner20%02d.png", "prisoner21%02d.png", "prisoner22%02d.png", "prisoner23%02d.png",
                                "prisoner24%02d.png"}),
                       {}};
    return a;
}
PeoplePrisoner::PeoplePrisoner(std::shared_ptr<PeopleBase> people) : WalkerKind(std::move(people), art(), 15) {
    shadow_->setPosition(0, 10);
}

PeopleArt& PeoplePrisoner2::art() {
    // The prefix must differ from the other prisoner's, because it is what keeps their animations
    // apart in the cache.
    static PeopleArt a{"prisoner_yellow",
                       "prisoner2",
                       walkSet({"prisoner10%02d.png", "prisoner11%02d.png", "prisoner12%02d.png", "prisoner13%02d.png",
                                "prisoner14%02d.png"}),
                       {}};
    return a;
}
PeoplePrisoner2::PeoplePrisoner2(std::shared_ptr<PeopleBase> people) : WalkerKind(std::move(people), art(), 15) {
    shadow_->setPosition(0, 10);
}

PeopleArt& Recorder::art() {
    static PeopleArt a{
        "recorder", "Recorder",
        walkSet({"man3W10%02d.png", "man3W11%02d.png", "man3W12%02d.png", "man3W13%02d.png", "man3W14%02d.png"}),
        walkSet({"man3R10%02d.png", "man3R11%02d.png", "man3R12%02d.png", "man3R13%02d.png", "man3R14%02d.png"}, 0, 9)};
    return a;
}
Recorder::Recorder(std::shared_ptr<PeopleBase> people) : WalkerKind(std::move(people), art(), 20) {
    // This animation lies outside the PeopleArt table and so needs its own flag. It is built after
    // the base constructor, which has dealt with the "recorder" sheet by then.
    static bool operate = false;
    if (needsBuild(operate, "Recorder_Operate")) cacheAnimation("Recorder_Operate", "man3O%01d.png", 0, 9, frame_delay);
}
void Recorder::Operate() { playLoop(*peopleSpr_, "Recorder_Operate"); }

PeopleArt& Miner::art() {
    // The Up work animation is drawn from the Up-left frames.
    static PeopleArt a{
        "miner", "Miner",
        walkSet({"miner31%02d.png", "miner32%02d.png", "miner33%02d.png", "miner34%02d.png", "miner35%02d.png"}),
        walkSet({"miner21%02d.png", "miner22%02d.png", "miner23%02d.png", "miner24%02d.png", "miner24%02d.png"})};
    return a;
}
Miner::Miner(std::shared_ptr<PeopleBase> people) : WalkerKind(std::move(people), art(), 20) {}

PeopleArt& Rockman::art() {
    // Shares the sheet with Miner but has its own prefix and frames. The walk set is empty, so a
    // walk starts no animation.
    static PeopleArt a{
        "miner",
        "Rockman",
        {},
        walkSet({"miner11%02d.png", "miner12%02d.png", "miner13%02d.png", "miner14%02d.png", "miner15%02d.png"}, 0, 3)};
    return a;
}
Rockman::Rockman(std::shared_ptr<PeopleBase> people) : WalkerKind(std::move(people), art(), 20) {
    // The prop starts on the transparent frame and loops from construction on, whatever the figure
    // is told to do. Its animation is made anew for each view and not cached by name.
    spr_ = plat::Sprite::create(kTransparentFrame);
    plat::Animation prop;
    prop.frames = plat::numberedFrames("mineraction%02d.png", 0, 7);
    prop.delayPerUnit = frame_delay;
    spr_->runAction(plat::RepeatForever::create(plat::Animate::create(std::move(prop))));
    addChild(spr_);
}
void Rockman::Work_Up() {
    // From now on the worker stands in front of the prop.
    spr_->setLocalZOrder(1);
    peopleSpr_->setLocalZOrder(2);
    WalkerKind::Work_Up();
}

PeopleArt& Helicopter::art() {
    // Runs at 1/30 s per frame instead of the walkers' default delay.
    static PeopleArt a{"helicopter",
                       "helicopter",
                       walkSet({"helicopter10%02d.png", "helicopter20%02d.png", "helicopter30%02d.png",
                                "helicopter40%02d.png", "helicopter50%02d.png"},
                               0, 4, 1.0 / 30),
                       {}};
    return a;
}
Helicopter::Helicopter(std::shared_ptr<PeopleBase> people) : WalkerKind(std::move(people), art(), 15) {
    shadow_->setPosition(-20, 10);
}

PeopleArt& AppearanceTitan::art() {
    static PeopleArt a{
        "appearance_titan",
        "Appearance_titan",
        walkSet({"Appearance_titan_0%03d.png", "Appearance_titan_1%03d.png", "Appearance_titan_2%03d.png",
                 "Appearance_titan_3%03d.png", "Appearance_titan_4%03d.png"},
                0, 8),
        {}};
    return a;
}
AppearanceTitan::AppearanceTitan(std::shared_ptr<PeopleBase> people) : WalkerKind(std::move(people), art(), 20) {}

// ---- the flyers ----------------------------------------------------------
// Their Up-left animation is cached under "_Walk_Shang", the Down-left one
// under "_Walk_Xia".

namespace {
// The three directions not set here stay null. Because Up-left sits in the Up slot and Down-left
// in the Down slot, the flyers' walk methods must ask for D::Up and D::Down.
PeopleArt::Set flyerSet(const char* upLeft, const char* downLeft, int first, int count) {
    PeopleArt::Set s;
    s.patterns[index(D::Up)] = upLeft;
    s.patterns[index(D::Down)] = downLeft;
    s.first = first;
    s.count = count;
    s.delay = 0.1;
    return s;
}
}  // namespace

PeopleArt& Plane::art() {
    static PeopleArt a{nullptr, "Plane", flyerSet("helicopterNE%01d.png", "helicopterSW%01d.png", 1, 2), {}};
    return a;
}
Plane::Plane(std::shared_ptr<PeopleBase> people) : WalkerKind(std::move(people), art(), 100) {}
// The mirror flag is ignored and the base class's walk is not called.
void Plane::Walk_LeftUp(bool) {
    playWalk(D::Up);
    // Out and away: it shrinks near the end of the leg.
    peopleSpr_->runAction(plat::Sequence::create(
        {plat::DelayTime::create(28), plat::ScaleTo::create(2, 0.5f), plat::ScaleTo::create(3, 0.2f)}));
}
void Plane::Walk_LeftDown(bool) {
    playWalk(D::Down);
    // The scaling runs beside the looped animation and starts from the sprite's current scale: to
    // 0.7 in 2 s, then to full size in 3 s. With the delay it lasts 33 s, as long as the outward
    // sequence (28 + 2 + 3).
    peopleSpr_->runAction(plat::Sequence::create(
        {plat::ScaleTo::create(2, 0.7f), plat::ScaleTo::create(3, 1.0f), plat::DelayTime::create(28)}));
}

PeopleArt& Bird::art() {
    static PeopleArt a{nullptr, "Bird", flyerSet("crowSN_%02d.png", "crowSW_%02d.png", 0, 11), {}};
    return a;
}
Bird::Bird(std::shared_ptr<PeopleBase> people) : WalkerKind(std::move(people), art(), 60) {}
void Bird::flapShadow() {
    // Ends the previous flap first, so that loops do not pile up on the shadow when the bird is
    // sent off again.
    shadow_->stopAllActions();
    plat::Animation flap;
    // Range and delay repeat those of the bird's own animation (0, 11 and 0.1 s), which keeps
    // wings and shadow in step; change them together.
    flap.frames = plat::numberedFrames("crowShadow_%02d.png", 0, 11);
    flap.delayPerUnit = 0.1;
    shadow_->runAction(plat::RepeatForever::create(plat::Animate::create(std::move(flap))));
}
void Bird::Walk_LeftUp(bool) {
    playWalk(D::Up);
    flapShadow();
}
void Bird::Walk_LeftDown(bool) {
    playWalk(D::Down);
    flapShadow();
    // Only this diagonal places the shadow; the other leaves its position untouched.
    shadow_->setPosition(0, -25);
}

PeopleArt& Dragon::art() {
    static PeopleArt a{nullptr, "Dragon", flyerSet("DragonSN_%01d.png", "DragonDW_%01d.png", 1, 2), {}};
    return a;
}
Dragon::Dragon(std::shared_ptr<PeopleBase> people) : WalkerKind(std::move(people), art(), 100) {
    shadow_->setVisible(false);
}
void Dragon::Walk_LeftUp(bool) {
    // An absolute scale, so repeated walks do not enlarge the dragon further.
    peopleSpr_->setScale(2);
    playWalk(D::Up);
}
void Dragon::Walk_LeftDown(bool) {
    peopleSpr_->setScale(2);
    playWalk(D::Down);
}

}  // namespace varo
