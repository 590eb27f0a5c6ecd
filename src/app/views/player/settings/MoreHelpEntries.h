#pragma once
// What the more menu holds on a login channel, in order, and what the
// settings screen stores: the device switches written on the first visit,
// the push switches' groups and the language flags.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/constant/whole/Player.h"

namespace varo::morehelp {

enum class Entry {
    Feedback,
    SendToFriend,
    Secretary,
    SetAvatar,
    Enemies,
    Blacklist,
    Settings,
    MarchAppearance,
    KakaoSettings,
    LogOut,
    BindEmail,
};

struct EntryInfo {
    Entry entry;
    const char* label;  // text key
    const char* icon;   // sprite frame; empty: the player's own avatar
};
const EntryInfo& infoOf(Entry entry);

// The entries of the channel, in the grid's order. `dorvik` is the channel
// partner's iOS channel.
std::vector<Entry> entriesFor(std::string_view channelId, bool dorvik);

// Whether the channel id marks the Korean edition (holds "kr").
bool koreanChannel(std::string_view channelId);

}  // namespace varo::morehelp

namespace varo::settings {

inline constexpr const char* kOn = "on";
inline constexpr const char* kOff = "off";

// Reads both device switches with "on" as default and writes them back at
// once, so that both keys exist from then on.
void writeDeviceSwitches();

// The push types a switch sets together, in sending order; the first is the
// one whose state the switch shows.
const std::vector<int64_t>& pushGroup(int64_t switchType);
// The three switches, top to bottom, with their text keys.
struct PushSwitch {
    int64_t type;
    const char* label;
};
inline constexpr std::array<PushSwitch, 3> kPushSwitches = {
    PushSwitch{WholeDefine::PushType::PushBuildFinish, "push_build"},
    PushSwitch{WholeDefine::PushType::PushEnemyAttack, "push_atk"},
    PushSwitch{WholeDefine::PushType::PushFestivalBegin, "pusk_activity"}};

struct Flag {
    int image;     // the picture is image + ".png"
    int language;  // LanguageType
    // The language's name in itself, written under its flag whatever the
    // language played, so that a player who switched by mistake finds his
    // own again.
    const char* name;
    // A plate with a sample of the language's own script, laid over the
    // flag: the flag's picture is also a legion badge of the same name,
    // which says nothing of a language.
    const char* plate;
};
inline constexpr std::array<Flag, 4> kFlags = {
    Flag{2015, 12, "العربية", "icon_language_ar.png"}, Flag{2018, 0, "English", "icon_language_en.png"},
    Flag{2020, 7, "Русский", "icon_language_ru.png"}, Flag{2032, 1, "中文", "icon_language_zh.png"}};
// The language that carries the check mark: the stored choice, else the
// device's.
int currentLanguage();

// Flips a push switch: the opposite of the server's last state of the
// switch's own type, sent for every type of its group; returns the new
// state shown.
bool togglePush(int64_t switchType);
// Flips the music setting, stopping or starting the tune; returns it.
bool toggleMusic();
bool toggleSound();

// The language switch after the player confirmed: the cloud, and 0.3 s
// later the texts reloaded, the choice stored, the main scene entered anew,
// the cloud hidden.
inline constexpr double kSwitchDelay = 0.3;
void switchLanguage(int language);

}  // namespace varo::settings
