#pragma once
// Loyalty actions for the platform's loyalty service.
#include <string>

namespace varo::WappierSDK {

inline constexpr const char* levelcomplete = "LEVELCOMPLETE";
inline constexpr const char* achievement = "ACHIEVEMENT";
inline constexpr const char* highscore = "HIGHSCORE";

// Hands the action to the analytics sinks of the platform bridge.
void trackWappierAction(const std::string& action);

}  // namespace varo::WappierSDK
