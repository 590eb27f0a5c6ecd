#pragma once
// What the managers show the player besides error tips: toasts of the toast
// queue, the end of the waiting indicator, sound effects, and windows opened
// by their registered names. The screens bind a host at start-up; without
// one every call is only logged, so the models run headless in tests and
// tools. The managers never include a screen.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScreenName.h"
#include "app/command/ObjectIdPair.h"
#include "platform/core/RecordFwd.h"

namespace varo {

// The kinds of toasts of the toast queue.
namespace PopInfoKind {
inline constexpr int GetItem = 4;
inline constexpr int SkillUp = 6;
inline constexpr int ChangeName = 7;
inline constexpr int CityMove = 8;
inline constexpr int HeroExp = 10;
inline constexpr int AllianceHelp = 9;  // value: the queue type helped
inline constexpr int AllianceHelpBK = 11;
inline constexpr int CollectSucess = 12;
inline constexpr int TitanExp = 15;  // objectid: the titan's kind; value: the experience gained
inline constexpr int VIPExp = 16;
}  // namespace PopInfoKind

// One gained goods line of a GetItem toast.
struct GainedGoods {
    int64_t objectid = 0;
    int64_t count = 0;
    bool operator==(const GainedGoods&) const = default;
};

// One toast: its kind and what that kind shows.
struct PopInfo {
    int kind = 0;
    std::vector<GainedGoods> goods;  // GetItem
    int64_t objectid = 0;            // ChangeName: the rename item shown; SkillUp: the skill
    ObjectIdPair hero;               // HeroExp: the hero (its one goods line: the item and count)
    int64_t value = 0;  // VIPExp: the points gained; AllianceHelpBK: the helper's avatar; SkillUp: the level
    std::string name;   // ChangeName: the new name; AllianceHelpBK: the helper
    std::string title;  // CollectSucess: the text key of its title
    struct {
        int64_t k = 0, x = 0, y = 0;
    } point;  // CityMove: the city's new tile
};

class ScreenFeedback {
public:
    virtual ~ScreenFeedback() = default;
    // Queues a toast (shown only while the game is at home).
    virtual void setPopInfo(const PopInfo& info) = 0;
    // Hides the waiting indicator a screen started before its request.
    virtual void stopWaiting() = 0;
    // A sound effect by its key (WholeDefine::Sound), when sounds are on.
    virtual void playSound(std::string_view key) = 0;
    // Adds the window registered under the name over the running scene.
    virtual bool openWindow(const ScreenName& name, const plat::Record& args, int zOrder) = 0;
    // True while the circle roulette spins: it shows its own gains.
    virtual bool isCircleRouletteRunning() const = 0;
    // The tip that a hero not yet unlocked now has the pieces it needs.
    virtual void showHeroPieceTip(int64_t pieceId) = 0;
};

namespace Feedback {

// Binds the screens' host (not owned); null unbinds.
void setHost(ScreenFeedback* host);
ScreenFeedback* host();

void setPopInfo(const PopInfo& info);
void stopWaiting();
void playSound(std::string_view key);
bool openWindow(const ScreenName& name, const plat::Record& args, int zOrder);
bool isCircleRouletteRunning();
void showHeroPieceTip(int64_t pieceId);

}  // namespace Feedback

}  // namespace varo
