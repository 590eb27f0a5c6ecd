// The widget store's lookups on a loaded layout: get and require log a miss
// against the store's owner, require never hands out null, optional is
// silent (its reason shows at debug level); and the probe: a screen that binds a misspelt widget name fails its
// test though the test checks nothing of that widget.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetStore.h"
#include "app/widgets/uiloader.h"
#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using namespace varo;
using toolkit_test::ToolkitTest;

namespace {

const char* kUpgradeLayout = R"({"layout": 1, "root": {"type": "Layout", "name": "panel_total", "children": [
    {"type": "Text", "name": "lab_cur_level", "text": "1/20"},
    {"type": "Button", "name": "btn_upgrade", "title": "Upgrade"},
    {"type": "ImageView", "name": "img_building"}]}})";

class WidgetStoreTest : public ToolkitTest {
protected:
    WidgetStoreTest() {
        writeAsset("upgrade_probe.json", kUpgradeLayout);
        root = uiloader::shared().load("upgrade_probe.json", &store)->root;
    }
    WidgetStore store{"UpgradeProbe"};
    plat::Node::Ptr root;
};

TEST_F(WidgetStoreTest, AFoundWidgetComesBackSilentlyFromEveryForm) {
    auto* button = store.get<UIPushButton>("btn_upgrade");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(&store.require<UIButton>("btn_upgrade"), button);
    EXPECT_EQ(store.optional<UIPushButton>("btn_upgrade", "only some layouts have it"), button);
    EXPECT_EQ(store.get("panel_total"), root.get());
    EXPECT_TRUE(kit.takeMissingWidgets().empty());
}

TEST_F(WidgetStoreTest, AMissIsLoggedAgainstTheOwnerByGetAndRequireButNotByOptional) {
    const std::string missing = "UpgradeProbe: no widget \"lab_gold\"";
    const std::string wrongKind =
        "UpgradeProbe: no widget \"img_building\" of the kind plat::ui::Text (it is a plat::ui::ImageView)";
    struct Case {
        const char* what;
        std::function<plat::Node*()> lookUp;
        bool standIn;  // else null
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"get, missing", [&] { return store.get<plat::ui::Text>("lab_gold"); }, false, {missing}},
        {"get, another kind", [&] { return store.get<plat::ui::Text>("img_building"); }, false, {wrongKind}},
        {"require, missing", [&] { return &store.require<plat::ui::Text>("lab_gold"); }, true, {missing}},
        {"require, another kind", [&] { return &store.require<plat::ui::Text>("img_building"); }, true, {wrongKind}},
        {"optional, missing", [&] { return store.optional<plat::ui::Text>("lab_gold", "why"); }, false, {}},
        {"optional, another kind", [&] { return store.optional<plat::ui::Text>("img_building", "why"); }, false, {}},
    };
    for (const Case& c : cases) {
        plat::Node* got = c.lookUp();
        if (c.standIn) {
            ASSERT_NE(got, nullptr) << c.what;
            EXPECT_EQ(got->getParent(), nullptr) << c.what << ": a stand-in, not the layout's widget";
        } else {
            EXPECT_EQ(got, nullptr) << c.what;
        }
        EXPECT_EQ(kit.takeMissingWidgets(), c.lines) << c.what;
    }
}

// The reason an optional lookup gives reaches a debug log only, and only on a
// miss: at the default level nothing of it shows.
TEST_F(WidgetStoreTest, AnOptionalMissShowsItsReasonAtDebugLevelOnly) {
    const plat::LogLevel was = plat::logLevel();
    struct Case {
        plat::LogLevel level;
        const char* name;
        bool shown;
    } cases[] = {{plat::LogLevel::Info, "img_ar_only", false},
                 {plat::LogLevel::Debug, "img_ar_only", true},
                 {plat::LogLevel::Debug, "btn_upgrade", false}};
    for (const auto& c : cases) {
        plat::LogCapture log;
        plat::setLogLevel(c.level);
        store.optional(c.name, "only the Arabic layout has it");
        plat::setLogLevel(was);
        EXPECT_EQ(
            log.contains("UpgradeProbe: widget \"img_ar_only\" absent, as it may be: only the Arabic layout has it"),
            c.shown)
            << c.name << " at " << static_cast<int>(c.level);
    }
    EXPECT_TRUE(kit.takeMissingWidgets().empty());
}

TEST_F(WidgetStoreTest, RequireHandsADetachedStandInOfTheKindAskedThatOutlivesClear) {
    plat::ui::Text& gold = store.require<plat::ui::Text>("lab_gold");
    gold.setString("99");  // what a screen does with it: nothing breaks
    EXPECT_EQ(gold.getParent(), nullptr) << "never on the screen";
    EXPECT_EQ(&store.require<plat::ui::Text>("lab_gold"), &gold) << "one stand-in per name and kind";
    EXPECT_NE(dynamic_cast<plat::Node*>(&store.require<plat::ui::ImageView>("lab_gold")),
              dynamic_cast<plat::Node*>(&gold));
    UIButton& button = store.require<UIButton>("btn_upgarde");
    button.setButtonEnabled(false);
    EXPECT_EQ(button.getParent(), nullptr);
    EXPECT_NE(&button, store.optional<UIButton>("btn_upgrade", "the probe has it"));
    EXPECT_EQ(kit.takeMissingWidgets().size(), 4u) << "each miss is logged";

    store.clear();
    EXPECT_EQ(&store.require<plat::ui::Text>("lab_gold"), &gold);
    EXPECT_EQ(gold.getString(), "99");
    EXPECT_EQ(store.get("btn_upgrade"), nullptr) << "clear forgets the widgets";
    kit.takeMissingWidgets();
}

// The upgrade screen's way: its layout into its store, then its widgets bound
// by name; one name misspelt. All on a kit of its own, so that its failure
// can be caught.
void openProbeScreen(const std::string& buttonName) {
    plat::testkit::ScreenKit kit;
    const std::string folder = kit.writableFolder() + "/assets";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/upgrade_probe.json") << kUpgradeLayout;
    plat::FileUtils::shared().addSearchPath(folder, true);
    WidgetStore widgets{"UpgradeProbe"};
    auto loaded = uiloader::shared().load("upgrade_probe.json", &widgets);
    ASSERT_TRUE(loaded);
    kit.show(loaded->root);
    if (auto* level = widgets.get<plat::ui::Text>("lab_cur_level")) level->setString("2/20");
    if (auto* button = widgets.get<UIButton>(buttonName)) button->setButtonEnabled(false);
    kit.advance(0.1);
}

TEST(MisspeltWidgetProbe, FailsTheScreenTestThatBindsIt) {
    EXPECT_NONFATAL_FAILURE(openProbeScreen("btn_upgarde"), "UpgradeProbe: no widget \"btn_upgarde\"");
    openProbeScreen("btn_upgrade");  // spelt right: no failure
}

}  // namespace
