// The layout loader on real files: the Arabic and ".csb" candidates, the
// recorded names and child maps, the filled store, the searches by name,
// path and tag, the returned size, the push buttons and particle nodes it
// makes, and the images a layout names resolving beside it without the
// search path growing.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/uiloader.h"
#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"

using namespace varo;
using toolkit_test::ToolkitTest;

namespace {

// A layout document around one root node.
std::string layout(const std::string& root, const std::string& extra = {}) {
    // The text in extra is spliced in right after the designSize array, so it must bring its own
    // leading comma, and root must be one complete JSON object. With no extra, a root of {"type":
    // "Node"} gives {"layout": 1, "designSize": [640, 960], "root": {"type": "Node"}}.
    return R"({"layout": 1, "designSize": [640, 960])" + extra + R"(, "root": )" + root + "}";
}

// root
// ├── first            (unnamed child "unknow node" inside)
// │   └── inner
// │       └── target   (grandchild of first)
// ├── target           (second child)
// └── panel
//     ├── btn_ok
//     └── deeper
//         └── btn_ok   (not a direct child of panel)
const char* kTree = R"({"type": "Node", "name": "root", "children": [
    {"type": "Node", "name": "first", "children": [
        {"type": "Node", "children": []},
        {"type": "Node", "name": "inner", "tag": 7, "children": [{"type": "Node", "name": "target", "tag": 1}]}]},
    {"type": "Node", "name": "target", "tag": 2},
    {"type": "Layout", "name": "panel", "children": [
        {"type": "Button", "name": "btn_ok", "normal": "btn.png", "title": "OK"},
        {"type": "Node", "name": "deeper", "children": [{"type": "Node", "name": "btn_ok"}]}]}]})";

class UiLoaderTest : public ToolkitTest {
protected:
    // The base class is built before this reference is bound, so the kit is up and the assets
    // folder is on the search path by then. The loader itself is one shared object: what sets the
    // tests apart is the files they write and the language they choose.
    uiloader& loader = uiloader::shared();
};

// The tree holds two nodes named "target", tagged 1 and 2, and two named "btn_ok" under different
// parents. The tags and parents tell which of a pair a lookup returned, since the names cannot.
TEST_F(UiLoaderTest, SearchesFollowTheRecordedNamesDepthFirstAndByPath) {
    writeAsset("tree.json", layout(kTree));
    WidgetStore store{"UiLoaderTest"};
    auto loaded = loader.load("tree.json", &store);
    ASSERT_TRUE(loaded);
    plat::Node* root = loaded->root.get();

    plat::Node* target = loader.seekNodeByName(root, "target");
    ASSERT_TRUE(target);
    // The walk goes root, first, the unnamed child, inner, then the target tagged 1. A search
    // level by level would meet the target tagged 2 first.
    EXPECT_EQ(target->getTag(), 1) << "the first child's grandchild comes before the second child";
    EXPECT_EQ(loader.seekNodeByName(root, "root"), root) << "the start itself first";
    EXPECT_EQ(loader.seekNodeByName(root, "missing"), nullptr);
    EXPECT_EQ(loader.seekNodeByName(nullptr, "root"), nullptr);
    EXPECT_EQ(loader.seekNodeByTag(root, 7), loader.seekNodeByName(root, "inner"));

    plat::Node* ok = loader.seekNodeByPath(root, "panel/btn_ok");
    ASSERT_TRUE(ok);
    EXPECT_TRUE(dynamic_cast<UIPushButton*>(ok)) << "buttons of a layout are the game's push buttons";
    EXPECT_EQ(loader.seekNodeByPath(root, "panel/deeper/btn_ok")->getParent()->getName(), "deeper");
    // A path starts below the node given, and each step must be a direct child of the one before.
    // The two deeper buttons of this name therefore do not count here, though a search by name
    // would reach them.
    EXPECT_EQ(loader.seekNodeByPath(root, "btn_ok"), nullptr) << "not a direct child of the root";
    EXPECT_EQ(loader.seekNodeByPath(root, "panel/nothing/btn_ok"), nullptr);

    // A node without a name in the file is recorded as "unknow node", and the search compares
    // recorded names. That is why it is found although getName() is empty.
    plat::Node* unnamed = loader.seekNodeByName(root, "unknow node");
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->getName(), "") << "the engine name stays as the file gives it";
    EXPECT_EQ(*uiloader::recordedName(*unnamed), "unknow node");

    // The store: every node under its recorded name, the last made winning.
    EXPECT_EQ(store.get("target")->getTag(), 2);
    // The button directly under panel comes first in the file and the node under deeper comes
    // later, so the later one holds the name. For a repeated name the store and a depth-first
    // search can thus give different nodes.
    EXPECT_EQ(store.get("btn_ok")->getParent()->getName(), "deeper");
    EXPECT_EQ(store.get("root"), root);

    // This node gets its name from setName alone, so it has an engine name but no recorded one.
    auto code = plat::Node::create();
    code->setName("target");
    root->addChild(code);
    EXPECT_NE(loader.seekNodeByName(root, "target"), code.get());
    // Starting at the node itself leaves no other candidate, so null shows that a matching engine
    // name is not enough.
    EXPECT_EQ(loader.seekNodeByNameFast(code.get(), "target"), nullptr) << "a node the loader did not make";
}

TEST_F(UiLoaderTest, TheArabicVersionPrefersTheMirroredFileWhenItExists) {
    // The root names "plain" and "mirrored" only mark which of two files was read.
    writeAsset("army_details.json", layout(R"({"type": "Node", "name": "plain"})"));
    writeAsset("army_details_AR.json", layout(R"({"type": "Node", "name": "mirrored"})"));
    writeAsset("ui/shop.json", layout(R"({"type": "Node", "name": "plain"})"));
    writeAsset("ui/shop_AR.json", layout(R"({"type": "Node", "name": "mirrored"})"));
    writeAsset("alone.json", layout(R"({"type": "Node", "name": "plain"})"));
    struct Case {
        int language;
        const char* file;
        const char* shown;
    };
    // The suffix goes before the extension and the folder stays, so ui/shop.json becomes
    // ui/shop_AR.json. alone.json has no such twin and falls back to itself, and outside Arabic an
    // existing twin is ignored.
    const Case cases[] = {{LanguageType::ARABIC, "army_details.json", "mirrored"},
                          {LanguageType::ARABIC, "ui/shop.json", "mirrored"},
                          {LanguageType::ARABIC, "alone.json", "plain"},
                          {LanguageType::ENGLISH, "army_details.json", "plain"},
                          {LanguageType::RUSSIAN, "ui/shop.json", "plain"}};
    for (const Case& c : cases) {
        // The file is chosen during load, so the language has to be set first.
        playLanguage(c.language);
        auto loaded = loader.load(c.file);
        ASSERT_TRUE(loaded) << c.file;
        EXPECT_EQ(loaded->root->getName(), c.shown) << c.file << " in " << c.language;
    }
    // The loop ended on Russian, so Arabic has to be set again before asking for the choice.
    playLanguage(LanguageType::ARABIC);
    EXPECT_EQ(loader.chooseFile("ui/shop.json"), "ui/shop_AR.json");
}

TEST_F(UiLoaderTest, BinaryLayoutNamesGetTheirArabicCandidateBeforeTheExtension) {
    // None of these files has been written yet: the candidate is worked out from the name alone,
    // and whether it exists matters only when a node is created.
    EXPECT_EQ(functionCommon::csbArabicCandidate("camp_product_new.csb"), "camp_product_new_AR.csb");
    EXPECT_EQ(functionCommon::csbArabicCandidate("ui/army.csb"), "ui/army_AR.csb");
    EXPECT_EQ(functionCommon::csbArabicCandidate("nodot"), "");
    writeAsset("camp_product_new.csb", layout(R"({"type": "Node", "name": "plain"})"));
    writeAsset("camp_product_new_AR.csb", layout(R"({"type": "Node", "name": "mirrored"})"));
    writeAsset("other.csb", layout(R"({"type": "Button", "name": "engine_button"})"));
    playLanguage(LanguageType::ARABIC);
    EXPECT_EQ(functionCommon::createNodeUseCSB("camp_product_new.csb")->getName(), "mirrored");
    // There is no other_AR.csb, so the Arabic version falls back to the plain file.
    EXPECT_EQ(functionCommon::createNodeUseCSB("other.csb")->getName(), "engine_button");
    EXPECT_FALSE(dynamic_cast<UIPushButton*>(functionCommon::createNodeUseCSB("other.csb").get()))
        << "the engine's own reader makes engine buttons";
    playLanguage(LanguageType::CHINESE);
    EXPECT_EQ(functionCommon::createNodeUseCSB("camp_product_new.csb")->getName(), "plain");
}

TEST_F(UiLoaderTest, AFileThatCannotBeReadGivesNothingAndALogLine) {
    writeAsset("empty.json", "");
    writeAsset("text.json", "not json");
    writeAsset("norooot.json", R"({"layout": 1})");
    // Four separate failures: no file, a file with no content, content that is not JSON, and valid
    // JSON without a root. All end in an empty result and the same log line.
    for (const char* file : {"missing.json", "empty.json", "text.json", "norooot.json"}) {
        // A new capture for each file keeps a line logged for one from satisfying the check for
        // the next.
        plat::LogCapture log;
        EXPECT_FALSE(loader.load(file)) << file;
        EXPECT_TRUE(log.contains(std::string("uiloader - load file fail:") + file)) << file;
    }
}

TEST_F(UiLoaderTest, TheSizeIsTheDesignSizeOrTheVisibleSizeWhenTheLayoutAdapts) {
    plat::Director::shared().setFrameSize({720, 1280});
    // Fitting a width of 640 to a frame 720 wide scales by 1.125, which leaves a visible height of
    // about 1280 / 1.125, or 1138, instead of 960.
    plat::Director::shared().setDesignResolutionSize(640, 960, plat::ResolutionPolicy::FixedWidth);
    const plat::Size visible = plat::Director::shared().getVisibleSize();
    ASSERT_NE(visible.height, 960);
    // 600 by 800 differs from both the director's design size and the visible size, so the result
    // shows where it was taken from. The second file gives the same designSize, and adaptScreen
    // overrides it.
    writeAsset("fixed.json", R"({"designSize": [600, 800], "root": {"type": "Node"}})");
    writeAsset("adapts.json", R"({"designSize": [600, 800], "adaptScreen": true, "root": {"type": "Node"}})");
    auto fixed = loader.load("fixed.json"), adapts = loader.load("adapts.json");
    EXPECT_EQ(fixed->width, 600);
    EXPECT_EQ(fixed->height, 800);
    EXPECT_EQ(adapts->width, visible.width);
    EXPECT_EQ(adapts->height, visible.height);
}

TEST_F(UiLoaderTest, ImagesResolveBesideTheLayoutFirstAndTheSearchPathStaysAsItWas) {
    // The two icon.png files differ in size, so the content size tells which one was used.
    writeImage("layout/shop/icon.png", 30, 30);  // beside the layout
    writeImage("icon.png", 80, 80);              // on the search path
    writeImage("only_here.png", 50, 50);
    const char* root = R"({"type": "Node", "children": [
        {"type": "ImageView", "name": "beside", "image": "icon.png"},
        {"type": "ImageView", "name": "elsewhere", "image": "only_here.png"},
        {"type": "ImageView", "name": "frame", "image": "#not_a_file.png"}]})";
    writeAsset("layout/shop/shop_main.json", layout(root));
    writeAsset("layout/shop/shop_side.json", layout(root));
    const auto before = plat::FileUtils::shared().getSearchPaths();
    // The name passed leaves out the "layout/" folder the file was written under, yet the image
    // found beside it carries the full "layout/shop/" path. Two layouts of one folder are loaded
    // so that a path added by each load would show.
    auto first = loader.load("shop/shop_main.json");
    auto second = loader.load("shop/shop_side.json");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(plat::FileUtils::shared().getSearchPaths(), before);
    for (auto* loaded : {&*first, &*second}) {
        auto* beside = dynamic_cast<plat::ui::ImageView*>(loader.seekNodeByName(loaded->root.get(), "beside"));
        auto* elsewhere = dynamic_cast<plat::ui::ImageView*>(loader.seekNodeByName(loaded->root.get(), "elsewhere"));
        auto* frame = dynamic_cast<plat::ui::ImageView*>(loader.seekNodeByName(loaded->root.get(), "frame"));
        ASSERT_TRUE(beside && elsewhere && frame);
        EXPECT_EQ(beside->getImage(), "layout/shop/icon.png");
        EXPECT_EQ(beside->getContentSize(), plat::Size(30, 30));
        EXPECT_EQ(elsewhere->getImage(), "only_here.png");
        // A name starting with "#" stays exactly as written and gets no folder in front.
        EXPECT_EQ(frame->getImage(), "#not_a_file.png");
    }
    // A layout at the top of the search path looks nowhere else.
    writeAsset("top.json", layout(R"({"type": "ImageView", "name": "top", "image": "icon.png"})"));
    // The smaller icon in layout/shop was used by the loads above. Getting 80 by 80 here shows
    // that their folder does not linger for a later layout.
    auto top = loader.load("top.json");
    EXPECT_EQ(dynamic_cast<plat::ui::ImageView*>(top->root.get())->getContentSize(), plat::Size(80, 80));
}

TEST_F(UiLoaderTest, AParticleNodeBecomesAnEmitterAtItsPlaceFollowingItsMoves) {
    writeAsset("fire.plist", R"({"duration": -1, "texture": "fire.png"})");
    // customProperty is here a string that itself holds JSON, hence the escaped quotes. The
    // out-of-range test below gives it as a plain object, and both forms must yield the particle
    // file.
    writeAsset("fx.json", layout(R"({"type": "Node", "children": [{"type": "CustomParticleWidget", "name": "fire",
        "position": [40, 60], "customProperty": "{\"PlistFile\": \"fire.plist\"}"}]})"));
    auto loaded = loader.load("fx.json");
    auto* fire = dynamic_cast<plat::ParticleSystem*>(loader.seekNodeByName(loaded->root.get(), "fire"));
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->getFile(), "fire.plist");
    EXPECT_EQ(fire->getPosition(), plat::Vec2(40, 60));
    EXPECT_EQ(fire->getPositionType(), plat::ParticleSystem::PositionType::Relative);
    EXPECT_TRUE(fire->isActive());
}

TEST_F(UiLoaderTest, ThePushButtonOfALayoutKeepsItsTitleImagesAndAnchor) {
    writeImage("btn.png", 120, 48);
    writeAsset("b.json", layout(R"({"type": "Button", "name": "btn", "normal": "btn.png", "anchor": [0, 0],
        "position": [10, 10], "title": "Go", "titleFontSize": 30, "titleColor": [255, 0, 0]})"));
    auto loaded = loader.load("b.json");
    auto* b = dynamic_cast<UIPushButton*>(loaded->root.get());
    ASSERT_TRUE(b);
    kit.show(loaded->root);
    // The sprite is placed in the button's own space, at the middle of the 120 by 48 image: 120 /
    // 2 = 60 and 48 / 2 = 24. Neither the [0, 0] anchor nor the [10, 10] position shifts it, and
    // the title below shares the same centre.
    EXPECT_EQ(b->sprites().at(0)->getPosition(), plat::Vec2(60, 24));
    ASSERT_TRUE(b->getButtonLabel());
    EXPECT_EQ(b->getButtonLabel()->getString(), "Go");
    EXPECT_EQ(b->getButtonLabel()->getSystemFontSize(), 30);
    EXPECT_EQ(b->getButtonLabel()->getPosition(), plat::Vec2(60, 24));
    EXPECT_EQ(b->getButtonLabel()->getTextColor(), plat::Color(255, 0, 0));
}

// Numbers beyond what a float or a colour part holds are refused: the node
// keeps its defaults rather than an infinite place or a wrapped colour.
TEST_F(UiLoaderTest, NumbersOutOfRangeLeaveTheirDefaults) {
    writeAsset("fire.plist", R"({"duration": -1, "texture": "fire.png"})");
    writeImage("btn.png", 120, 48);
    // A float ends near 3.4e38, so 1e39, 1e40 and 1e43 do not fit, and a colour part ends at 255.
    // Each bad number sits in a property of its own, so each fallback is checked separately.
    writeAsset("wide.json", layout(R"({"type": "Node", "children": [
        {"type": "CustomParticleWidget", "name": "fire", "position": [10, 1e43],
         "customProperty": {"PlistFile": "fire.plist"}},
        {"type": "Button", "name": "btn", "normal": "btn.png", "anchor": [0, -1e39], "size": [1e40, 10],
         "title": "Go", "titleFontSize": 1e39, "titleColor": [300, 0, 0]}]})"));
    auto loaded = loader.load("wide.json");
    ASSERT_TRUE(loaded);
    auto* fire = dynamic_cast<plat::ParticleSystem*>(loader.seekNodeByName(loaded->root.get(), "fire"));
    ASSERT_TRUE(fire);
    // The whole pair is dropped: the 10 beside the bad number would fit, but x stays 0 as well.
    EXPECT_EQ(fire->getPosition(), plat::Vec2(0, 0));
    auto* b = dynamic_cast<UIPushButton*>(loader.seekNodeByName(loaded->root.get(), "btn"));
    ASSERT_TRUE(b);
    kit.show(loaded->root);
    // The expected anchor is read from a button made without a layout, so this check follows the
    // class default if that changes.
    EXPECT_EQ(b->getAnchorPoint(), UIPushButton::create("btn.png")->getAnchorPoint());
    // With the size refused, the button takes the 120 by 48 of its image, and the usable height of
    // 10 goes with it.
    EXPECT_EQ(b->getButtonSize(), plat::Size(120, 48));
    ASSERT_TRUE(b->getButtonLabel());
    EXPECT_EQ(b->getButtonLabel()->getSystemFontSize(), 24);
    // Cut to eight bits, 300 would become 44. The colour must instead equal that of a label nobody
    // has coloured.
    EXPECT_EQ(b->getButtonLabel()->getTextColor(), plat::Label::createWithSystemFont("Go", "", 24)->getTextColor());
}

}  // namespace
