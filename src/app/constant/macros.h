#pragma once
// The client's own interface constants: text colours, layout sizes in design
// points, time units and HTTP method ids; beside them the keyboard modes of
// text boxes and the device language codes.
#include <cstdint>

#include "app/constant/NameTable.h"
#include "platform/engine/Color.h"

namespace varo::macros {

// Text colours are the platform's one colour type.
using plat::Color;

inline constexpr Color COLOR_YELLOW{255, 205, 2};
inline constexpr Color COLOR_YELLOW4{255, 205, 2, 255};
inline constexpr Color COLOR_GREEN{90, 255, 0};
inline constexpr Color COLOR_PROPERTY{211, 187, 174};
inline constexpr Color COLOR_BROWN{222, 207, 189};
inline constexpr Color COLOR_ORANGE{237, 151, 36};
inline constexpr Color COLOR_DEEP_BROWN{49, 23, 4};
inline constexpr Color COLOR_RED{255, 0, 0};
inline constexpr Color COLOR_WHITE{255, 255, 255};
inline constexpr Color COLOR_BLUE{0, 162, 237};
inline constexpr Color COLOR_LIGHT_RED{255, 204, 188};
inline constexpr Color COLOR_LIGHT_BLUE{187, 222, 251};
inline constexpr Color COLOR_ARROW_RED{237, 47, 47};
inline constexpr Color COLOR_ARROW_BLUE{17, 204, 255};
inline constexpr Color COLOR_ARROW_GREEN{34, 255, 75};
inline constexpr Color COLOR_GRAY{164, 164, 164};
inline constexpr Color COLOR_GRAY_TAB{205, 205, 205};
inline constexpr Color COLOR_PURPLE{91, 43, 163};
inline constexpr Color COLOR_BLUE1{98, 255, 231};
inline constexpr Color COLOR_APTICOT{255, 235, 154};
inline constexpr Color COLOR_DEEP_KHAKI{189, 160, 116};
inline constexpr Color COLOR_SKY_BLUE{141, 214, 245};
inline constexpr Color COLOR_SOIL_YELLOW{243, 157, 34};
inline constexpr Color COLOR_LEMON_YELLOW{255, 216, 0};
inline constexpr Color COLOR_SHALLOW_KHAKI{164, 121, 41};
inline constexpr Color COLOR_SHALLOW_BLUE{61, 124, 140};
inline constexpr Color COLOR_PURE_GRAY{128, 128, 128};
inline constexpr Color COLOR_GREEN1{76, 216, 14};
inline constexpr Color COLOR_RED1{255, 20, 8};
inline constexpr Color COLOR_DEEP_BLUE{0, 191, 255};
inline constexpr Color COLOR_BLUE_LIGHT{40, 235, 242};
inline constexpr Color COLOR_YELLOW_LIGHT{255, 216, 36};
inline constexpr Color COLOR_BRIGHT_BROWN{181, 140, 88};
inline constexpr Color COLOR_BULE_NEW{40, 235, 242};
inline constexpr Color COLOR_BULE_YOUJIAN{76, 219, 207};
inline constexpr Color COLOR_BULE_ACTIVITY{61, 124, 140};
inline constexpr Color COLOR_BULE_VIP{21, 244, 248};
inline constexpr Color COLOR_GOLD_YELLOW{238, 226, 90};
inline constexpr Color COLOR_GOLD_YELLOW_suit{184, 142, 104};
inline constexpr Color COLOR_GOLD_PURPLE_suit{171, 60, 235};
inline constexpr Color COLOR_ZERG_YELLOW{242, 198, 21};
inline constexpr Color COLOR_INTNESIVE_PROPERTY{255, 237, 161};

// Layout sizes in design points; the design screen is 640 by 960.
inline constexpr int64_t designWidth = 640;
inline constexpr int64_t designHeight = 960;
inline constexpr int64_t controller_toplayer_height = 101;
inline constexpr int64_t top_convert_layer_height = 105;
inline constexpr int64_t upgrade_remove_build_layer_height = 226;
inline constexpr int64_t tab_button_height = 115;
inline constexpr int64_t upgrade_remove_correct_length = 4;
inline constexpr int64_t scrollView_common_posy = 10;
inline constexpr int64_t scrollView_common_width = 600;
inline constexpr int64_t offset = 40;

// The three sizes computed from the screen. They are fixed once, when the
// table is loaded (loadScreenLayout); until then they are those of the
// design screen.
struct ScreenLayout {
    double scrollView_height = 0;
    double scrollView_y = 0;
    double window_offset_y = 0;
};
ScreenLayout computeScreenLayout(double screenWidthPixels, double screenHeight);
// False (and nothing changes) when the layout was loaded already.
bool loadScreenLayout(double screenWidthPixels, double screenHeight);
const ScreenLayout& screenLayout();
void resetScreenLayout();  // tests

// Time units in seconds.
inline constexpr int64_t ONE_MINUTE_SEC = 60;
inline constexpr int64_t ONE_HOUR_SEC = 3600;
inline constexpr int64_t ONE_DAY_SEC = 86400;

// The method argument of the platform's HTTP requests.
inline constexpr int64_t kCCHTTPRequestMethodGET = 0;
inline constexpr int64_t kCCHTTPRequestMethodPOST = 1;

}  // namespace varo::macros

// Keyboard modes of text boxes.
namespace varo::InputMode {
inline constexpr int64_t ANY = 0;
inline constexpr int64_t EMAIL_ADDRESS = 1;
inline constexpr int64_t NUMERIC = 2;
inline constexpr int64_t PHONE_NUMBER = 3;
inline constexpr int64_t URL = 4;
inline constexpr int64_t DECIMAL = 5;
inline constexpr int64_t SINGLE_LINE = 6;
}  // namespace varo::InputMode

// Device language codes as the platform reports them, also the values kept
// under the setting "DefaultLanguage". Only CHINESE, ENGLISH, ARABIC and
// RUSSIAN select a locale of their own.
namespace varo::LanguageType {
inline constexpr int64_t ENGLISH = 0;
inline constexpr int64_t CHINESE = 1;
inline constexpr int64_t FRENCH = 2;
inline constexpr int64_t ITALIAN = 3;
inline constexpr int64_t GERMAN = 4;
inline constexpr int64_t SPANISH = 5;
inline constexpr int64_t DUTCH = 6;
inline constexpr int64_t RUSSIAN = 7;
inline constexpr int64_t KOREAN = 8;
inline constexpr int64_t JAPANESE = 9;
inline constexpr int64_t HUNGARIAN = 10;
inline constexpr int64_t PORTUGUESE = 11;
inline constexpr int64_t ARABIC = 12;
inline constexpr int64_t NORWEGIAN = 13;
inline constexpr int64_t POLISH = 14;
inline constexpr int64_t TURKEY = 15;
inline constexpr int64_t VIETNAM = 16;
inline constexpr int64_t THAILAND = 17;
inline constexpr int64_t PERSIAN = 18;
}  // namespace varo::LanguageType

namespace varo {
// The whole-number members of macros (layout sizes, time units, HTTP ids).
const NameTable& macrosTable();
const BasicNameTable<plat::Color>& macrosColorTable();
const NameTable& inputModeTable();
const NameTable& languageTypeTable();
}  // namespace varo
