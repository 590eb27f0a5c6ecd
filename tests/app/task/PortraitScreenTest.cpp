// The portrait screen base on the screen kit: its layout, the portrait and
// the description, which a missing text leaves as it was.
#include "app/controllers/CommonController.h"
#include "app/kit/ViewsFixture.h"
#include "platform/ui/ImageView.h"

namespace {

using PortraitScreen = views_test::ViewsTest;

TEST_F(PortraitScreen, ShowsThePortraitAndKeepsTheDescriptionWithoutANewText) {
    auto screen = kit.show(std::make_shared<varo::CommonController>("icon_beauty.png"), 1);
    auto* portrait = plat::ui::find<plat::ui::ImageView>(*screen, "img_executive");
    ASSERT_NE(portrait, nullptr);
    EXPECT_FLOAT_EQ(portrait->getScale(), 0.8f);
    EXPECT_EQ(kit.text("lab_desc"), "");  // the layout's own text
    screen->setDescription(std::nullopt);
    EXPECT_EQ(kit.text("lab_desc"), "");
    screen->setDescription("Ask me anything");
    EXPECT_EQ(kit.text("lab_desc"), "Ask me anything");
    screen->setDescription(std::nullopt);
    EXPECT_EQ(kit.text("lab_desc"), "Ask me anything");
    EXPECT_EQ(screen->contentPanel().getName(), "panel_content");
}

}  // namespace
