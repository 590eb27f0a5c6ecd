// The shared looks: a shortfall's red comes with the black outline it reads
// on greyed buttons by, and the outline goes with the red, both ways, since
// the screens mark the same label again as the player's stock changes; the
// game's colours for light grounds made to read on the slate.
#include <gtest/gtest.h>

#include <cmath>

#include "app/constant/macros.h"
#include "app/widgets/CommonLook.h"
#include "platform/ui/Text.h"

using namespace varo;

namespace {

TEST(ShortfallLook, RedIsOutlinedAndAStockWithinReachIsPlainWhite) {
    auto text = plat::ui::Text::create("2,400", "", 24);
    struct Step {
        bool beyond;
        plat::Color colour;
        bool outlined;
    };
    const Step steps[] = {{false, plat::colors::White, false},
                          {true, macros::COLOR_RED, true},
                          {true, macros::COLOR_RED, true},
                          {false, plat::colors::White, false}};
    for (const Step& s : steps) {
        look::showShortfall(*text, s.beyond);
        const plat::Label& label = text->label();
        EXPECT_EQ(label.getTextColor(), s.colour) << "beyond " << s.beyond;
        EXPECT_EQ(label.hasOutline(), s.outlined) << "beyond " << s.beyond;
        if (s.outlined) {
            // Opaque black and two points wide: what the letters stand on
            // wherever the label is (a hairline leaves them on the grey).
            EXPECT_EQ(label.getOutlineColor(), plat::colors::Black);
            EXPECT_GE(label.getOutlineSize(), 2);
        }
    }
}

double luminance(plat::Color c) {
    const auto lin = [](uint8_t v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// The remembered role's dark red, the mail's lost-battle red and the level-up
// teal read at 1.3 to 2.2:1 on a row's slate; each comes back light enough,
// still of its hue; a colour that reads already is left as it is.
TEST(SlateLook, DarkColoursAreLightenedToReadAndLightOnesKept) {
    const plat::Color slate{0x50, 0x5a, 0x68};
    const auto ratio = [&](plat::Color c) { return (luminance(c) + 0.05) / (luminance(slate) + 0.05); };
    for (const plat::Color dark : {plat::Color{181, 36, 0}, plat::Color{255, 0, 0}, plat::Color{61, 124, 140}}) {
        const plat::Color lit = look::onSlate(dark);
        SCOPED_TRACE(testing::Message() << int(dark.r) << "," << int(dark.g) << "," << int(dark.b));
        EXPECT_GE(ratio(lit), 3.0);
        EXPECT_LT(ratio(lit), 3.6) << "no lighter than it needs";
        EXPECT_EQ(lit.r >= lit.g, dark.r >= dark.g) << "the hue's order kept";
        EXPECT_EQ(lit.g >= lit.b, dark.g >= dark.b) << "the hue's order kept";
    }
    for (const plat::Color light : {plat::colors::White, plat::Color{255, 205, 2}, plat::Color{76, 219, 207, 128}})
        EXPECT_EQ(look::onSlate(light), light);
}

}  // namespace
