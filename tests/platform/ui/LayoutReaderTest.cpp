/*
 * Loads layout files through the shared LayoutReader and checks the node trees, sizes and log
 * lines that result. The fixture adds a folder inside the kit's writable folder to the search
 * paths; tests write small JSON files there and load them by relative name, while
 * test/kit_panel.json is not written by them. The expectations fix how the reader treats bad
 * input: a broken file still gives a usable empty root, and a bad property is dropped while the
 * rest of the node is built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Find.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using namespace plat;
using namespace plat::ui;
namespace fs = std::filesystem;

namespace {
class LayoutReaderTest : public ::testing::Test {
protected:
    // Must stay declared before `dir`, whose initializer asks the kit for its folder; members are
    // initialized in declaration order.
    testkit::ScreenKit kit;
    LayoutReader& reader = LayoutReader::shared();
    fs::path dir = fs::path(kit.writableFolder()) / "res";
    void SetUp() override { FileUtils::shared().addSearchPath(dir.string(), true); }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // can be loaded straight away. An existing file of the same name is overwritten.
    void write(const std::string& name, const std::string& content) {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << content;
    }
    // The text is pasted in without escaping, so it must not contain quotes or backslashes.
    static std::string oneText(const std::string& text) {
        return R"({"root": {"type": "Layout", "name": "root", "children": [{"type": "Text", "name": "t", "text": ")" +
               text + R"("}]}})";
    }
};
}  // namespace

TEST_F(LayoutReaderTest, BuildsTheTreeWithNamesTypesAndProperties) {
    auto r = reader.load("test/kit_panel.json");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.size, Size(640, 960));
    // The cast checks the type as well as the name: it gives null both when no node is found and
    // when the node is not a Button.
    auto* ok = dynamic_cast<Button*>(r.root->findDescendantByName("btn_ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTitleText(), "OK");
    EXPECT_EQ(ok->getContentSize(), Size(160, 64));
    EXPECT_EQ(ok->getParent()->getName(), "panel");
    // A hidden node is still found by name; visibility does not affect the lookup.
    EXPECT_FALSE(r.root->findDescendantByName("img_hint")->isVisible());
    auto* title = dynamic_cast<Text*>(r.root->findDescendantByName("lab_title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Title");
    EXPECT_EQ(title->getFontSize(), 30);
}

TEST_F(LayoutReaderTest, TheArabicVersionPrefersTheArVariantWhenItExists) {
    auto ar = reader.load("test/kit_panel.json", {true});
    // The result names the file that was really read, which may differ from the one asked for.
    EXPECT_EQ(ar.file, "test/kit_panel_AR.json");
    EXPECT_EQ(dynamic_cast<Text*>(ar.root->findDescendantByName("lab_title"))->getString(), "عنوان");
    auto other = reader.load("test/kit_panel.json", {false});
    EXPECT_EQ(other.file, "test/kit_panel.json");
    write("plain.json", oneText("plain"));
    EXPECT_EQ(reader.load("plain.json", {true}).file, "plain.json") << "no variant: the requested file";
}

TEST(LayoutReaderNames, TheArabicVariantGoesBeforeTheExtension) {
    EXPECT_EQ(LayoutReader::arabicVariant("army_details.json"), "army_details_AR.json");
    EXPECT_EQ(LayoutReader::arabicVariant("ui/shop.json"), "ui/shop_AR.json");
    EXPECT_EQ(LayoutReader::arabicVariant("camp_product_new.csb"), "camp_product_new_AR.csb");
    // Only a dot after the last slash starts an extension. Splitting at the last dot of the whole
    // path would give "v1_AR.2/panel" here.
    EXPECT_EQ(LayoutReader::arabicVariant("v1.2/panel"), "v1.2/panel_AR");
}

TEST_F(LayoutReaderTest, ACsbNameReadsALayoutOfTheSameFormat) {
    // The content is the same JSON as in the other tests, so the extension must not select another
    // parser.
    write("camp_product_new.csb", oneText("csb"));
    auto r = reader.load("camp_product_new.csb");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(dynamic_cast<Text*>(r.root->findDescendantByName("t"))->getString(), "csb");
}

TEST_F(LayoutReaderTest, MissingOrBrokenFilesGiveALogLineAndAnEmptyNode) {
    // Four ways to fail: an empty file, text that is not JSON, an object without "root", and valid
    // JSON whose top level is an array.
    for (const char* content : {"", "{not json", R"({"noRoot": 1})", "[1, 2]"}) {
        write("bad.json", content);
        LogCapture log;
        auto r = reader.load("bad.json");
        EXPECT_FALSE(r.ok) << content;
        // Even a failed load returns a node, so a caller can attach or search the root without a
        // null check; `ok` is what tells failure apart.
        ASSERT_NE(r.root, nullptr);
        EXPECT_EQ(r.root->getChildrenCount(), 0u);
        EXPECT_TRUE(log.contains("bad.json")) << content;
    }
    LogCapture log;
    auto r = reader.load("nowhere.json");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.root, nullptr);
    EXPECT_TRUE(log.contains("\"nowhere.json\" is missing"));
}

TEST_F(LayoutReaderTest, AnUnknownTypeBecomesAnEmptyNodeWithItsNameAndALogLine) {
    LogCapture log;
    auto r = reader.load("test/kit_panel.json");
    Node* odd = r.root->findDescendantByName("odd");
    ASSERT_NE(odd, nullptr);
    // Comparing typeid demands exactly Node; a dynamic_cast would also accept any widget derived
    // from it.
    EXPECT_EQ(typeid(*odd), typeid(Node));
    EXPECT_TRUE(log.contains("unknown widget type \"Fancy3DWidget\""));
}

TEST_F(LayoutReaderTest, WrongValueTypesAreIgnoredAndTheRestStands) {
    // "name", "text", "position" and "visible" carry the wrong type and keep their defaults, while
    // "fontSize" and "tag" beside them are applied. Among the children the bare 7 is skipped and
    // "kid" is still built.
    write("loose.json", R"({"root": {"type": "Text", "name": 5, "text": ["x"], "position": "here", "fontSize": 18,
        "visible": "no", "tag": 12, "children": [7, {"type": "Node", "name": "kid"}]}})");
    auto r = reader.load("loose.json");
    ASSERT_TRUE(r.ok);
    auto* t = dynamic_cast<Text*>(r.root.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getString(), "");
    EXPECT_EQ(t->getFontSize(), 18);
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->getTag(), 12);
    EXPECT_EQ(t->getChildByName("kid")->getName(), "kid");
}

// A number the property's type cannot hold is refused with a log line, like
// a value of the wrong type; converting it would be undefined.
TEST_F(LayoutReaderTest, NumbersOutOfRangeAreRefusedWithALogLine) {
    // Each bad value overflows its own type: 1e10 and 3e9 exceed the 2147483647 of a 32-bit int,
    // and 1e39 exceeds the largest float, about 3.4e38. The good values beside them, "zOrder" 2 on
    // the root and "tag" 7 on the text, must still arrive.
    write("wide.json", R"({"root": {"type": "Layout", "name": "root", "tag": 1e10, "zOrder": 2, "children": [
        {"type": "Text", "name": "t", "tag": 7, "zOrder": 3e9, "fontSize": 1e300, "opacity": -1e12,
         "position": [1e39, 5], "textColor": [18446744073709551615, 0, 0]}]}})");
    plat::LogCapture log;
    auto r = reader.load("wide.json");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.root->getTag(), -1) << "the default tag stays";
    EXPECT_EQ(r.root->getLocalZOrder(), 2);
    auto* t = dynamic_cast<Text*>(r.root->getChildByName("t"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getTag(), 7);
    EXPECT_EQ(t->getLocalZOrder(), 0);
    // Refused, not clamped: -1e12 leaves the default 255 and does not become 0.
    EXPECT_EQ(t->getOpacity(), 255);
    // One bad component refuses the whole pair, so the valid y of 5 is not applied either.
    EXPECT_EQ(t->getPosition(), Vec2(0, 0));
    for (const char* line : {"node \"root\": tag 10000000000.0 is out of range", "node \"t\": zOrder 3000000000.0",
                             "node \"t\": fontSize 1e+300", "node \"t\": opacity", "node \"t\": position",
                             "node \"t\": textColor 18446744073709551615"})
        EXPECT_TRUE(log.contains(line)) << line;
}

TEST_F(LayoutReaderTest, RegisteredTypesExtendTheReader) {
    // The reader is shared and nothing here removes the type again, so "Marker" stays known to
    // tests that run later in the same process.
    reader.registerType("Marker", [](const Record&) {
        auto n = Node::create();
        n->setTag(4242);
        return n;
    });
    write("custom.json", R"({"root": {"type": "Marker", "name": "m"}})");
    auto r = reader.load("custom.json");
    EXPECT_EQ(r.root->getTag(), 4242);
    // The factory ignores its record, so the name can only come from the reader, which applies the
    // common properties to whatever node the factory returns.
    EXPECT_EQ(r.root->getName(), "m");
}

TEST_F(LayoutReaderTest, AnAdaptingLayoutReportsTheVisibleSize) {
    // Has to come before load(), since the reported size follows the screen: a width of 640 on a
    // 1080 by 1920 frame gives 640 * 1920 / 1080 = 1137.78 in height.
    Director::shared().setFrameSize({1080, 1920});
    write("full.json", R"({"adaptScreen": true, "root": {"type": "Layout"}})");
    auto r = reader.load("full.json");
    EXPECT_NEAR(r.size.height, 1137.78, 0.01);
}

TEST_F(LayoutReaderTest, ScrollingViewsEditBoxesAndTextDirectionsComeFromTheirProperties) {
    write("views.json", R"({"root": {"type": "Layout", "name": "root", "children": [
        {"type": "ScrollView", "name": "scroll", "size": [300, 200], "innerSize": [300, 900], "clipping": false,
         "children": [{"type": "Node", "name": "inside", "position": [10, 880]}]},
        {"type": "ListView", "name": "strip", "size": [400, 100], "direction": "horizontal", "itemsMargin": 10,
         "gravity": "bottom", "children": [{"type": "Widget", "name": "a", "size": [50, 40]},
                                           {"type": "Widget", "name": "b", "size": [60, 40]}]},
        {"type": "EditBox", "name": "edit", "size": [200, 40], "background": "edit_bg.png", "fontColor": [1, 2, 3],
         "placeholderColor": [9, 9, 9], "placeholder": "name"},
        {"type": "Text", "name": "news", "text": "abc", "direction": "rtl"}]}})");
    auto r = reader.load("views.json");
    ASSERT_TRUE(r.ok);
    kit.show(r.root);
    Node& root = *r.root;
    auto* sv = find<ScrollView>(root, "scroll");
    ASSERT_NE(sv, nullptr);
    EXPECT_EQ(sv->getInnerContainerSize(), Size(300, 900));
    EXPECT_EQ(root.findDescendantByName("inside")->getParent(), &sv->getInnerContainer()) << "children scroll with it";
    // y grows upwards, so a container 900 high in a view 200 high needs y = -700 for their top
    // edges to meet.
    EXPECT_FLOAT_EQ(sv->getInnerContainerPosition().y, 200 - 900) << "its top shows first";
    EXPECT_EQ(sv->clipRect(), nullptr);
    auto* strip = find<ListView>(root, "strip");
    ASSERT_NE(strip, nullptr);
    // The items take 50 + 10 + 60 = 120 of the width, yet the container is never narrower than the
    // view's 400.
    EXPECT_EQ(strip->getInnerContainerSize(), Size(400, 100));
    // Anchored at their centres, from the left, 10 apart, at the bottom.
    EXPECT_EQ(find(root, "a")->getPosition(), Vec2(25, 20));
    EXPECT_EQ(find(root, "b")->getPosition(), Vec2(50 + 10 + 30, 20));
    auto* edit = find<EditBox>(root, "edit");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getBackground(), "edit_bg.png");
    EXPECT_EQ(edit->getFontColor(), (Color{1, 2, 3}));
    // No text has been entered, so the label is showing the placeholder.
    EXPECT_EQ(edit->label().getTextColor(), (Color{9, 9, 9})) << "the placeholder shows in its colour";
    auto* news = find<Text>(root, "news");
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->label().getBaseDirection(), TextDirection::RightToLeft);
    // "abc" alone would read left to right; the property decides the direction, not the letters.
    EXPECT_TRUE(news->label().getTextLayout().rightToLeft);
}
