/*
 * Works out three layout sizes from the screen, keeps one program-wide copy of them, and offers
 * read-only name tables over the constants of macros.h. The layout starts as that of the design
 * screen, is replaced by the first load and then holds until a reset, so the load belongs before
 * any code that positions things by it. Each table is built on its first request and lives to the
 * end of the program.
 */
#include "app/constant/macros.h"

namespace varo {

namespace macros {

namespace {
ScreenLayout& currentLayout() {
    // Built on first use with height 486, y 170 and offset 0. Load and reset assign into this same
    // object, so a reference taken earlier sees the new numbers.
    static ScreenLayout layout = computeScreenLayout(designWidth, designHeight);
    return layout;
}
bool& layoutLoaded() {
    // Kept apart from the sizes because a load for a 640 by 960 screen gives the same numbers as
    // no load.
    static bool loaded = false;
    return loaded;
}
}  // namespace

ScreenLayout computeScreenLayout(double screenWidthPixels, double screenHeight) {
    ScreenLayout layout;
    // A height of 1136 gives 662 here and 346 on the next line.
    layout.scrollView_height = screenHeight - 250 - 224;
    layout.scrollView_y = screenHeight - 960 + 170;
    // Only the width counts: 1280 gives -(2 * 960 - 960) = -960, and 320 gives +480. The width is
    // a double, so the division keeps its fraction.
    layout.window_offset_y = -(screenWidthPixels / designWidth * designHeight - designHeight);
    return layout;
}

bool loadScreenLayout(double screenWidthPixels, double screenHeight) {
    if (layoutLoaded()) return false;
    currentLayout() = computeScreenLayout(screenWidthPixels, screenHeight);
    layoutLoaded() = true;
    return true;
}

const ScreenLayout& screenLayout() { return currentLayout(); }

void resetScreenLayout() {
    currentLayout() = computeScreenLayout(designWidth, designHeight);
    // With the flag still set, the next load would be refused and the design sizes would stay.
    layoutLoaded() = false;
}

}  // namespace macros

const NameTable& macrosTable() {
    using namespace macros;
    // Entries are listed by hand, so a constant added to macros.h appears here only once it gets
    // its own line.
    static const NameTable table{
        VARO_NAMED(designWidth),
        VARO_NAMED(designHeight),
        VARO_NAMED(controller_toplayer_height),
        VARO_NAMED(top_convert_layer_height),
        VARO_NAMED(upgrade_remove_build_layer_height),
        VARO_NAMED(tab_button_height),
        VARO_NAMED(upgrade_remove_correct_length),
        VARO_NAMED(scrollView_common_posy),
        VARO_NAMED(scrollView_common_width),
        VARO_NAMED(offset),
        VARO_NAMED(ONE_MINUTE_SEC),
        VARO_NAMED(ONE_HOUR_SEC),
        VARO_NAMED(ONE_DAY_SEC),
        VARO_NAMED(kCCHTTPRequestMethodGET),
        VARO_NAMED(kCCHTTPRequestMethodPOST),
    };
    return table;
}

const BasicNameTable<plat::Color>& macrosColorTable() {
    using namespace macros;
    // A colour does not identify one name: COLOR_BLUE_LIGHT and COLOR_BULE_NEW are both 40, 235,
    // 242.
    static const BasicNameTable<plat::Color> table{
        VARO_NAMED(COLOR_YELLOW),
        VARO_NAMED(COLOR_GREEN),
        VARO_NAMED(COLOR_PROPERTY),
        VARO_NAMED(COLOR_BROWN),
        VARO_NAMED(COLOR_ORANGE),
        VARO_NAMED(COLOR_DEEP_BROWN),
        VARO_NAMED(COLOR_RED),
        VARO_NAMED(COLOR_WHITE),
        VARO_NAMED(COLOR_BLUE),
        VARO_NAMED(COLOR_LIGHT_RED),
        VARO_NAMED(COLOR_LIGHT_BLUE),
        VARO_NAMED(COLOR_ARROW_RED),
        VARO_NAMED(COLOR_ARROW_BLUE),
        VARO_NAMED(COLOR_ARROW_GREEN),
        VARO_NAMED(COLOR_GRAY),
        VARO_NAMED(COLOR_GRAY_TAB),
        VARO_NAMED(COLOR_PURPLE),
        VARO_NAMED(COLOR_BLUE1),
        VARO_NAMED(COLOR_APTICOT),
        VARO_NAMED(COLOR_DEEP_KHAKI),
        VARO_NAMED(COLOR_SKY_BLUE),
        VARO_NAMED(COLOR_SOIL_YELLOW),
        VARO_NAMED(COLOR_LEMON_YELLOW),
        VARO_NAMED(COLOR_SHALLOW_KHAKI),
        VARO_NAMED(COLOR_SHALLOW_BLUE),
        VARO_NAMED(COLOR_PURE_GRAY),
        VARO_NAMED(COLOR_GREEN1),
        VARO_NAMED(COLOR_RED1),
        VARO_NAMED(COLOR_DEEP_BLUE),
        VARO_NAMED(COLOR_BLUE_LIGHT),
        VARO_NAMED(COLOR_YELLOW_LIGHT),
        VARO_NAMED(COLOR_BRIGHT_BROWN),
        VARO_NAMED(COLOR_BULE_NEW),
        VARO_NAMED(COLOR_BULE_YOUJIAN),
        VARO_NAMED(COLOR_BULE_ACTIVITY),
        VARO_NAMED(COLOR_BULE_VIP),
        VARO_NAMED(COLOR_GOLD_YELLOW),
        VARO_NAMED(COLOR_GOLD_YELLOW_suit),
        VARO_NAMED(COLOR_GOLD_PURPLE_suit),
        VARO_NAMED(COLOR_ZERG_YELLOW),
        VARO_NAMED(COLOR_INTNESIVE_PROPERTY),
    };
    return table;
}

const NameTable& inputModeTable() {
    using namespace InputMode;
    static const NameTable table{
        VARO_NAMED(ANY), VARO_NAMED(EMAIL_ADDRESS), VARO_NAMED(NUMERIC),     VARO_NAMED(PHONE_NUMBER),
        VARO_NAMED(URL), VARO_NAMED(DECIMAL),       VARO_NAMED(SINGLE_LINE),
    };
    return table;
}

const NameTable& languageTypeTable() {
    using namespace LanguageType;
    static const NameTable table{
        VARO_NAMED(ENGLISH), VARO_NAMED(CHINESE),   VARO_NAMED(FRENCH),    VARO_NAMED(ITALIAN),
        VARO_NAMED(GERMAN),  VARO_NAMED(SPANISH),   VARO_NAMED(DUTCH),     VARO_NAMED(RUSSIAN),
        VARO_NAMED(KOREAN),  VARO_NAMED(JAPANESE),  VARO_NAMED(HUNGARIAN), VARO_NAMED(PORTUGUESE),
        VARO_NAMED(ARABIC),  VARO_NAMED(NORWEGIAN), VARO_NAMED(POLISH),    VARO_NAMED(TURKEY),
        VARO_NAMED(VIETNAM), VARO_NAMED(THAILAND),  VARO_NAMED(PERSIAN),
    };
    return table;
}

}  // namespace varo
