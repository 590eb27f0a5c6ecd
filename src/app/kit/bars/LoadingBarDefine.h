#pragma once
// The particle lights of the progress bars: a head and a tail emitter and
// the light image that goes with them. Green is the default and the one the
// time-queue bars select.
namespace varo::LoadingBarDefine {

struct EffectRecord {
    const char* head;
    const char* tail;
    const char* rectLight;
};

inline constexpr EffectRecord BAR_GREEN_EFFECT{"bar_green_head.plist", "bar_green_tail.plist", "progress_light.png"};
inline constexpr EffectRecord BAR_ORANGE_EFFECT{"bar_oragne_head.plist", "bar_oragne_tail.plist",
                                                "progress_light_yellow.png"};
inline constexpr EffectRecord BAR_PURPLE_EFFECT{"bar_purple_head.plist", "bar_purple_tail.plist",
                                                "progress_light_purple.png"};

}  // namespace varo::LoadingBarDefine
