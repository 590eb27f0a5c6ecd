// The shared looks: a shortfall's red comes with the black outline it reads
// on greyed buttons by, and the outline goes with the red, both ways, since
// the screens mark the same label again as the player's stock changes.
#include <gtest/gtest.h>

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
            // Opaque black: what the letters stand on wherever the label is.
            EXPECT_EQ(label.getOutlineColor(), plat::colors::Black);
        }
    }
}

}  // namespace
