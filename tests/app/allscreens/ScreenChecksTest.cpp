// The all-screens checks on planted faults: each detector finds its fault
// and stays quiet on the sound form beside it.
#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/allscreens/ScreenChecks.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/UIViewController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/ViewsFixture.h"
#include "app/kit/window/WindowParts.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/scenes/MainLayer.h"
#include "app/scenes/ScreenHost.h"
#include "app/support/DemoCipherKey.h"
#include "app/support/ShownToPlayer.h"
#include "app/util/TextCatalogue.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"

using namespace varo;
using screenchecks::Finding;

namespace {

// Cases run with the default English rule, most in pairs about a boundary. "0.12345" has five
// decimals and is bad, while "3.2500" has four and passes. "nil" is bad as a word of its own, but
// "Nile", "nils" and "Vanil" pass.
TEST(ScreenChecksText, NamesWhatAPlayerShouldNeverRead) {
    struct Case {
        const char* text;
        bool bad;
    };
    // An underscore alone does not make a key: "5_000" is a number and passes, while
    // "reward_title_1" is caught even after "Reward: " and "prison_owner" after a line break.
    // Spaces round a key do not hide it either.
    for (const Case& c : {Case{"tip_default_title", true},
                          Case{"  Prison_Owner_Text ", true},
                          Case{"Owner: %{name}", true},
                          Case{"nil", true},
                          Case{"Power: nil", true},
                          Case{"unKnown", true},
                          Case{"Skill: unKnown", true},
                          Case{"10.566666666667/20", true},
                          Case{"0.12345", true},
                          Case{"Castle Lv. 6", false},
                          Case{"3.2500", false},
                          Case{"Level 12/20", false},
                          Case{"Nile", false},
                          Case{"nils", false},
                          Case{"Vanil", false},
                          Case{"unknown road", true},
                          Case{"Level: Unknown", true},
                          Case{"UNKNOWN", true},
                          Case{"unknowns", false},
                          Case{"1,234,567", false},
                          Case{"12:30:45", false},
                          Case{"HP_MAX", true},
                          Case{"Reward: reward_title_1", true},
                          Case{"Bonus of ATTACK_BONUS", true},
                          Case{"Owner:\nprison_owner", true},
                          Case{"Skill 3 of 5_000", false},
                          Case{"e-mail me at tom@x.org", false},
                          Case{"Troops: 500", false},
                          Case{"", false}})
        EXPECT_EQ(screenchecks::badText(c.text).has_value(), c.bad) << '"' << c.text << '"';
}

// A constant's name in capitals reads as a word in English only.
TEST(ScreenChecksText, NamesAConstantInCapitalsInTheOtherLanguages) {
    struct Case {
        const char* text;
        // The verdict expected for the same text when the screen is in English and when it is in
        // another language.
        bool english, other;
    };
    // "ENGLISH" is the case that turns on the language. "HERO_POWER" is bad in both because of its
    // underscore. Short capitals such as "VIP", "BOSS" and "IW" pass in both, so that ranks and
    // tags are not taken for constants.
    for (const Case& c :
         {Case{"ENGLISH", false, true}, Case{"语言: ENGLISH", false, true}, Case{"HERO_POWER", true, true},
          Case{"VIP 3", false, false}, Case{"Босс BOSS", false, false}, Case{"ВИП", false, false},
          Case{"English", false, false}, Case{"IW", false, false}, Case{"[IW] Iron Wolves", false, false}}) {
        EXPECT_EQ(screenchecks::badText(c.text, true).has_value(), c.english) << '"' << c.text << "\" in English";
        EXPECT_EQ(screenchecks::badText(c.text, false).has_value(), c.other) << '"' << c.text << "\" elsewhere";
    }
}

// Labels on the kit's stage (fixed measurer: "abc" at size 20 is 30 x 25).
class ScreenChecksPlacement : public views_test::ViewsTest {
public:
    // The parent of whatever a test plants. Its name begins the paths in the findings, which is
    // why the expected details start with "planted/".
    std::shared_ptr<plat::Node> root = plat::Node::create();
    ScreenChecksPlacement() {
        root->setName("planted");
        kit.scene().addChild(root);
    }
    // The kit belongs to the base class, which is destroyed after this body has run, so the root
    // can still be taken off its scene here.
    ~ScreenChecksPlacement() override { root->removeFromParent(); }

    // Adds a one-line label whose lower left corner is at `at`, under `parent` or else under the
    // root. The measurer gives 10 points a letter and 25 a line, so "Castle" at (20, 20) covers x
    // 20 to 80 and y 20 to 45. The tree owns the label; the returned pointer holds only while the
    // label stays in it.
    plat::Label* label(const std::string& name, const std::string& text, plat::Vec2 at, plat::Node* parent = nullptr) {
        auto l = plat::Label::createWithSystemFont(text, "", 20);
        l->setName(name);
        // With the anchor in the corner, `at` is where the text begins. The sprites and buttons
        // below keep their default anchor and are placed by their centre, which matters when
        // working out whether two things touch.
        l->setAnchorPoint({0, 0});
        l->setPosition(at);
        (parent ? parent : root.get())->addChild(l);
        return l.get();
    }
    // Runs the label check alone, in English and with no glossary, and keeps just the kinds in the
    // order found. The other detectors run through all() instead.
    std::vector<std::string> kinds() const {
        const auto size = plat::Director::shared().getWinSize();
        std::vector<std::string> out;
        for (const Finding& f : screenchecks::labelFindings(*root, plat::Rect(0, 0, size.width, size.height)))
            out.push_back(f.kind);
        return out;
    }
    // Every check of the drawn tree and its picture, with the lists named.
    std::vector<Finding> all(const std::vector<std::string>& filled = {}) const {
        const auto size = plat::Director::shared().getWinSize();
        const plat::Rect screen(0, 0, size.width, size.height);
        // The order of the calls from here on is part of the tests: labels, buttons, places,
        // contrast, lists. The plants compare whole vectors of kinds, so moving one call changes
        // what a plant with two findings must expect.
        auto found = screenchecks::labelFindings(*root, screen);
        const auto add = [&](std::vector<Finding> more) { found.insert(found.end(), more.begin(), more.end()); };
        add(screenchecks::buttonFindings(*root, screen));
        add(screenchecks::placeFindings(*root, screen));
        // The labels are gathered first because pictureUnder() hides exactly these to draw the
        // ground beneath them, and contrastFindings() then reads that picture within the same
        // labels' boxes.
        const auto labels = screenchecks::shownLabels(*root);
        add(screenchecks::contrastFindings(labels, screenchecks::pictureUnder(labels)));
        add(screenchecks::listFindings(*root, filled));
        return found;
    }
    static std::vector<std::string> kindsOf(const std::vector<Finding>& findings) {
        std::vector<std::string> out;
        for (const Finding& f : findings) out.push_back(f.kind);
        return out;
    }
    // A fault planted over the stage's ground, the kinds every check finds
    // of it, in the checks' order, and a part of the first finding's detail.
    struct Plant {
        const char* what;
        std::function<void(ScreenChecksPlacement&)> plant;
        // The complete list of expected kinds. A plant with a sound form beside its fault relies
        // on this, since a finding on the sound form would make the list longer and fail the test.
        std::vector<std::string> found;
        // Looked for in the first finding alone. The empty default is found in any string, so a
        // plant without a name passes this part.
        const char* names = "";
    };
    // Each plant alone on the stage (what stands below z 0, the ground,
    // stays), found as it says.
    void expectEachPlant(const std::vector<Plant>& plants) {
        for (const Plant& p : plants) {
            // The loop walks a copy of the child list, as removeFromParent() changes the real one
            // during the walk. Children below z 0 stay, so the dark ground added at z -10 serves
            // all plants of a test.
            for (auto& child : std::vector<std::shared_ptr<plat::Node>>(root->getChildren()))
                if (child->getLocalZOrder() >= 0) child->removeFromParent();
            p.plant(*this);
            // No list names are passed, so an empty list is reported here just when it is shown on
            // the stage, not for being absent.
            const auto found = all();
            EXPECT_EQ(kindsOf(found), p.found) << p.what << screenchecks::describe(found);
            // Guards the indexing below: a plant that expects nothing, or whose fault went
            // unfound, leaves the vector empty.
            if (!found.empty()) {
                EXPECT_NE(found[0].detail.find(p.names), std::string::npos) << found[0].detail;
            }
        }
    }
    // A named picture of `size` at `at` on the stage.
    void picture(const char* name, const char* image, plat::Vec2 at, plat::Size size) {
        // The sprite is given its size outright, so a plant's geometry does not depend on whether
        // the picture exists. It is centred on `at`: a 36-point badge at x 100 covers 82 to 118.
        auto p = plat::Sprite::create(image, size);
        p->setName(name);
        p->setPosition(at);
        root->addChild(p);
    }
    // Makes a 120 by 48 button centred on `at`, so one at (100, 100) covers x 40 to 160 and y 76
    // to 124. An image name with "#" in front asks for a sprite frame, one without asks for a
    // file. As with label(), the tree keeps the ownership.
    plat::ui::Button* button(const std::string& name, const std::string& image, plat::Vec2 at,
                             const std::string& title = {}, plat::Node* parent = nullptr) {
        auto b = plat::ui::Button::create(image);
        b->setName(name);
        b->setContentSize({120, 48});
        b->setPosition(at);
        // The title is left unset when none is given, which is what makes a plain frame count as
        // blank.
        if (!title.empty()) b->setTitleText(title);
        (parent ? parent : root.get())->addChild(b);
        return b.get();
    }
};

TEST_F(ScreenChecksPlacement, ASoundScreenGivesNoFinding) {
    // This label and the next are 15 points apart: y 20 to 45 and y 60 to 85.
    label("a", "Castle", {20, 20});
    label("b", "Level 6", {20, 60});
    // A wrap width turns on the out-of-box check for this label, which the two above do not have.
    // A text that wraps within its 100 points must pass it.
    label("wrapped", "a text that wraps", {200, 200})->setDimensions(100, 0);
    // A row scrolled out of its list's box is not seen.
    auto list = plat::ui::Layout::create();
    list->setContentSize({200, 100});
    list->setClippingEnabled(true);
    list->setPosition(300, 500);
    root->addChild(list);
    // In the stage's space this row stands at y 200 to 225, while its list shows y 500 to 600, so
    // the clip leaves nothing of it.
    label("scrolled", "far below the list", {0, -300}, list.get());
    // A boxed row cut by the list's bottom edge: its hidden part lies under
    // a button's caption below the list, which is not an overlap.
    label("cut", "cut row", {0, -15}, list.get())->setDimensions(120, 30);
    // The cut row's box spans y 485 to 515 and this caption y 470 to 495, so the uncut boxes share
    // 10 points. The list starts at y 500, so what is seen of the row is clear of the caption.
    label("below", "Upgrade", {310, 470});
    // A boxed row cut by a list that ends at the screen's bottom edge.
    auto atEdge = plat::ui::Layout::create();
    atEdge->setContentSize({200, 100});
    atEdge->setClippingEnabled(true);
    // The list's lower edge is the screen's, at y 0. The row in it spans y -15 to 15, and without
    // the cut to the clipping box its lower half would be reported as off the screen.
    atEdge->setPosition(20, 0);
    root->addChild(atEdge);
    label("edge", "last row", {0, -15}, atEdge.get())->setDimensions(120, 30);
    // A label hidden, or under a hidden parent, is not seen either.
    label("hidden", "Castle", {20, 20})->setVisible(false);
    // An empty vector is expected, so a false finding on one of the sound forms above fails the
    // test.
    EXPECT_EQ(kinds(), std::vector<std::string>{});
}

TEST_F(ScreenChecksPlacement, FindsEachPlantedFault) {
    struct Case {
        const char* what;
        std::function<void(ScreenChecksPlacement&)> plant;
        std::vector<std::string> found;
    };
    // Taken from the director rather than written as numbers, so the plants at the right and top
    // edges follow the stage's size.
    const auto size = plat::Director::shared().getWinSize();
    const std::vector<Case> cases = {
        {"a key",
         [](auto& t) {
             t.label("k", "tip_missing_key", {20, 20});
         },
         {screenchecks::kText}},
        {"a long level",
         [](auto& t) {
             t.label("lv", "10.566666666667/20", {20, 20});
         },
         {screenchecks::kText}},
        {"off the right edge",
         [&](auto& t) {
             // Fifteen characters take 150 points and just 40 are left before the edge, so the
             // text runs 110 points off.
             t.label("r", "a text too long", {size.width - 40, 20});
         },
         {screenchecks::kOffScreen}},
        {"above the top",
         [&](auto& t) {
             // The line is 25 points high and starts 5 below the top, so 20 points of it are above
             // the screen.
             t.label("t", "title", {20, size.height - 5});
         },
         {screenchecks::kOffScreen}},
        {"lines taller than a fixed box",
         [](auto& t) {
             // Six letters fit in 60 points, so no two of these words share a line ("one two"
             // needs 70). The text takes six lines in a box 30 points high.
             t.label("h", "one two three four five six", {20, 400})->setDimensions(60, 30);
         },
         {screenchecks::kOutOfBox}},
        {"a title wider than its button",
         [](auto& t) {
             auto button = plat::ui::Button::create();
             button->setContentSize({60, 40});
             button->setPosition(100, 100);
             // Here the label has no box of its own. It is held to the button it titles, which is
             // 60 points wide for thirteen characters.
             button->setTitleText("Сервер выбран");
             t.root->addChild(button);
         },
         {screenchecks::kOutOfBox}},
        {"two labels on one another",
         [](auto& t) {
             t.label("x", "Troops", {20, 20});
             // "Power" covers x 30 to 80 and y 25 to 50, "Troops" x 20 to 80 and y 20 to 45, so
             // they share an area of 50 by 20 points.
             t.label("y", "Power", {30, 25});
         },
         {screenchecks::kOverlap}},
        {"a boxed row's seen part under a caption beyond its list",
         [](auto& t) {
             auto list = plat::ui::Layout::create();
             list->setContentSize({200, 100});
             list->setClippingEnabled(true);
             list->setPosition(300, 500);
             t.root->addChild(list);
             // The counterpart of the cut row on the sound screen. This row spans y 505 to 535,
             // inside the list's y 500 to 600, so the part the caption covers is really seen.
             // Clipping must not silence this overlap.
             t.label("row", "cut row", {0, 5}, list.get())->setDimensions(120, 30);
             t.label("over", "Upgrade", {310, 505});
         },
         {screenchecks::kOverlap}},
        {"a boxed row of a list that runs past the screen's bottom edge",
         [](auto& t) {
             auto list = plat::ui::Layout::create();
             list->setContentSize({200, 100});
             list->setClippingEnabled(true);
             // The list itself hangs 50 points below the screen, so its clipping box reaches y -50
             // and does not cut the row at the edge. The row spans y -20 to 10 and is truly off
             // the screen.
             list->setPosition(20, -50);
             t.root->addChild(list);
             t.label("row", "last row", {0, 30}, list.get())->setDimensions(120, 30);
         },
         {screenchecks::kOffScreen}},
        {"a label drawn twice",
         [](auto& t) {
             // Both labels have the same name, text and place. The pair must count as an overlap,
             // so labels may not be told apart by path or text when they are compared.
             t.label("x", "Mail", {20, 20});
             t.label("x", "Mail", {20, 20});
         },
         {screenchecks::kOverlap}},
    };
    for (const Case& c : cases) {
        // Clears the stage so that one plant cannot overlap the next. This test has no ground to
        // keep, unlike expectEachPlant().
        root->removeAllChildren();
        c.plant(*this);
        EXPECT_EQ(kinds(), c.found) << c.what;
    }
}

// The stricter checks on a small planted screen over a dark ground: each
// plant is found, naming its widget, and the sound form beside it is not.
TEST_F(ScreenChecksPlacement, TheStricterChecksFindTheirPlants) {
    // The ground gives the contrast check a known colour to judge texts against. Its z of -10 puts
    // it under the plants and keeps expectEachPlant() from removing it.
    root->addChild(plat::LayerColor::create({20, 30, 40, 255}, plat::Director::shared().getWinSize()), -10);
    const std::vector<Plant> cases = {
        {"a titled button, an icon button and a frame with an icon on it",
         [](auto& t) {
             t.button("ok", "#button_confirm_normal_1.png", {100, 100}, "OK");
             t.button("close", "#btn_close.png", {300, 100});
             // The same plain frame as the confirm button, without a title. The icon added as its
             // child is what keeps it from being blank.
             auto* framed = t.button("go", "button_confirm_normal_1.png", {100, 300});
             framed->addChild(plat::Sprite::create("icon_gold.png", {30, 30}));
         },
         {}},
        {"a titled button its list scrolls mostly out of view, the title with it",
         [](auto& t) {
             auto list = plat::ui::Layout::create();
             list->setContentSize({200, 100});
             list->setClippingEnabled(true);
             list->setPosition(20, 500);
             t.root->addChild(list);
             // The button spans y -41 to 7 in its list, so a strip of 7 points shows and the
             // title's line is cut away. A button whose title is merely scrolled out of view must
             // not be called blank.
             t.button("cut", "#button_confirm_normal_1.png", {100, -17}, "Back", list.get());
         },
         {}},
        {"a blank button",
         [](auto& t) {
             t.button("blank", "#button_confirm_normal_1.png", {100, 100});
         },
         {screenchecks::kBlankButton},
         "planted/blank"},
        {"a go button bears its mark, where the gold button beside it is a plain frame",
         [](auto& t) {
             // Both are untitled. The picture's name decides: the go button's art counts as an
             // icon in itself, the gold one's as a plain frame.
             t.button("go", "#button_go_normal_1.png", {100, 100});
             t.button("gold", "#button_gold_normal_1.png", {300, 100});
         },
         {screenchecks::kBlankButton},
         "planted/gold"},
        {"a button the generator draws with no mark is a plain frame, one with a mark of its job is not",
         [](auto& t) {
             t.button("green", "#btn_green.png", {100, 100});
             t.button("rename", "#btn_rename.png", {300, 100});
         },
         {screenchecks::kBlankButton},
         "planted/green"},
        {"two buttons side by side drawn wider than the room between them; a button standing in another is its part, "
         "one laid on a band by design",
         [](auto& t) {
             // "cancel" covers x 140 to 260 and "ok" x 240 to 360, so they share 20 points where a
             // tap could land on either.
             t.button("cancel", "#button_cancel_normal_1.png", {200, 100}, "Cancel");
             t.button("ok", "#button_confirm_normal_1.png", {300, 100}, "OK");
             auto* cell = t.button("cell", "#button_confirm_normal_1.png", {200, 400}, "Row");
             // A child of the button it stands in, so the pair is one widget and is let be.
             t.button("inner", "#button_confirm_normal_1.png", {20, 20}, "x", cell);
             auto* band = t.button("band", "#button_confirm_normal_1.png", {200, 700}, "Name");
             band->setContentSize({300, 48});
             // At 40 by 40 it covers x 310 to 350 and y 680 to 720, wholly within the band's x 50
             // to 350 and y 676 to 724. Lying wholly on a button is not lying partly on it, so no
             // finding is due.
             t.button("rename", "#button_confirm_normal_1.png", {330, 700}, "+")->setContentSize({40, 40});
         },
         {screenchecks::kButtonOnButton},
         "planted/cancel lies on the button planted/ok"},
        {"two buttons apart, their rims touching",
         [](auto& t) {
             t.button("cancel", "#button_cancel_normal_1.png", {200, 100}, "Cancel");
             // The first button ends at x 260 and this one begins at 261. One point nearer the
             // sides would meet, two points nearer they would overlap.
             t.button("ok", "#button_confirm_normal_1.png", {321, 100}, "OK");
         },
         {}},
        {"a caption under its button",
         [](auto& t) {
             // The caption is added first and so drawn first, which puts the button on top of it.
             // The plant about a price laid wholly on a button uses the other order, where the
             // text counts as the title.
             t.label("caption", "Buy", {90, 90});
             t.button("buy", "#button_confirm_normal_1.png", {100, 100});
         },
         // The button it hides shows nothing then.
         {screenchecks::kOverWidget, screenchecks::kBlankButton},
         "planted/caption \"Buy\" lies under the button planted/buy"},
        {"a caption laid wholly on a button reads as its title",
         [](auto& t) {
             t.button("buy", "#button_confirm_normal_1.png", {100, 100});
             // The price covers x 80 to 130 and y 90 to 115, wholly inside the button, so it
             // clears the untitled button of being blank as well as of being crossed.
             t.label("price", "$4.99", {80, 90});
         },
         {}},
        {"a caption across a button's edge",
         [](auto& t) {
             t.button("buy", "#button_confirm_normal_1.png", {100, 100}, "x");
             // The price covers x 140 to 190 while the button ends at x 160. The button has a
             // title of its own, so the crossing is the single fault.
             t.label("price", "$4.99", {140, 110});
         },
         {screenchecks::kOverWidget},
         "crosses the edge of the button planted/buy"},
        {"a row's text across another row's icon; a figure on an icon is its badge, a level at its corner its own",
         [](auto& t) {
             // Builds a row whose icon covers x 270 to 330 and y 0 to 60 of it. The icon is left
             // unnamed, so the expected detail can give its row and no more.
             auto row = [&](const char* name, float y) {
                 auto cell = plat::Node::create();
                 cell->setName(name);
                 cell->setPosition(0, y);
                 t.root->addChild(cell);
                 auto icon = plat::Sprite::create("icon_item.png", {60, 60});
                 icon->setPosition(300, 30);
                 cell->addChild(icon);
                 return cell.get();
             };
             plat::Node* first = row("first", 300);
             t.label("count", "x5", {305, 32}, first);
             // At x 325 to 365 this crosses the icon's upper right corner. It stands in the same
             // row as the icon, at its corner, and is let be as the icon's own figure.
             t.label("level", "Lv.1", {325, 50}, first);
             plat::Node* second = row("second", 200);
             auto panel = plat::Node::create();
             second->addChild(panel);
             // In the stage's space the name covers x 240 to 340 and y 285 to 310, and the first
             // row's icon begins at y 300. The two share 10 points of height. The unnamed panel
             // between shows as "?" in the path.
             t.label("name", "Gold chest", {240, 85}, panel.get());
         },
         {screenchecks::kOverWidget},
         "planted/second/?/name \"Gold chest\" crosses the edge of the picture planted/first"},
        {"a count beside its avatar, on a plate of its own, running in over the avatar's side at its height; at the "
         "avatar's lower corner it is its figure",
         [](auto& t) {
             // In its panel the avatar covers x 5 to 75 and y 10 to 80. The fifteen-character
             // count starts at x 65, so it runs 10 points in over the avatar in both cells, and
             // the height alone tells the two cases apart.
             const auto cell = [&](const char* name, float y, plat::Vec2 count) {
                 auto panel = plat::Node::create();
                 panel->setName(name);
                 panel->setPosition(100, y);
                 t.root->addChild(panel);
                 auto avatar = plat::Sprite::create("avatar_1.png", {70, 70});
                 avatar->setName("img_fragment");
                 avatar->setPosition(40, 45);
                 panel->addChild(avatar);
                 // The plate is drawn over the avatar and holds the whole count. The finding is
                 // still expected: a plate of its own does not excuse a text that runs over its
                 // neighbour's side.
                 auto plate = plat::Sprite::create("sp9_num_bg.png", {190, 45});
                 plate->setPosition(count.x + 80, count.y + 12);
                 panel->addChild(plate);
                 t.label("lab_num", "0/Макс. уровень", count, panel.get());
             };
             // The count spans y 33 to 58, in the middle of the avatar's side, and is a fault. In
             // the cell below it spans y 0 to 25, at the lower corner, and is read as the avatar's
             // figure.
             cell("beside", 300, {65, 33});
             cell("below", 600, {65, 0});
         },
         {screenchecks::kOverWidget},
         "planted/beside/lab_num \"0/Макс. уровень\" crosses the edge of the picture planted/beside/img_fragment"},
        {"a badge's figure on its circle across a line; without its circle the figure crosses the line",
         [](auto& t) {
             auto line = plat::Sprite::create("div_line.png", {600, 4});
             line->setPosition(300, 295);
             t.root->addChild(line);
             // The circle covers x 82 to 118 and y 282 to 318, over the line at y 293 to 297. The
             // "6" lies wholly on the circle, which hides the line behind it; the "5", at x 395,
             // has no circle there.
             auto circle = plat::Sprite::create("badge.png", {36, 36});
             circle->setPosition(100, 300);
             t.root->addChild(circle);
             // The figures stand in tabs of their own, away from the line.
             auto tabs = plat::Node::create();
             t.root->addChild(tabs);
             for (const char* name : {"first", "second"}) {
                 auto tab = plat::Node::create();
                 tab->setName(name);
                 tabs->addChild(tab);
             }
             t.label("count", "6", {95, 290}, tabs->getChildByName("first"));
             t.label("loose", "5", {395, 290}, tabs->getChildByName("second"));
         },
         {screenchecks::kOverWidget},
         "planted/?/second/loose \"5\" crosses the edge of the picture"},
        {"texts under an effect's rays",
         [](auto& t) {
             t.label("title", "Rewards", {100, 400});
             auto rays = plat::Sprite::create("rays.png", {200, 200});
             rays->setPosition(120, 410);
             // The rays are added after the title and cover it, but at 160 of 255 they are partly
             // see-through, so the title still shows. An opaque picture there would be a finding.
             rays->setOpacity(160);
             t.root->addChild(rays);
         },
         {}},
        {"two texts that share a pixel",
         [](auto& t) {
             t.label("a", "Troops", {20, 20});
             // The first text ends at y 45 and this one begins at 44. One shared point of height
             // is enough for an overlap.
             t.label("b", "Power", {20, 44});
         },
         {screenchecks::kOverlap}},
        {"a text shrunk below a readable size",
         [](auto& t) {
             // The size that counts is the one after scaling: 20 times 0.5 is 10, under the
             // smallest allowed 12.
             t.label("tiny", "Level 6", {20, 20})->setScale(0.5f);
         },
         {screenchecks::kSmallText},
         "drawn at 10 points"},
        {"a text as dark as its ground; an outline makes one readable",
         [](auto& t) {
             // Against the ground's (20, 30, 40) this colour has a contrast of about 1.3 to 1, far
             // under the 3 to 1 asked for. The second label has the same colour, and its white
             // outline of 2 points is what saves it.
             t.label("dark", "Castle", {20, 20})->setTextColor({40, 50, 60, 255});
             auto* outlined = t.label("outlined", "Castle", {20, 200});
             outlined->setTextColor({40, 50, 60, 255});
             outlined->enableOutline({255, 255, 255, 255}, 2);
         },
         {screenchecks::kContrast},
         "planted/dark"},
        {"a dark text whose outline is a hairline is judged against its ground",
         [](auto& t) {
             auto* hairline = t.label("hairline", "Castle", {20, 20});
             hairline->setTextColor({40, 50, 60, 255});
             // The one difference from the outlined label in the plant before is the width, 1
             // instead of 2. An outline this thin does not carry the text, so the fill is compared
             // with the ground.
             hairline->enableOutline({255, 255, 255, 255}, 1);
         },
         {screenchecks::kContrast},
         "planted/hairline"},
    };
    expectEachPlant(cases);
}

// Where the widgets stand, planted as the screens' faults were found: an
// unsized code-made button in a list's row (the confirm picture's 280 points
// take it past the row and off the screen), a Russian caption past its
// button, a picture laid over a text, a help button mirrored off the screen
// in Arabic, a picture past its window's body and two frames partly on one
// another. Each is found naming its widget; the sound form beside it is not.
TEST_F(ScreenChecksPlacement, FindsWidgetsPastTheirRowButtonWindowAndScreen) {
    root->addChild(plat::LayerColor::create({20, 30, 40, 255}, plat::Director::shared().getWinSize()), -10);
    const auto size = plat::Director::shared().getWinSize();
    // A list of rows 640 by 110, as the ranks' list has them.
    const auto listWithRow = [&](auto& t) {
        // The list is as wide as the screen. A row's right edge is therefore the screen's too, and
        // what passes it is cut by the list's view, so the fault shows as leaving the row and not
        // as leaving the screen.
        auto list = plat::ui::ListView::create({size.width, 400});
        list->setName("list_ranks");
        list->setPosition(0, 300);
        t.root->addChild(list);
        auto row = plat::ui::Layout::create();
        row->setName("row");
        row->setContentSize({size.width, 110});
        list->pushBackCustomItem(row);
        // Lays the row out before a widget is put in it, so that the row already stands in its
        // place when the plant is measured. The list owns the row that is returned.
        list->doLayout();
        return row.get();
    };
    // A help button at `at` in a holder of no width at `holder`, turned for
    // Arabic as a screen turns its head: its x becomes the holder's width,
    // none, less its x.
    const auto helpMirroredInArabic = [](ScreenChecksPlacement& t, plat::Vec2 holder, plat::Vec2 at) {
        // The language is shared by the whole run. It is Arabic just for the turning of the button
        // and is set back to English before the checks run, so the plants after this one are not
        // mirrored. The button keeps the turned position.
        functionCommon::setGameLanguage(LanguageType::ARABIC);
        functionCommon::setMultiLanguagePostfix();
        auto head = plat::Node::create();
        head->setPosition(holder);
        t.root->addChild(head);
        auto* help = t.button("btn_help", "#btn_help.png", at, {}, head.get());
        // The holder has no size, so a button at x 40 ends at 0 - 40 = -40. In a holder at x 40
        // its centre is then on the screen's left edge, and half of its 120 points is off the
        // screen.
        functionCommon::setAraVersionbPosition({{help, mirrorkind::mButton, false}});
        functionCommon::setGameLanguage(LanguageType::ENGLISH);
        functionCommon::setMultiLanguagePostfix();
    };
    // A button made in code on the confirm picture (280 by 80 points).
    const auto confirmButton = [](const char* name, const char* title) {
        auto button = WindowParts::button("button_confirm_normal_1.png", "button_confirm_normal_1.png",
                                          "button_confirm_normal_1.png", std::string(title));
        button->setName(name);
        return button;
    };
    const std::vector<Plant> cases = {
        {"a code-made button given its size in its row",
         [&](auto& t) {
             auto button = confirmButton("btn_detail", "Info");
             // At 140 points wide and centred on x 530, the button covers x 460 to 600 of a row
             // 640 wide.
             button->setButtonSize(140, 60);
             button->setPosition(530, 55);
             listWithRow(t)->addChild(button);
         },
         {}},
        // A code-made button now takes its width from its place; planted at
        // the confirm picture's own 280 points, as it stood before.
        {"a code-made button at the confirm picture's width in a row",
         [&](auto& t) {
             auto button = confirmButton("btn_detail", "Info");
             // At 280 points it covers x 390 to 670, which is 30 points past the row's end at 640.
             button->setButtonSize(280, 80);
             button->setPosition(530, 55);
             listWithRow(t)->addChild(button);
         },
         // The list's view keeps it on the screen.
         {screenchecks::kOutOfHolder},
         "list_ranks/?/row/btn_detail runs out of its row planted/list_ranks/?/row"},
        {"a text a sized button holds, hung below it past the row",
         [&](auto& t) {
             auto button = confirmButton("btn_forge", "Forge");
             button->setButtonSize(140, 60);
             button->setPosition(530, 55);
             // The button itself fits its row, but this text starts 70 points below the button's
             // origin. With the button at y 55 that is -15 at the highest, under the row's bottom.
             // What a widget holds must be measured as well as the widget.
             t.label("lab_lack", "Not enough materials", {-60, -70}, button.get());
             listWithRow(t)->addChild(button);
         },
         {screenchecks::kOutOfHolder},
         "row/btn_forge/lab_lack runs out of its row"},
        {"a text past its row and a cell's badge half above its top",
         [&](auto& t) {
             plat::Node* row = listWithRow(t);
             t.label("lab_name", "Name", {20, 40}, row);
             // The badge spans y 95 to 120 in a row 110 high, so it stands 10 points above the
             // top. The name beside it, y 40 to 65, is the sound form.
             t.label("lab_badge", "12", {300, 95}, row);
         },
         {screenchecks::kOutOfHolder},
         "row/lab_badge runs out of its row"},
        {"a picture cut by a clip inside its row, as an avatar by its frame",
         [&](auto& t) {
             auto clip = plat::ui::Layout::create();
             clip->setContentSize({80, 80});
             clip->setClippingEnabled(true);
             clip->setPosition(20, 15);
             // Uncut, the avatar would span y -45 to 155 of a row 110 high. The clip leaves y 15
             // to 95 of it, and that seen part is what must lie within the row.
             auto avatar = plat::Sprite::create("avatar.png", {160, 200});
             avatar->setName("img_avatar");
             avatar->setPosition(40, 40);
             clip->addChild(avatar);
             listWithRow(t)->addChild(clip);
         },
         {}},
        {"a Russian caption past its sized button, fitted to a wider room than the button's",
         [&](auto& t) {
             auto button = confirmButton("btn_get", "Получить фрагменты");
             button->setButtonSize(120, 48);
             // A sized button fits its titles to itself unless asked otherwise.
             button->fitButtonLabels(400);
             button->setPosition(200, 200);
             t.root->addChild(button);
         },
         {screenchecks::kOutOfBox},
         "btn_get/? runs past its button: \"Получить фрагменты\""},
        {"a picture over a text",
         [](auto& t) {
             t.label("lab_cost", "Oil upkeep", {100, 500});
             auto icon = plat::Sprite::create("icon_oil.png", {60, 60});
             icon->setName("img_oil");
             icon->setPosition(130, 510);
             // Added after the text, the icon is drawn on top and covers x 100 to 160 of a text
             // that spans x 100 to 200.
             t.root->addChild(icon);
         },
         {screenchecks::kOverWidget},
         "\"Oil upkeep\" lies under the picture planted/img_oil"},
        {"a price laid across its small coin icon; a title on its wider bar is the bar's",
         [](auto& t) {
             t.picture("img_coin", "icon_coin.png", {340, 300}, {28, 28});
             // The price is 60 points wide, x 320 to 380, and the coin 28, x 326 to 354. The text
             // sticks out on both sides, so it cannot pass as a figure on the icon. The same text
             // on the 300-point bar below lies wholly within it.
             t.label("lab_coin", "12,300", {320, 290});
             t.picture("img_bar", "title_bar.png", {340, 700}, {300, 40});
             t.label("lab_title", "12,300", {320, 690});
         },
         {screenchecks::kOverWidget},
         "\"12,300\" crosses the edge of the picture planted/img_coin"},
        {"a help button mirrored off the screen in Arabic, by a holder of no width",
         [&](auto& t) {
             helpMirroredInArabic(t, {40, 800}, {40, 0});
         },
         {screenchecks::kOffScreen},
         "planted/?/btn_help runs off the screen"},
        {"a help button mirrored wholly off the screen in Arabic, across a holder of no width",
         [&](auto& t) {
             // The button's centre goes from x 580 to -580, so it covers -640 to -520 and nothing
             // of it is left to see. This must be worded apart from a button that is half off.
             helpMirroredInArabic(t, {0, 0}, {580, 800});
         },
         {screenchecks::kOffScreen},
         "planted/?/btn_help lies wholly off the screen"},
        {"a badge past the screen's right edge, a dot wholly beyond it; a panel laid to the edge and past it, and a "
         "badge inside, are let be",
         [](auto& t) {
             const float right = plat::Director::shared().getWinSize().width;
             // Centred 10 points inside the edge and 36 wide, the badge reaches 18 - 10 = 8 points
             // past it, the figure the expected detail gives.
             t.picture("badge", "badge.png", {right - 10, 600}, {36, 36});
             t.picture("dot", "reddot.png", {right + 30, 500}, {20, 20});
             // This reaches 50 points past the edge, but at 300 points wide it is no small mark
             // (64 at most), so it is taken for a ground laid to the edge on purpose.
             t.picture("ground", "panel_bg.png", {right - 100, 300}, {300, 100});
             t.picture("inside", "badge.png", {right - 30, 400}, {36, 36});
         },
         {screenchecks::kOffScreen, screenchecks::kOffScreen},
         "the mark planted/badge (badge.png) runs off the screen by 8 points"},
        {"two frames partly on one another; a selection frame round a frame holds it",
         [](auto& t) {
             t.picture("material_1", "item_frame_1.png", {200, 400}, {100, 100});
             // The first frame covers x 150 to 250 and this one x 220 to 320, sharing 30 points.
             // The 110-point selection frame below wholly holds the 100-point one inside it, and
             // holding is not a partial overlap.
             t.picture("material_2", "item_frame_2.png", {270, 400}, {100, 100});
             t.picture("chosen", "select_kuang.png", {200, 600}, {110, 110});
             t.picture("piece", "item_frame_1.png", {200, 600}, {100, 100});
         },
         {screenchecks::kFrameOnFrame},
         "planted/material_1 (item_frame_1.png) lies partly on the frame planted/material_2"},
    };
    expectEachPlant(cases);
}

// What a window holds stays on its body: the window's own parts (its close
// button on the corner, its title, its text) are let be, a picture laid past
// the body's edge is found.
TEST_F(ScreenChecksPlacement, FindsWhatRunsOutOfAWindowsBody) {
    auto window = WindowWithALabel::create({std::string("Rewards"), "Claim your chest", std::nullopt, std::nullopt});
    window->setPosition(plat::Director::shared().getWinSize().width / 2,
                        plat::Director::shared().getWinSize().height / 2);
    root->addChild(window);
    // Lets the window run for half a second before its parts are measured, so that places are
    // judged on a settled window.
    kit.advance(0.5);
    const auto placeKinds = [&] {
        const auto size = plat::Director::shared().getWinSize();
        return kindsOf(screenchecks::placeFindings(*root, plat::Rect(0, 0, size.width, size.height)));
    };
    // The baseline: the window as built gives no finding, so the one expected further down can
    // come just from the picture added next.
    EXPECT_EQ(placeKinds(), std::vector<std::string>{});
    auto chest = plat::Sprite::create("icon_chest.png", {80, 80});
    chest->setName("img_chest");
    // The picture is 80 points wide and centred 20 left of the content's origin, so it reaches 60
    // points past that side.
    chest->setPosition(-20, 40);
    window->contentView()->addChild(chest);
    const auto size = plat::Director::shared().getWinSize();
    const auto found = screenchecks::placeFindings(*root, plat::Rect(0, 0, size.width, size.height));
    // One finding and no other: the window's own parts stay let be while a stray picture is
    // reported.
    EXPECT_EQ(kindsOf(found), std::vector<std::string>{screenchecks::kOutOfHolder}) << screenchecks::describe(found);
    if (!found.empty()) {
        EXPECT_NE(found[0].detail.find("img_chest runs out of its window"), std::string::npos) << found[0].detail;
    }
}

// Pictures as the art draws them, frames of one sheet: a 48-px panel, a
// separator, an emblem at 64 and a swatch, cut from a larger texture so
// that the frame's size is what counts.
class ScreenChecksScaling : public ScreenChecksPlacement {
public:
    ScreenChecksScaling() {
        auto sheet = std::make_shared<plat::Texture>();
        sheet->key = "planted_sheet.png";
        sheet->size = {256, 256};
        sheet->pixels = std::make_shared<plat::Image>(256, 256, plat::Color{90, 70, 50, 255});
        // The frames are set side by side on the sheet, at x 0, 48, 96 and 160, and end at 164 of
        // its 256 pixels.
        float x = 0;
        for (const auto& [name, size] :
             std::vector<std::pair<std::string, plat::Size>>{{"planted_panel_bk.png", {48, 48}},
                                                             {"planted_line.png", {48, 4}},
                                                             {"planted_icon.png", {64, 64}},
                                                             {"planted_swatch.png", {4, 4}}}) {
            auto frame = std::make_shared<plat::SpriteFrame>();
            frame->name = name;
            frame->texture = sheet;
            frame->rect = plat::Rect(x, 0, size.width, size.height);
            x += size.width;
            // The frame cache is shared by the whole run. Registering the frames under one sheet
            // name lets the destructor take them out together, so that later tests do not find
            // them.
            plat::SpriteFrameCache::shared().addSpriteFrame(frame, "planted_sheet.plist");
        }
    }
    ~ScreenChecksScaling() override {
        plat::SpriteFrameCache::shared().removeSpriteFramesFromFile("planted_sheet.plist");
    }

    // Runs the scaling check alone, so overlaps and blank buttons among these plants do not matter
    // here.
    std::vector<Finding> found() const {
        const auto size = plat::Director::shared().getWinSize();
        return screenchecks::scaledWholeFindings(*root, plat::Rect(0, 0, size.width, size.height));
    }
    // A row's tappable panel the way the screens make one, `size` big.
    UIPushButton* rowButton(const char* name, plat::Vec2 at, bool nineSliced, plat::Size size = {560, 90}) {
        UIButton::Options options;
        options.scale9 = nineSliced;
        auto b = UIPushButton::create("#planted_panel_bk.png", options);
        b->setName(name);
        b->setButtonSize(size.width, size.height);
        b->setPosition(at);
        root->addChild(b);
        return b.get();
    }
    // Hides the base class's picture(), which takes a size. Here the frame keeps its pixel size
    // and is scaled, since the ratio of the two is what the check measures.
    plat::Sprite* picture(const char* name, const char* frame, plat::Vec2 at, float scaleX, float scaleY) {
        auto s = plat::Sprite::create(std::string("#") + frame);
        s->setName(name);
        s->setPosition(at);
        s->setScaleX(scaleX);
        s->setScaleY(scaleY);
        root->addChild(s);
        return s.get();
    }
};

// The panel scaled whole to a row is found, the same panel nine-sliced to
// the same row beside it is not.
TEST_F(ScreenChecksScaling, FindsAPanelScaledWholeButNotTheSamePanelNineSliced) {
    rowButton("whole", {320, 300}, false);
    rowButton("sliced", {320, 500}, true);
    const auto f = found();
    // Stops the test here if the count is wrong, as the lines below read the first finding.
    ASSERT_EQ(f.size(), 1u) << screenchecks::describe(f);
    EXPECT_EQ(f[0].kind, screenchecks::kScaledWhole);
    // The slash at the end matters: the finding names the sprite inside the button, not the
    // button.
    EXPECT_NE(f[0].detail.find("planted/whole/"), std::string::npos) << f[0].detail;
    EXPECT_NE(f[0].detail.find("planted_panel_bk.png, 48x48 px) is drawn at 560x90"), std::string::npos) << f[0].detail;
}

// Where the scaling comes from and what is let be.
TEST_F(ScreenChecksScaling, JudgesEachAxisOfWhatIsShown) {
    struct Case {
        const char* what;
        std::function<void(ScreenChecksScaling&)> plant;
        int found;
    };
    const std::vector<Case> cases = {
        {"a separator stretched along its length",
         [](auto& t) {
             // 48 pixels become 480 along the line while its thickness stays 4. One axis over the
             // limit is enough.
             t.picture("p", "planted_line.png", {320, 300}, 10, 1);
         },
         1},
        {"a panel three times its size, not more",
         [](auto& t) {
             // The limit itself passes: 144 points is exactly three times 48, and a finding needs
             // more than three.
             t.picture("p", "planted_panel_bk.png", {320, 300}, 3, 3);
         },
         0},
        {"a panel scaled by its parent",
         [](auto& t) {
             // The sprite's own scale of 2 would pass. With the root's 2 it is drawn at 4 times
             // its width, so the check must use the scale as seen on the stage.
             t.root->setScale(2);
             t.picture("p", "planted_panel_bk.png", {100, 100}, 2, 1);
         },
         1},
        {"a plain image view sized to a row, and one nine-sliced",
         [](auto& t) {
             for (const bool nine : {false, true}) {
                 auto v = plat::ui::ImageView::create("#planted_panel_bk.png");
                 v->setScale9Enabled(nine);
                 // Makes the size set on the next line count instead of the picture's own. The
                 // plain view is then drawn over ten times its 48 pixels wide.
                 v->ignoreContentAdaptWithSize(false);
                 v->setContentSize({500, 80});
                 v->setPosition(320, nine ? 500 : 300);
                 t.root->addChild(v);
             }
         },
         1},
        {"an emblem drawn at 64 px, scaled up",
         [](auto& t) {
             // At 64 pixels the emblem is above the 48 at which a picture counts as small, so even
             // four times its size is let be.
             t.picture("p", "planted_icon.png", {320, 300}, 4, 4);
         },
         0},
        {"a swatch over a touch area",
         [](auto& t) {
             // The swatch is 4 pixels a side, the limit for swatches, and is let be although it is
             // drawn 30 times as wide.
             t.picture("p", "planted_swatch.png", {320, 300}, 30, 20);
         },
         0},
        {"a glow added onto what lies under it",
         [](auto& t) {
             t.picture("p", "planted_panel_bk.png", {320, 300}, 8, 8)->setAdditiveBlending(true);
         },
         0},
        {"a panel scaled whole but hidden, or off the screen",
         [](auto& t) {
             t.picture("hidden", "planted_panel_bk.png", {320, 300}, 8, 2)->setVisible(false);
             // The sprite is 384 points wide and centred at x -900, so it ends at -708 and no part
             // of it is seen.
             t.picture("away", "planted_panel_bk.png", {-900, 300}, 8, 2);
         },
         0},
        {"many rows of one panel are one finding",
         [](auto& t) {
             // This case must stay the last one: the check after the loop reads the stage as these
             // three rows leave it.
             for (float y : {100.f, 200.f, 300.f}) t.rowButton("row", {320, y}, false);
         },
         1},
    };
    for (const Case& c : cases) {
        root->removeAllChildren();
        // One case scales the root itself, and removing the children does not undo that. Without
        // the reset the later plants would be drawn at twice their size.
        root->setScale(1);
        c.plant(*this);
        const auto f = found();
        EXPECT_EQ(int(f.size()), c.found) << c.what << screenchecks::describe(f);
    }
    // Three rows of one panel give one finding that names the first, hence "2 more".
    EXPECT_NE(found()[0].detail.find("(and 2 more like it)"), std::string::npos) << found()[0].detail;
}

TEST_F(ScreenChecksPlacement, AListTheDemoFillsShowsARow) {
    auto members = plat::ui::ListView::create({300, 400});
    members->setName("memberList");
    members->setPosition(20, 100);
    root->addChild(members);
    // The planted empty member list.
    EXPECT_EQ(kindsOf(screenchecks::listFindings(*root, {"memberList"})),
              std::vector<std::string>{screenchecks::kEmptyList});
    // A row scrolled out of the view is not shown either.
    auto far = plat::ui::Layout::create();
    far->setContentSize({300, 60});
    far->setPosition(0, 2000);
    // Added straight to the inner container, so the list does not arrange it and it stays at y
    // 2000, far outside the 400-point view. Having children is thus not enough; a row must be in
    // view.
    members->getInnerContainer().addChild(far);
    // A list that is both on the stage and named as filled gives one finding when it is empty, not
    // one for each reason.
    EXPECT_EQ(screenchecks::listFindings(*root, {"memberList"}).size(), 1u);
    auto row = plat::ui::Layout::create();
    row->setContentSize({300, 60});
    // Added as an item this time, so the list puts it in its view.
    members->pushBackCustomItem(row);
    EXPECT_TRUE(screenchecks::listFindings(*root, {"memberList"}).empty());
    // A list the registration names but the screen lacks.
    const auto missing = screenchecks::listFindings(*root, {"applicants"});
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].detail.find("applicants"), std::string::npos);
}

// The faults a player reported, planted on one screen: an empty blacklist,
// an empty leadership list, a misspelt key, a key inside a longer text and
// an object named by its id. Each is named; the sound forms beside them and
// a list the registration says is empty in the demo are not.
TEST_F(ScreenChecksPlacement, NamesThePlayersReportedFaults) {
    // Fills the catalogue with just these texts, so that "blacklst_title" surely has none and
    // "blank_caption" has a blank one. The shipped texts are put back at the end of the test.
    TextCatalogue::shared().registerLocale("en_us", {{"blacklist_title", "Blacklist"},
                                                     {"leaders_title", "Leadership"},
                                                     {"blank_caption", " "},
                                                     {"owned_count", "Owned: %{count}"}});
    // The lists are 150 points high and start 200 apart, so they do not lie on one another.
    const auto list = [&](const std::string& name, float y) {
        auto l = plat::ui::ListView::create({300, 150});
        l->setName(name);
        l->setPosition(20, y);
        root->addChild(l);
        return l;
    };
    list("list_blacklist", 100);
    list("list_leadership", 300);
    list("list_applicants", 500);  // empty in the demo, and said so
    auto members = list("list_members", 700);
    auto row = plat::ui::Layout::create();
    row->setContentSize({300, 60});
    members->pushBackCustomItem(row);
    std::vector<Finding> found;
    {
        // Keys are noted while this object lives, so the labels must look up their texts inside
        // this scope and the findings must be taken before it closes.
        screenchecks::BlankKeys blank;
        label("lab_title", i18nText("blacklst_title"), {400, 900});  // misspelt
        label("lab_caption", i18nText("blank_caption"), {400, 860});
        label("lab_leaders", i18nText("leaders_title"), {400, 820});
        found = blank.findings();
    }
    label("lab_count", "Owned: owned_count", {20, 60});
    label("lab_item", "Item 2021", {20, 30});
    // The sound form beside the item: it also has a word and a four-digit number, yet it is no
    // name made from an object's id.
    label("lab_kingdom", "Kingdom 2021", {200, 30});
    const auto size = plat::Director::shared().getWinSize();
    // Findings about labels on one another or on widgets are dropped here, because the labels are
    // placed for reading by the checks and not as a tidy layout.
    for (auto& f : screenchecks::labelFindings(*root, plat::Rect(0, 0, size.width, size.height)))
        if (f.kind != screenchecks::kOverlap && f.kind != screenchecks::kOverWidget) found.push_back(f);
    // No list is named as one that must be filled, so the two reports below come from the lists
    // being shown empty. The applicants' list is empty too and is passed by its name.
    for (auto& f : screenchecks::listFindings(*root, {}, {"list_applicants"})) found.push_back(f);

    struct Named {
        const char* kind;
        const char* names;
    };
    // The order follows the calls above: blank keys, then labels in the order they were added,
    // then lists.
    const std::vector<Named> expected = {{screenchecks::kBlankKey, "\"blacklst_title\" has no text"},
                                         {screenchecks::kBlankKey, "\"blank_caption\" has a blank text"},
                                         {screenchecks::kText, "lab_count shows a text key \"owned_count\""},
                                         {screenchecks::kIdName, "lab_item names an object by its id, \"Item 2021\""},
                                         {screenchecks::kEmptyList, "list_blacklist shows no row"},
                                         {screenchecks::kEmptyList, "list_leadership shows no row"}};
    // Has to stop the test when the sizes differ, since the loop below indexes both vectors with
    // one counter.
    ASSERT_EQ(found.size(), expected.size()) << screenchecks::describe(found);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(found[i].kind, expected[i].kind);
        EXPECT_NE(found[i].detail.find(expected[i].names), std::string::npos) << found[i].detail;
    }
    testutil::useShippedTexts();
}

TEST(ScreenChecksText, NamesAnObjectNamedByItsId) {
    struct Case {
        const char* text;
        // Just the name itself is returned, without the text round it: "Object 90001 x5" gives
        // "Object 90001".
        const char* name;  // "" for none
    };
    // The number's length counts: "Item 2021" is caught and "Item 20" is not. "Hero10000" shows
    // that the space may be absent, and "Troops: 3570" that a long number after some other word is
    // fine.
    for (const Case& c :
         {Case{"Item 2021", "Item 2021"}, Case{"Owned: 3 Item 2101", "Item 2101"},
          Case{"Object 90001 x5", "Object 90001"}, Case{"Hero10000", "Hero10000"}, Case{"Kingdom 2", ""},
          Case{"Castle Lv. 25", ""}, Case{"Troops: 3570", ""}, Case{"Item 20", ""}, Case{"Rally Slot Key", ""}})
        EXPECT_EQ(screenchecks::idMadeName(c.text).value_or(""), c.name) << '"' << c.text << '"';
}

// The glossary as the texts' own file writes it; Latin words whole or in the
// plural, Cyrillic ones at a word's start in any ending, Chinese and Arabic
// anywhere.
TEST(ScreenChecksText, HoldsTextsToTheGlossary) {
    // A small glossary in the file's own form. It has a comment line, which must be skipped, two
    // off words on some lines, and several languages, of which each case uses one.
    const char* file =
        "# what|language|name|off\n"
        "alliance|en|Legion|Alliance,alliance\n"
        "premium currency|en|Gold|Diamond,diamond\n"
        "alliance|ru|Легион|Альянс,альянс\n"
        "premium currency|zh|金币|钻石\n"
        "alliance|ar|الفيلق|التحالف\n"
        "hero|en|Officer|Hero,hero\n";
    struct Case {
        const char* language;
        const char* text;
        // For most faults just the word itself is given; the first case spells out the whole
        // message with the name and the thing.
        const char* off;  // "" for a text on the glossary
    };
    // "Diamonds", "Heroes" and "hero's" are caught as endings of an off word. "Realliance" has its
    // word in the middle and "Herons" merely begins like "Hero", so both pass. German has no lines
    // in the file, so nothing is off there.
    for (const Case& c :
         {Case{"en", "Diamonds: 500", "Diamond (the texts say Gold for the premium currency)"},
          Case{"en", "Join an alliance", "alliance"}, Case{"en", "Legion Shop", ""}, Case{"en", "Realliance", ""},
          Case{"ru", "Помощь альянса", "альянс"}, Case{"ru", "Помощь легиона", ""}, Case{"zh", "钻石：500", "钻石"},
          Case{"zh", "金币：500", ""}, Case{"ar", "متجر التحالف", "التحالف"}, Case{"ar", "متجر الفيلق", ""},
          Case{"de", "Allianz", ""}, Case{"en", "Heroes of the day", "Hero"}, Case{"en", "(NH)Night Herons", ""},
          Case{"en", "A hero's rest", "hero"}}) {
        const auto off = screenchecks::offGlossary(c.text, screenchecks::glossaryOf(file, c.language));
        // Cuts the result to the length of what is expected, so a case may give just the start of
        // the message. Where nothing is expected this gives an empty string and always matches,
        // which is why the has_value() check below is needed.
        const std::string got = off ? off->substr(0, std::strlen(c.off)) : "";
        EXPECT_EQ(got, c.off) << c.language << " \"" << c.text << '"';
        EXPECT_EQ(off.has_value(), *c.off != 0) << c.language << " \"" << c.text << '"';
    }
}

TEST(ScreenChecksData, AScreenThatWaitsForDataGetsIt) {
    using screenchecks::Request;
    struct Case {
        const char* what;
        std::vector<Request> asked, unanswered;
        bool found;
    };
    // The second case shows that an unanswered request counts against a screen just if the screen
    // sent it. The third shows that asking for nothing is a finding in itself, as a waiting screen
    // would wait in vain.
    for (const Case& c : {Case{"asked and answered", {{0x23, 1}, {0x23, 5}}, {}, false},
                          Case{"answered, another request not", {{0x23, 1}}, {{0x24, 1}}, false},
                          Case{"asked for nothing", {}, {}, true},
                          Case{"one request no rule answered", {{0x23, 1}, {0x23, 5}}, {{0x23, 5}}, true}}) {
        const auto f = screenchecks::dataFinding(c.asked, c.unanswered);
        EXPECT_EQ(f.has_value(), c.found) << c.what;
        if (f) {
            EXPECT_EQ(f->kind, screenchecks::kNoData);
        }
    }
    // The command is written in hexadecimal: 0x23 reads "23" in the message, not 35.
    EXPECT_NE(screenchecks::dataFinding({{0x23, 5}}, {{0x23, 5}})->detail.find("23/5"), std::string::npos);
}

TEST(ScreenChecksContrast, RatiosAreTheLuminanceRatios) {
    // The ends of the scale and one point between. White on black is 1.05 / 0.05 = 21, a colour on
    // itself is 1, and white on this mid grey, of luminance about 0.18, is 1.05 / 0.23, about
    // 4.54.
    EXPECT_NEAR(screenchecks::contrastRatio({255, 255, 255}, {0, 0, 0}), 21.0, 0.01);
    EXPECT_NEAR(screenchecks::contrastRatio({255, 255, 255}, {255, 255, 255}), 1.0, 0.01);
    EXPECT_NEAR(screenchecks::contrastRatio({255, 255, 255}, {118, 118, 118}), 4.54, 0.02);
}

// A full screen over the real main scene.
class ScreenChecksSeeThrough : public views_test::ViewsTest {
protected:
    // The modules, the screen host and the key are set up before the main scene is entered, and
    // half a second then passes so that the scene stands before a screen is pushed on it.
    ScreenChecksSeeThrough() {
        gModuleMgr().init();
        installScreenHost();
        testutil::useDemoCipherKey();
        enter("MainScene");
        kit.advance(0.5);
    }
    // The screen goes on the stack with the bars left showing beneath it, as
    // a main layer that did not hide them would leave them.
    void push(const std::shared_ptr<UIViewController>& screen) {
        auto stack = gNavigationController();
        ASSERT_NE(stack, nullptr);
        stack->pushViewController(screen);
        ASSERT_NE(gMainLayer(), nullptr);
        // Has to come after the push: it brings back the bars, which the check then hides to see
        // whether the picture changes. With the bars already hidden there would be no difference
        // to see.
        gMainLayer()->showMainCity();
        // Runs one frame so that the pushed screen and the bars are in place before the pictures
        // are taken.
        kit.stepFrames(1);
    }
};

TEST_F(ScreenChecksSeeThrough, FindsTheBarsUnderAScreenWithoutABackground) {
    // A bare controller with nothing added draws no ground, so the bars show through it.
    push(std::make_shared<UIViewController>());
    auto seen = screenchecks::seeThroughFinding();
    // The finding is read on the next line, so the test must stop here if there is none.
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->kind, screenchecks::kSeeThrough);
}

TEST_F(ScreenChecksSeeThrough, IsQuietOverAScreenThatCoversThem) {
    auto screen = std::make_shared<UIViewController>();
    // The layer is fully opaque (alpha 255) and as large as the stage. The bars still stand
    // beneath it, but hiding them changes no pixel.
    screen->addChild(plat::LayerColor::create({20, 30, 40, 255}, plat::Director::shared().getWinSize()));
    push(screen);
    EXPECT_FALSE(screenchecks::seeThroughFinding().has_value());
}

TEST(ScreenChecksErrorLines, KeepsErrorsButNotMissingArtOrKnownLines) {
    plat::LogCapture quiet;
    // The sink is shared because the logger holds it too. The known line is passed by its own
    // text, while missing art and dropped requests are passed without being named here.
    auto errors = std::make_shared<screenchecks::ErrorLines>(std::vector<std::string>{"Known: a known line"});
    plat::addLogSink(errors);
    plat::logInfo("Screen: an info line");
    plat::logError("TextureCache: image \"bg.png\" is missing");
    plat::logError("LNetCenter: not connected, command 3/4 dropped");
    plat::logError("Known: a known line");
    // Also ends in "is missing", but speaks of a table row and not of an image. It must be kept,
    // so the pass for missing art may not rest on that phrase alone.
    plat::logError("Screen: the table row 42 is missing");
    plat::removeLogSink(errors);
    EXPECT_EQ(errors->lines, std::vector<std::string>{"Screen: the table row 42 is missing"});
}

// The art check on a small tree: a missing interface picture, one the list
// does not know, one asked in a way it does not record, a stand-in at 0 x 0,
// and beside them the sound forms (listed, excused, an object's).
TEST(ScreenChecksArt, NamesMissingUnlistedAndHiddenPicturesOfAScreen) {
    plat::testkit::ScreenKit kit;
    artnames::List list;
    // Enters one picture in the list: whether it is an object's, in which ways it may be asked (as
    // a frame or as a file), and the place in the source that the finding quotes.
    const auto name = [&](const char* n, bool object, std::set<plat::PictureWay> ways) {
        list.names[n] = artnames::Name{n, object, std::move(ways), "", "src/app/views/Planted.cpp:7"};
    };
    using W = plat::PictureWay;
    name("btn_missing.png", false, {W::Frame});
    name("excused.png", false, {W::Frame});
    name("sword.png", true, {W::Frame});
    // Listed as a file and asked as one further down, so it gives no unlisted finding.
    name("bar_back.png", false, {W::File});
    name("as_file_only.png", false, {W::File});
    artnames::Excuses excuses;
    excuses.why["excused.png"] = "drawn next";

    auto root = plat::Node::create();
    root->setName("Planted");
    auto missingLog = std::make_shared<screenchecks::MissingPictures>();
    // Installed before the first sprite is made, because a missing picture is logged when it is
    // asked for, and once for a name and way.
    plat::addLogSink(missingLog);
    const auto add = [&](const std::string& image, plat::Size size, const char* as) {
        auto s = plat::Sprite::create(image, size);
        s->setName(as);
        root->addChild(s);
        return s;
    };
    add("#btn_missing.png", {80, 30}, "missing");
    add("#excused.png", {80, 30}, "excused");
    add("#sword.png", {60, 60}, "object");
    add("#unlisted.png", {10, 10}, "unlisted");
    // On the list, but as a file. Asked as a frame, it counts as asked in an unrecorded way.
    add("#as_file_only.png", {10, 10}, "wrong_way");
    add("sword.png", {60, 60}, "object_as_file");  // an object asked another way: counted with the objects
    add("bar_back.png", {}, "zero");
    add("#btn_missing.png", {}, "hidden")->setVisible(false);  // not seen: no finding
    kit.show(root);
    plat::removeLogSink(missingLog);

    size_t objects = 0;
    // Takes both sources at once: the log for what was asked and missing, the tree for what is
    // shown. `objects` receives the count of object pictures that are not yet reported as
    // findings.
    const auto found = screenchecks::artFindings(*root, missingLog->missing, list, excuses, &objects);
    // Looks for one finding with both the kind and the fragment, so a right message under a wrong
    // kind does not pass.
    const auto has = [&](const char* kind, const char* fragment) {
        for (const Finding& f : found)
            if (f.kind == kind && f.detail.find(fragment) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has(screenchecks::kArtMissing, "frame \"btn_missing.png\" is missing (asked at src/app/views/Planted"))
        << screenchecks::describe(found);
    EXPECT_TRUE(has(screenchecks::kArtUnlisted, "frame \"unlisted.png\" (Planted/unlisted) is not on the list"))
        << screenchecks::describe(found);
    EXPECT_TRUE(has(screenchecks::kArtUnlisted, "frame \"as_file_only.png\" (Planted/wrong_way) is asked in a way"))
        << screenchecks::describe(found);
    EXPECT_TRUE(has(screenchecks::kHiddenStandIn, "Planted/zero stands in for bar_back.png at 0 x 0"))
        << screenchecks::describe(found);
    EXPECT_FALSE(has(screenchecks::kArtMissing, "excused.png")) << screenchecks::describe(found);
    // Objects are found on as the interface is once they are required, else
    // counted apart.
    const bool required = artnames::kObjectPicturesRequired;
    EXPECT_EQ(has(screenchecks::kArtMissing, "frame \"sword.png\" is missing"), required)
        << screenchecks::describe(found);
    EXPECT_EQ(has(screenchecks::kArtUnlisted, "file \"sword.png\" (Planted/object_as_file) is asked in a way"),
              required)
        << screenchecks::describe(found);
    EXPECT_FALSE(has(screenchecks::kHiddenStandIn, "hidden")) << "a hidden sprite hides nothing from a player";
    // Missing and shown at once, an unlisted picture is named once.
    EXPECT_EQ(std::count_if(found.begin(), found.end(),
                            [](const Finding& f) { return f.kind == screenchecks::kArtUnlisted; }),
              required ? 3 : 2);
    EXPECT_EQ(found.size(), required ? 7u : 5u) << screenchecks::describe(found);
    // The same two faults of the sword move between the findings and this count, so the sum stays
    // seven either way.
    EXPECT_EQ(objects, required ? 0u : 2u) << "the object missing, and asked as a file the list does not record";
}

// A planted "?" for a named item and two items of different names on one
// picture are found; one item shown twice, and an interface picture on the
// same place, are not.
TEST(ScreenChecksArt, FindsTheStandInAndTwoObjectsOnOnePicture) {
    plat::testkit::ScreenKit kit;
    artnames::List list;
    for (const char* n : {"42003.png", "121005.png", "46000.png", "icon_unknown.png"})
        list.names[n] = artnames::Name{n, std::string(n) != "icon_unknown.png", {plat::PictureWay::Frame}, "", ""};
    // Listed as an interface picture. It will share its place on the sheet with an object, which
    // must not count as two objects on one picture.
    list.names["cell_bg.png"] = artnames::Name{"cell_bg.png", false, {plat::PictureWay::Frame}, "", ""};
    auto sheet = std::make_shared<plat::Texture>();
    sheet->key = "planted_items.png";
    sheet->size = {256, 256};
    sheet->pixels = std::make_shared<plat::Image>(256, 256, plat::Color{90, 70, 50, 255});
    // Cuts a 64 by 64 frame from the shared sheet at `x`. Two names given the same `x` show the
    // same place, and that is what makes two pictures one.
    const auto frame = [&](const char* name, float x) {
        auto f = std::make_shared<plat::SpriteFrame>();
        f->name = name;
        f->texture = sheet;
        f->rect = plat::Rect(x, 0, 64, 64);
        plat::SpriteFrameCache::shared().addSpriteFrame(f, "planted_items.plist");
    };
    frame("42003.png", 0);
    frame("121005.png", 0);  // the boost and the shop's good drawn as one
    frame("46000.png", 64);
    // On the same place as 46000.png on purpose, to show that sharing with an interface picture is
    // let be.
    frame("cell_bg.png", 64);
    frame("icon_unknown.png", 128);

    struct Case {
        const char* what;
        std::vector<const char*> shown;
        std::vector<const char*> kinds;
    };
    const std::vector<Case> cases = {
        {"one item, twice", {"46000.png", "46000.png"}, {}},
        {"two items on one picture", {"42003.png", "121005.png", "46000.png"}, {screenchecks::kSharedPicture}},
        {"an item on an interface picture's place", {"46000.png", "cell_bg.png"}, {}},
        {"the stand-in for a named item", {"icon_unknown.png", "46000.png"}, {screenchecks::kUnknownPicture}},
    };
    for (const Case& c : cases) {
        auto root = plat::Node::create();
        root->setName("Planted");
        float x = 40;
        for (const char* n : c.shown) {
            auto cell = plat::ui::ImageView::create(std::string("#") + n);
            cell->setName("cell");
            // Each cell stands 70 points right of the last, the first at x 110, so that they stand
            // side by side.
            cell->setPosition(x += 70, 300);
            root->addChild(cell);
        }
        kit.show(root);
        const auto found = screenchecks::objectPictureFindings(*root, list);
        // The expected kinds are copied into strings so that the comparison is by text and not by
        // pointer.
        std::vector<std::string> kinds, expected(c.kinds.begin(), c.kinds.end());
        for (const Finding& f : found) kinds.push_back(f.kind);
        EXPECT_EQ(kinds, expected) << c.what << ": " << screenchecks::describe(found);
        // One case alone has this kind. Its message names 121005.png first although 42003.png is
        // shown first, so the order in the text is not the order on the screen.
        if (!found.empty() && found[0].kind == screenchecks::kSharedPicture) {
            EXPECT_NE(found[0].detail.find("121005.png (Planted/cell) and 42003.png (Planted/cell) show one picture"),
                      std::string::npos)
                << found[0].detail;
        }
    }
    // Takes the planted frames out of the shared cache, so that later tests do not find pictures
    // under these names.
    plat::SpriteFrameCache::shared().removeSpriteFramesFromFile("planted_items.plist");
}

}  // namespace
