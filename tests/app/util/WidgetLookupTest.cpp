// Binding widgets by name (recorded names of loaded layouts, engine names of
// any tree), the numbered arrays, rows in the reading direction, mirroring
// for the Arabic version and texts cut to a width on a measuring label.
#include <gtest/gtest.h>

#include "app/controllers/WidgetPlacing.h"
#include "app/widgets/ToolkitFixture.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/uiloader.h"
#include "platform/core/Log.h"
#include "platform/engine/Utf8.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using namespace varo;
namespace fc = varo::functionCommon;
using toolkit_test::ToolkitTest;

namespace {

// The gaps in the numbers matter to the tests below: btn_pos_ lacks 2 and lab_desc_ lacks 3, while
// each has a node beyond its gap. The name "twice" stands on two nodes that only their tags tell
// apart.
const char* kScreen = R"({"layout": 1, "root": {"type": "Node", "name": "screen", "children": [
    {"type": "Text", "name": "lab_title", "text": "Title"},
    {"type": "Node", "name": "list", "children": [
        {"type": "Node", "name": "btn_pos_0"}, {"type": "Node", "name": "btn_pos_1"},
        {"type": "Node", "name": "btn_pos_3"}, {"type": "Node", "name": "lab_desc_1"},
        {"type": "Node", "name": "lab_desc_2"}, {"type": "Node", "name": "lab_desc_4"}]},
    {"type": "Node", "name": "twice", "tag": 1}, {"type": "Node", "name": "twice", "tag": 2}]}})";

// Every test gets a freshly loaded tree and an empty store. The screen pointer owns the root, so
// the raw pointers handed to the lookups stay valid for the whole test.
class WidgetLookupTest : public ToolkitTest {
protected:
    WidgetLookupTest() {
        writeAsset("screen.json", kScreen);
        // Loading through uiloader is what records the names getWidget searches by; a tree read by
        // the engine's own LayoutReader has none, as the second test shows.
        screen = uiloader::shared().load("screen.json")->root;
    }
    plat::Node::Ptr screen;
    WidgetStore store{"LookupScreen"};
};

TEST_F(WidgetLookupTest, AFoundWidgetGoesIntoTheStoreUnderItsName) {
    fc::Target target{screen.get(), &store};
    // The last argument is the visibility given to the widget that is found, so false hides it
    // here.
    plat::Node* title = fc::getWidget(target, "Label", "lab_title", false);
    ASSERT_TRUE(title);
    EXPECT_FALSE(title->isVisible()) << "show sets the visibility";
    EXPECT_EQ(store.get<plat::ui::Text>("lab_title"), title);

    EXPECT_EQ(fc::getWidget(target, "Label", "lab_missing"), nullptr);
    EXPECT_EQ(store.size(), 1u) << "a name the tree lacks leaves the store as it was";

    plat::LogCapture log;
    // A list of names does not stop at a miss: "nothing" is reported, and btn_pos_3 after it still
    // reaches the store.
    fc::getWidget(target, "Layout", std::vector<std::string>{"list", "nothing", "btn_pos_3"});
    EXPECT_TRUE(store.optional("list", "asked of the store") && store.optional("btn_pos_3", "asked of the store"));
    fc::getChildWidget(target, "Layout", std::vector<std::string>{"nowhere"});
    // Every miss of the family is told against the store's owner.
    EXPECT_EQ(kit.takeMissingWidgets(),
              (std::vector<std::string>{"LookupScreen: no widget \"lab_missing\"",
                                        "LookupScreen: no widget \"nothing\"", "LookupScreen: no widget \"nowhere\""}));
    // This variant takes the bare root and no store, so the miss is reported under the root's own
    // name, "screen".
    fc::getWidget_(screen.get(), "Label", "lab_gone");
    EXPECT_EQ(kit.takeMissingWidgets(), std::vector<std::string>{"screen: no widget \"lab_gone\""})
        << "without a store, against the tree searched";

    // Without a root the call is turned down before any search: it leaves a line in the log and
    // adds nothing to the list of missing widgets.
    fc::getWidget({nullptr, &store}, "Label", "lab_title");
    EXPECT_TRUE(log.contains("functionCommon.getWidget param error"));
    EXPECT_TRUE(kit.takeMissingWidgets().empty()) << "a refused call is no miss";
}

TEST_F(WidgetLookupTest, EngineNamesServeTreesOfEveryKind) {
    // The same asset as the fixture's, read by the engine: its nodes carry engine names only, so
    // getWidget misses where getCCSWidget finds.
    auto engineTree = plat::ui::LayoutReader::shared().load("screen.json").root;
    fc::Target target{engineTree.get(), &store};
    EXPECT_EQ(fc::getWidget(target, "Label", "lab_title"), nullptr) << "no recorded names on the engine's tree";
    fc::getCCSWidget(target, "Label", {"lab_title", "absent"});
    EXPECT_TRUE(store.optional("lab_title", "asked of the store"));
    // The first miss comes from the getWidget call above, the second from getCCSWidget, which
    // found lab_title and reported only "absent".
    EXPECT_EQ(kit.takeMissingWidgets(), (std::vector<std::string>{"LookupScreen: no widget \"lab_title\"",
                                                                  "LookupScreen: no widget \"absent\""}));
    // No lab_desc_0 exists, yet the run is found from 1. It takes 1 and 2, ends at the missing 3
    // and so never gets to lab_desc_4.
    auto arr = fc::getWidgetArrayFromTarget(engineTree.get(), "lab_desc_");
    ASSERT_TRUE(arr);
    EXPECT_EQ(arr->size(), 2u) << "stops at the first number missing";
    EXPECT_TRUE(kit.takeMissingWidgets().empty()) << "the end of a run is no miss";

    WidgetStore all{"AllOfIt"};
    fc::getAllChildFromWidget(engineTree.get(), all);
    EXPECT_EQ(all.get("twice")->getTag(), 2) << "a later node of one name replaces an earlier one";
    // The root itself is collected too, not only what hangs below it.
    EXPECT_EQ(all.get("screen"), engineTree.get());
}

TEST_F(WidgetLookupTest, NumberedArraysKeepTheirNumbers) {
    fc::Target target{screen.get(), &store};
    // Asks for the numbers 0 to 3 and hides what it finds. Unlike the open-ended run, a missing
    // number is reported and passed over, so btn_pos_3 is still found.
    auto pos = fc::getWidgetArray(target, "Button", "btn_pos_", 4, 0, false);
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->size(), 3u);
    // The keys are the numbers in the names, not positions: the third widget found is at 3, and 2
    // stays absent instead of closing up.
    for (int i : {0, 1, 3}) {
        ASSERT_TRUE(pos->count(i)) << i;
        EXPECT_EQ(*uiloader::recordedName(*pos->at(i)), "btn_pos_" + std::to_string(i));
        EXPECT_FALSE(pos->at(i)->isVisible());
    }
    EXPECT_FALSE(pos->count(2));
    // Taking the misses also empties the list, so the check further down sees only what the calls
    // after this one add.
    EXPECT_EQ(kit.takeMissingWidgets(), std::vector<std::string>{"LookupScreen: no widget \"btn_pos_2\""});

    EXPECT_FALSE(fc::getWidgetArray(target, "Button", "btn_pos_", 1, 1)) << "a count not above the first number";
    EXPECT_FALSE(fc::getWidgetArray(target, "Button", "btn_pos_", 0, 0));
    EXPECT_FALSE(fc::getWidgetArray({nullptr, nullptr}, "Button", "btn_pos_", 4, 0));

    auto desc = fc::getWidgetArrayWithoutNum(screen.get(), "lab_desc_");
    ASSERT_TRUE(desc);
    EXPECT_EQ(desc->size(), 2u);
    EXPECT_TRUE(desc->count(1) && desc->count(2));
    EXPECT_FALSE(fc::getWidgetArrayWithoutNum(nullptr, "lab_desc_"));
    EXPECT_TRUE(kit.takeMissingWidgets().empty()) << "the end of a run is no miss";

    plat::Node* title = fc::getWidget(target, "Label", "lab_title");
    // Neither an absent visibility nor a null widget may bring the call down; only the third call
    // has an effect that is checked.
    fc::setWidgetVisible(title, std::nullopt);
    fc::setWidgetVisible(nullptr, true);
    fc::setWidgetVisible(screen.get(), false);
    EXPECT_FALSE(screen->isVisible());
}

// Nodes of given widths under a parent of 400.
std::vector<plat::Node::Ptr> row(plat::Node& parent, std::initializer_list<float> widths) {
    std::vector<plat::Node::Ptr> nodes;
    for (float w : widths) {
        auto n = plat::Node::create();
        n->setContentSize({w, 20});
        // The anchor starts at 0.5 across and 0.3 up, so the checks can tell that sorting replaces
        // the x part and leaves the y part alone.
        n->setAnchorPoint({0.5f, 0.3f});
        parent.addChild(n);
        nodes.push_back(n);
    }
    return nodes;
}
// The pointers are borrowed: the vector of Ptr passed in, or the parent, has to keep the nodes
// alive while they are used.
std::vector<plat::Node*> raw(const std::vector<plat::Node::Ptr>& v) {
    std::vector<plat::Node*> r;
    for (auto& n : v) r.push_back(n.get());
    return r;
}

TEST_F(WidgetLookupTest, RowsRunInTheReadingDirection) {
    auto panel = plat::Node::create();
    panel->setContentSize({400, 100});
    struct Case {
        int language;
        float x1, x2, anchor;
    };
    // The start centres the widths alone: (400 - 100 - 60) / 2 = 120. The second follows after the
    // first's width and a gap of 5, at 120 + 100 + 5 = 225. Arabic counts from the right edge: 400
    // - 120 = 280, then 280 - 100 - 5 = 175.
    for (const Case c : {Case{LanguageType::ENGLISH, 120, 225, 0}, Case{LanguageType::ARABIC, 280, 175, 1}}) {
        playLanguage(c.language);
        auto two = row(*panel, {100, 60});
        fc::sortWidgetInRowByPanelWidth(raw(two), 400);
        EXPECT_FLOAT_EQ(two[0]->getPositionX(), c.x1);
        EXPECT_FLOAT_EQ(two[1]->getPositionX(), c.x2);
        EXPECT_EQ(two[1]->getAnchorPoint(), plat::Vec2(c.anchor, 0.3f));
    }
    for (const Case c :
         {Case{LanguageType::ENGLISH, 50, 50 + 200 + 5, 0}, Case{LanguageType::ARABIC, 50, 50 - 200 - 5, 1}}) {
        playLanguage(c.language);
        auto two = row(*panel, {100, 60});
        // At scale 2 the first node takes up 200 instead of 100, so the second lands at 255, or at
        // -155 in Arabic; a row may run past its parent's edge.
        two[0]->setScale(2);
        two[0]->setPosition(50, 7);
        fc::sortWidgetInRow(raw(two));
        EXPECT_FLOAT_EQ(two[0]->getPositionX(), c.x1) << "the first keeps its place";
        EXPECT_FLOAT_EQ(two[1]->getPositionX(), c.x2) << "its scaled width and 5 units on";
        EXPECT_EQ(two[0]->getAnchorPoint(), plat::Vec2(c.anchor, 0.3f));
    }
    // A grid of three filled in reading order: the fifth item stands second
    // of its row from the left, or from the right in Arabic.
    for (int language : {LanguageType::ENGLISH, LanguageType::ARABIC}) {
        playLanguage(language);
        const bool arabic = language == LanguageType::ARABIC;
        // The column is the index modulo the column count, counted from the other side in Arabic:
        // item 5 of three columns gives 2, or 2 - 2 = 0. The middle column is the same both ways.
        EXPECT_EQ(fc::readingColumn(0, 3), arabic ? 2u : 0u);
        EXPECT_EQ(fc::readingColumn(4, 3), 1u);
        EXPECT_EQ(fc::readingColumn(5, 3), arabic ? 0u : 2u);
        EXPECT_EQ(fc::readingColumn(3, 1), 0u) << "one column stands alone";
    }
}

TEST_F(WidgetLookupTest, MirroringMovesEachKindForTheArabicVersionOnly) {
    auto parent = plat::Node::create();
    parent->setContentSize({640, 100});
    auto make = [&](float anchorX) {
        auto n = plat::Label::createWithSystemFont("t", "", 20);
        n->setAnchorPoint({anchorX, 0.4f});
        n->setPosition(100, 50);
        parent->addChild(n);
        return n;
    };
    // x, anchorX and align are what Arabic should give; in Chinese every case must keep the 100,
    // 0.25 and Left it was made with.
    struct Case {
        const char* kind;
        bool setAlign;
        float x, anchorX;
        plat::TextHAlignment align;
    };
    // In a parent 640 wide, x = 100 mirrors to 640 - 100 = 540. The starting anchor of 0.25
    // separates the three outcomes: kept at 0.25, flipped to 0.75 or set to 1. Only a label with
    // setAlign turns its alignment, and mImage keeps both place and anchor.
    const Case cases[] = {{mirrorkind::mLayer, false, 540, 1, plat::TextHAlignment::Left},
                          {mirrorkind::mLabel, true, 540, 1, plat::TextHAlignment::Right},
                          {mirrorkind::mLabel, false, 540, 1, plat::TextHAlignment::Left},
                          {mirrorkind::mButton, false, 540, 0.25f, plat::TextHAlignment::Left},
                          {mirrorkind::mAnchor, false, 540, 0.75f, plat::TextHAlignment::Left},
                          {"", false, 540, 0.75f, plat::TextHAlignment::Left},
                          {mirrorkind::mImage, false, 100, 0.25f, plat::TextHAlignment::Left}};
    for (int language : {LanguageType::CHINESE, LanguageType::ARABIC}) {
        playLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.kind) + (language == LanguageType::ARABIC ? " arabic" : " chinese"));
            auto n = make(0.25f);
            fc::setAraVersionbPosition({{n.get(), c.kind, c.setAlign}});
            const bool arabic = language == LanguageType::ARABIC;
            EXPECT_FLOAT_EQ(n->getPositionX(), arabic ? c.x : 100);
            EXPECT_FLOAT_EQ(n->getAnchorPoint().x, arabic ? c.anchorX : 0.25f);
            EXPECT_EQ(n->getAnchorPoint().y, 0.4f);
            EXPECT_EQ(n->getHorizontalAlignment(), arabic ? c.align : plat::TextHAlignment::Left);
        }
    }
    // The language is still Arabic here, left by the last round of the loop above; the checks that
    // follow depend on that order.
    auto text = plat::ui::Text::create("t");
    text->setPosition(100, 0);
    parent->addChild(text);
    fc::setAraVersionbPosition({{text.get(), mirrorkind::mLabel, true}});
    EXPECT_EQ(text->label().getHorizontalAlignment(), plat::TextHAlignment::Right) << "on the widget's own alignment";
    // The first call took x from 100 to 540, and this one takes it back, 640 - 540 = 100.
    // Mirroring works on the current position, so it must run once per placing.
    fc::setAraVersionbPosition({{text.get(), mirrorkind::mButton}});
    EXPECT_FLOAT_EQ(text->getPositionX(), 100) << "twice mirrors back";
}

TEST_F(WidgetLookupTest, ATextLongerThanTheWidthIsCutOnItsMeasuringLabel) {
    // The fixed measurer: a Latin character is half an em, a Chinese one a
    // whole em; "abcdefghij" at 20 is 100 wide.
    auto fits = fc::convertOmissionText(101, "abcdefghij", 20);
    EXPECT_EQ(fits.text, "abcdefghij");
    EXPECT_EQ(fits.label, nullptr);
    // A text exactly as wide as the limit is already cut: 100 fails where 101 passed. The label
    // comes back only when a cut was made, and it carries the shortened text.
    auto cut = fc::convertOmissionText(100, "abcdefghij", 20);
    EXPECT_EQ(cut.text, "abcdef ...");
    ASSERT_TRUE(cut.label);
    EXPECT_EQ(cut.label->getString(), "abcdef ...");

    // Twelve characters at 20 make 240, so all four widths force a cut. Each character takes three
    // bytes in UTF-8, and a cut between them would show up as U+FFFD.
    const std::string chinese = "升级完成城市升级完成城市";
    for (float width : {60.0f, 75.0f, 90.0f, 130.0f}) {
        const std::string t = fc::convertOmissionText(width, chinese, 20).text;
        EXPECT_EQ(plat::utf8ToCodePoints(t).find(U'\uFFFD'), std::u32string::npos) << width << ": " << t;
    }
    // A width of 0 returns the text whole instead of cutting it away.
    EXPECT_EQ(fc::convertOmissionText(0, "abc", 20).text, "abc");
}

}  // namespace
