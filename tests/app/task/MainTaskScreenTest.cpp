// The empire quest screen and the main screen's recommended-task strip on the
// screen kit: the advice panel, the one finished row and the next open task of
// each kind; rows that follow the list while the screen is open; a refused
// claim that frees the row's button; the strip's text, colour, badge, change
// and its turn into the entrance; on the main screen it leaves the left side
// column free in both reading directions.
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Player.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/task/TaskScreens.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/main/side/MainLayerBtnManager.h"
#include "app/views/main/side/SideButtons.h"
#include "app/views/task/EmpireRecommendTaskCell.h"
#include "app/views/task/MainTaskController.h"
#include "app/views/task/TaskCells.h"
#include "app/views/task/TaskViewController.h"
#include "app/widgets/UIButton.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace {

using plat::Record;
using varo::EmpireRecommendTaskCell;
using varo::MainTaskBodyCell;
using varo::MainTaskController;
namespace gc = varo::globalcmd;
namespace cate = varo::objectCateID;

// Kinds in the task table: 60103, 60124, 60125, 60145, 60166 construction;
// 60312, 60354, 60355 technology; 60754 collection; 60476 fight.
Record empireTask(int64_t id, int64_t status, int64_t done = 0, int64_t goal = 0) {
    // Status 0 is a pending task and status 1 a finished one whose reward is still to be claimed.
    // The optional pair is the progress: done 12 with goal 30 is what the strip shows as
    // "(12/30)".
    Record t{{"TaskID", id}, {"status", status}};
    // A goal of 0 leaves the target group out altogether, so tests that care only about ids and
    // status hand over a task without progress. A done count given without a goal is dropped with
    // it.
    if (goal > 0)
        t["targetGroup"] = Record::array({{{"targetClass", 3}, {"targetNum", goal}, {"targetFinishNum", done}}});
    return t;
}

// No server takes part: each helper hands the client a decoded reply directly, so the model and
// the open screens react inside the call. Requests the client makes land in sink.actions, where
// the tests count them.
class EmpireScreens : public taskscreens::TaskScreens {
protected:
    // Hands over the full empire list, which replaces what the model held; an empty array
    // therefore empties the screen. The ASSERT inside ends only this helper, not the calling test,
    // so a reply nobody handles is reported as a failure while the test goes on.
    static void empireList(Record tasks) {
        ASSERT_TRUE(testutil::handReply(gc::CMD_GAME_TASK, gc::STC_TASK_GET_TASK_LIST_BACK, "tutorial.GroupTaskPB",
                                        {{"taskGroup", std::move(tasks)}}));
    }
    // Hands over a partial update: tasks named here are changed or added, and the others stay.
    // Pushing 60312 alone while 60103 and 60125 are listed leaves three tasks.
    static void empirePush(Record tasks) {
        ASSERT_TRUE(testutil::handReply(gc::CMD_GAME_TASK, gc::STC_SYN_CLIENT_TASK_PROCESS, "tutorial.GroupTaskPB",
                                        {{"taskGroup", std::move(tasks)}}));
    }
    // Answers a claim. With error 0 the task leaves the list and the unlocked tasks join it; with
    // an error, such as the 5 used below, the task stays and can be claimed again.
    static void claimed(int64_t id, Record unlocked = Record::array(), int64_t error = 0) {
        ASSERT_TRUE(testutil::handReply(gc::CMD_GAME_TASK, gc::STC_TASK_CLAIM_PRIZE_BACK, "tutorial.GroupTaskPB",
                                        {{"error", error}, {"taskid", id}, {"taskGroup", std::move(unlocked)}}));
    }
    // Opens the screen and steps just past the fill delay, so callers find the rows already in
    // place. A test that wants to see the list before it fills has to open the screen itself.
    std::shared_ptr<MainTaskController> openScreen() {
        auto screen = open(MainTaskController::create(cate::EMPIRE_TASK));
        kit.advance(MainTaskController::kFillDelay + 0.01);
        return screen;
    }
    static std::vector<int64_t> ids(const std::vector<std::shared_ptr<MainTaskBodyCell>>& rows) {
        std::vector<int64_t> out;
        for (const auto& r : rows) out.push_back(r->task().ObjectID_);
        return out;
    }
    // The list's items by kind: "H" a head, else the row's task id.
    static std::vector<std::string> items(const MainTaskController& screen) {
        // Writes the list as one flat sequence, so a single comparison checks heads, rows and
        // their order together. One finished and one open task read as "H", "60124", "H", "60103".
        // Whatever is not a body row counts as a head.
        std::vector<std::string> out;
        for (const auto& item : screen.list()->getItems()) {
            if (auto* row = dynamic_cast<MainTaskBodyCell*>(item.get()))
                out.push_back(std::to_string(row->task().ObjectID_));
            else
                out.push_back("H");
        }
        return out;
    }
    static std::string name(int64_t id) { return varo::DescriptionLT::GetName(id); }
    // A task without a description gives an empty text here, so the comparison still works on
    // plain strings.
    static std::string des(int64_t id) { return varo::DescriptionLT::GetDes(id).value_or(""); }
};

TEST_F(EmpireScreens, AdviceThenOneFinishedRowThenTheNextOpenTaskOfEachKind) {
    // Seven tasks are chosen to force each selection rule: two finished ones compete for one row,
    // two technology tasks compete for another, and the remaining kinds have one pending task
    // each.
    empireList(Record::array({empireTask(60103, 0), empireTask(60124, 1), empireTask(60166, 1), empireTask(60354, 0),
                              empireTask(60355, 0), empireTask(60476, 0), empireTask(60754, 0)}));
    // Opened without openScreen(), because that helper would already step past the delay whose
    // empty list is checked next.
    auto screen = open(MainTaskController::create(cate::EMPIRE_TASK));
    EXPECT_EQ(screen->title(), varo::i18nText("task_cate_2610"));
    // The rows come a moment after the screen.
    EXPECT_TRUE(screen->list()->getItems().empty());
    kit.advance(MainTaskController::kFillDelay + 0.01);

    // Two finished tasks, one row: the first; 60354 is never the next
    // technology task; fight, technology, collection, construction.
    EXPECT_EQ(ids(screen->finishedRows()), (std::vector<int64_t>{60124}));
    EXPECT_EQ(ids(screen->openRows()), (std::vector<int64_t>{60476, 60355, 60754, 60103}));
    // Seven items for seven tasks is a coincidence: two heads, one finished row and four open
    // rows. 60166 and 60354 have no row.
    EXPECT_EQ(items(*screen), (std::vector<std::string>{"H", "60124", "H", "60476", "60355", "60754", "60103"}));
    auto* head = dynamic_cast<varo::MainTaskHeadCell*>(screen->list()->getItems()[0].get());
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(textOf(head->widgets(), "lab_name"), varo::i18nText("task_type_3"));
    // With exactly one finished row at index 1, the second head sits at index 2. The index would
    // move if the number of finished rows changed.
    auto* openHead = dynamic_cast<varo::MainTaskHeadCell*>(screen->list()->getItems()[2].get());
    ASSERT_NE(openHead, nullptr);
    EXPECT_EQ(textOf(openHead->widgets(), "lab_name"), varo::i18nText("task_title"));

    // The two kinds of row differ in their button: a finished row offers the claim and hides the
    // go button, and an open row does the reverse.
    const auto& done = screen->finishedRows()[0]->widgets();
    EXPECT_EQ(textOf(done, "lab_obj_name"), name(60124));
    EXPECT_EQ(textOf(done, "lab_describe"), des(60124));
    EXPECT_TRUE(shown(done, "btn_check"));
    EXPECT_FALSE(shown(done, "btn_to"));
    const auto& next = screen->openRows()[0]->widgets();
    EXPECT_FALSE(shown(next, "btn_check"));
    EXPECT_TRUE(shown(next, "btn_to"));

    // The advice: the first pending task of the index (60103), never finished.
    const auto& panel = screen->widgets();
    EXPECT_EQ(textOf(panel, "lab_tip_name"), varo::i18nText("task_advice"));
    // The advice is chosen apart from the rows, so 60103 appears twice, in the panel and as the
    // last open row. Because the advice is a pending task, its finish button stays hidden while
    // info and arrow show.
    ASSERT_TRUE(screen->advice().has_value());
    EXPECT_EQ(screen->advice()->ObjectID_, 60103);
    EXPECT_EQ(textOf(panel, "lab_obj_name"), name(60103));
    EXPECT_EQ(textOf(panel, "lab_obj_describe"), des(60103));
    EXPECT_FALSE(shown(panel, "btn_obj_finish"));
    EXPECT_TRUE(shown(panel, "btn_obj_info"));
    EXPECT_TRUE(shown(panel, "btn_arrow"));
    EXPECT_TRUE(sink.actions.empty());  // opening asks the server nothing
}

TEST_F(EmpireScreens, RowsFollowTheListWhileTheScreenIsOpen) {
    // Before the empire list: two heads, no rows, an empty advice panel.
    auto screen = openScreen();
    EXPECT_EQ(items(*screen), (std::vector<std::string>{"H", "H"}));
    EXPECT_FALSE(shown(screen->widgets(), "lab_obj_name"));
    EXPECT_FALSE(shown(screen->widgets(), "btn_obj_info"));

    // One step of a running story: the steps share one screen and one model, so each starts from
    // the list the step before left. Reordering or removing a step changes what the later ones
    // must expect.
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> items;
        std::optional<int64_t> advice;
    };
    // Traced through: the claim of 60124 unlocks 60125, which stays hidden because 60103 is the
    // same kind and comes first. When 60103 finishes, it moves under the first head and 60125
    // takes the open place. The technology task 60312 then goes above the construction task and
    // takes over the advice. The empty list at the end leaves only the two heads.
    const Case cases[] = {
        {"the list arrives",
         [] {
             empireList(Record::array({empireTask(60103, 0), empireTask(60124, 1)}));
         },
         {"H", "60124", "H", "60103"},
         60103},
        {"the finished one claimed",
         [] { claimed(60124, Record::array({empireTask(60125, 0)})); },
         {"H", "H", "60103"},
         60103},
        {"a pending one finishes",
         [] { empirePush(Record::array({empireTask(60103, 1)})); },
         {"H", "60103", "H", "60125"},
         60125},
        {"a technology task arrives",
         [] { empirePush(Record::array({empireTask(60312, 0)})); },
         {"H", "60103", "H", "60312", "60125"},
         60312},
        {"everything claimed", [] { empireList(Record::array()); }, {"H", "H"}, std::nullopt},
    };
    for (const auto& c : cases) {
        // The clock is not stepped after the change, so rows and advice must already be right when
        // the reply has been handled. The fill delay applies to opening the screen, not to later
        // updates.
        c.change();
        EXPECT_EQ(items(*screen), c.items) << c.what;
        // Both sides are optionals, so "no advice" is compared like any other value and the last
        // step needs no branch of its own.
        EXPECT_EQ(screen->advice() ? std::optional<int64_t>(screen->advice()->ObjectID_) : std::nullopt, c.advice)
            << c.what;
        EXPECT_EQ(shown(screen->widgets(), "lab_obj_name"), c.advice.has_value()) << c.what;
        EXPECT_EQ(shown(screen->widgets(), "btn_obj_info"), c.advice.has_value()) << c.what;
        if (c.advice) {
            EXPECT_EQ(textOf(screen->widgets(), "lab_obj_name"), name(*c.advice)) << c.what;
        }
    }
}

TEST_F(EmpireScreens, ARefusedClaimFreesTheRowsButton) {
    empireList(Record::array({empireTask(60124, 1), empireTask(60103, 0)}));
    auto screen = openScreen();
    ASSERT_EQ(screen->finishedRows().size(), 1u);
    // This plain pointer is read again after the refusal. The test therefore relies on the refused
    // claim keeping the same row and button instead of building new ones.
    auto* button = screen->finishedRows()[0]->widgets().get<varo::UIButton>("btn_check");
    ASSERT_NE(button, nullptr);

    // The claim disables the button at once, before any answer comes. That is what keeps a second
    // tap from sending the same request twice.
    screen->finishedRows()[0]->claim();
    EXPECT_EQ(sink.actions, (std::vector<int>{gc::CTS_TASK_CLAIM_PRIZE}));
    EXPECT_FALSE(button->isButtonEnabled());
    screen->finishedRows()[0]->claim();  // a second tap sends nothing
    EXPECT_EQ(sink.actions.size(), 1u);

    // The refusal must do two things: leave 60124 in its finished row, and enable the button
    // again. The third claim then really sends, which brings the count from 1 to 2.
    claimed(60124, Record::array(), 5);
    ASSERT_EQ(ids(screen->finishedRows()), (std::vector<int64_t>{60124}));
    EXPECT_TRUE(button->isButtonEnabled());
    screen->finishedRows()[0]->claim();
    EXPECT_EQ(sink.actions.size(), 2u);
}

TEST_F(EmpireScreens, TapsOpenTheDetailTheTaskScreenAndTheEmpireScreen) {
    auto& registry = varo::ScreenRegistry::global();
    empireList(Record::array({empireTask(60124, 1), empireTask(60103, 0)}));
    auto screen = openScreen();
    // The taps are independent here, since opening a detail is only recorded by the registry and
    // the list does not change between cases.
    struct Case {
        const char* what;
        std::function<void()> tap;
        std::optional<int64_t> detailOf;  // none: nothing opens
    };
    const Case cases[] = {
        {"the advice's info", [&] { click("btn_obj_info"); }, 60103},
        {"the advice's arrow", [&] { click("btn_arrow"); }, 60103},
        {"a row's background", [&] { kit.tap("img_bk_Copy0"); }, 60124},
        {"a drag over a row",
         [&] {
             // A press that moves 30 px is a scroll of the list, so the same background that opens
             // the detail on a tap must open nothing here.
             kit.drag("img_bk_Copy0", {0, 30});
         },
         std::nullopt},
        {"a row's info button", [&] { screen->openRows()[0]->openDetail(); }, 60103},
    };
    for (const auto& c : cases) {
        // Cleared before each tap, so the count of one and entry 0 below belong to this tap alone.
        registry.clearOpened();
        c.tap();
        if (!c.detailOf) {
            EXPECT_TRUE(registry.opened().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(registry.opened().size(), 1u) << c.what;
        EXPECT_EQ(registry.opened()[0].name, "TaskInfoController") << c.what;
        EXPECT_EQ(registry.opened()[0].args["id"], *c.detailOf) << c.what;
    }
    // Taken away before the strip is shown, so the clicks by widget name that follow meet only the
    // strip. The cases above hold the screen by reference, so their taps must not run after this
    // point.
    screen->removeFromParent();
    screen.reset();

    // The strip's icon opens the task screen.
    auto strip = kit.show(EmpireRecommendTaskCell::create());
    registry.clearOpened();
    click("btn_icon");
    ASSERT_EQ(registry.opened().size(), 1u);
    EXPECT_EQ(registry.opened()[0].name, "TaskViewController");
}

TEST_F(EmpireScreens, TheTaskScreensEmpireRowOpensThisScreen) {
    empireList(Record::array({empireTask(60103, 0)}));
    auto tasks = open(varo::TaskViewController::create());
    auto& registry = varo::ScreenRegistry::global();
    // The row opens the screen by its registered name, so the name has to be known before the tap
    // can mean anything.
    ASSERT_NE(registry.find(MainTaskController::kScreenName), nullptr);
    registry.clearOpened();
    // The first category row is the empire's.
    ASSERT_EQ(tasks->cateCells().front()->cateid(), cate::EMPIRE_TASK);
    click("btn_task");
    ASSERT_EQ(registry.opened().size(), 1u);
    EXPECT_EQ(registry.opened()[0].name, MainTaskController::kScreenName);
    EXPECT_EQ(registry.opened()[0].args["cateid"], cate::EMPIRE_TASK);
}

TEST_F(EmpireScreens, TheStripsIconFollowsTheTaskKind) {
    const std::pair<std::optional<int64_t>, const char*> cases[] = {
        {0, "icon_do_building.png"},
        {1, "icon_todo_academy.png"},
        {2, "icon_todo_expedition.png"},
        {3, "icon_march.png"},
        {4, "icon_do_building.png"},
        {-1, "icon_do_building.png"},
        {std::nullopt, "icon_do_building.png"},
    };
    // The names are compared as text, since comparing the pointers would prove nothing. An unknown
    // kind such as -1, or none at all, falls back to the building icon. The -99 only labels the
    // missing kind in a failure message, to tell it from -1.
    for (const auto& [kind, icon] : cases)
        EXPECT_STREQ(EmpireRecommendTaskCell::kindIcon(kind), icon) << kind.value_or(-99);
}

TEST_F(EmpireScreens, TheStripShowsTextColourAndBadgeAndFollowsTheList) {
    empireList(Record::array({empireTask(60103, 0, 12, 30)}));
    auto strip = kit.show(EmpireRecommendTaskCell::create());
    ASSERT_FALSE(strip->isEntrance());
    auto* label = strip->widgets().get<plat::ui::Text>("lab_desc");
    ASSERT_NE(label, nullptr);
    // The layout's own colour, kept before anything changes it. Later steps expect the strip to
    // return to it when the task shown is no longer a finished one.
    const plat::Color loaded = label->getTextColor();
    EXPECT_EQ(label->getString(), des(60103) + "(12/30)");
    EXPECT_EQ(strip->badge(), nullptr);  // no reward waiting

    // One step on a strip that lives through all of them. The badge counts rewards waiting, empire
    // and daily together, and the last field tells whether the step swaps the task shown.
    struct Case {
        const char* what;
        std::function<void()> change;
        int64_t shown;
        std::string text;
        bool green;
        long long badge;  // 0: none
        bool changes;
    };
    // The badge runs 0, 1, 2, 1: finishing 60103 adds one, the collectable daily quest adds
    // another, and claiming 60103 takes one away while the daily reward still waits. Only that
    // claim puts another task on the strip, so only it plays the change; progress on the same task
    // updates in place.
    const Case cases[] = {
        {"progress", [] { empirePush(Record::array({empireTask(60103, 0, 20, 30)})); }, 60103, "(20/30)", false, 0,
         false},
        {"finished on the server", [] { empirePush(Record::array({empireTask(60103, 1, 30, 30)})); }, 60103, "(30/30)",
         true, 1, false},
        {"a daily reward waits too",
         [] {
             quest(gc::STC_AUTOREFREH_BACK,
                   {{"err", 0},
                    {"cate", cate::DAILY_TASK},
                    {"questList",
                     Record::array({{{"questID", {{"ObjectID", 65103}, {"PrivateID", 1}}}, {"state", 3}}})}});
         },
         60103, "(30/30)", true, 2, false},
        {"claimed: the next task slides in", [] { claimed(60103, Record::array({empireTask(60124, 0, 2, 8)})); }, 60124,
         "(2/8)", false, 1, true},
    };
    for (const auto& c : cases) {
        c.change();
        ASSERT_TRUE(strip->displayed().has_value()) << c.what;
        EXPECT_EQ(strip->displayed()->ObjectID_, c.shown) << c.what;
        // Checked before the clock moves, because a change is only visible as running until its
        // hold and slide are over.
        EXPECT_EQ(strip->changing(), c.changes) << c.what;
        EXPECT_EQ(strip->changeArmature() != nullptr, c.changes) << c.what;
        // Long enough for a change to finish, with 0.05 s to spare. The text and colour are read
        // after it, when the new task has settled on the strip.
        kit.advance(EmpireRecommendTaskCell::kChangeHold + EmpireRecommendTaskCell::kSlideBack + 0.05);
        EXPECT_FALSE(strip->changing()) << c.what;
        EXPECT_EQ(label->getString(), des(c.shown) + c.text) << c.what;
        const plat::Color want = c.green ? plat::Color(varo::macros::COLOR_GREEN) : loaded;
        EXPECT_EQ(label->getTextColor(), want) << c.what;
        if (c.badge == 0) {
            EXPECT_EQ(strip->badge(), nullptr) << c.what;
        } else {
            ASSERT_NE(strip->badge(), nullptr) << c.what;
            EXPECT_EQ(strip->badge()->countLabel()->getString(), std::to_string(c.badge)) << c.what;
        }
    }
    EXPECT_EQ(strip->changeArmature(), nullptr);
    // The frame starts to blink 16 s after the strip was made.
    EXPECT_FALSE(shown(strip->widgets(), "img_frame"));
    // The steps above have already used some of the delay, but not all of it, as the hidden frame
    // shows. Adding the whole delay passes the mark whatever they used.
    kit.advance(EmpireRecommendTaskCell::kBlinkDelay);
    EXPECT_TRUE(shown(strip->widgets(), "img_frame"));

    // A tap on the finished strip claims; on a pending one it claims nothing.
    sink.actions.clear();
    // 60124 is still pending at 2 of 8, so the tap must not send a claim. The push below finishes
    // it, and the same strip then claims through its real button.
    strip->btnTaskCallBack();
    EXPECT_TRUE(sink.actions.empty());
    empirePush(Record::array({empireTask(60124, 1, 8, 8)}));
    click("btn_bk");
    EXPECT_EQ(sink.actions, (std::vector<int>{gc::CTS_TASK_CLAIM_PRIZE}));

    // The last one claimed: the entrance, for good.
    claimed(60124);
    // With the last empire task gone the strip becomes the entrance. The daily reward is still
    // waiting, yet the entrance shows no badge.
    EXPECT_TRUE(strip->isEntrance());
    EXPECT_FALSE(strip->displayed().has_value());
    EXPECT_NE(strip->entranceButton(), nullptr);
    EXPECT_EQ(strip->badge(), nullptr);
    // A new finished task would normally be shown with a badge; this strip stays the entrance, so
    // the turn is one-way for its lifetime.
    empireList(Record::array({empireTask(60103, 1)}));
    EXPECT_TRUE(strip->isEntrance());
    EXPECT_EQ(strip->badge(), nullptr);
}

TEST_F(EmpireScreens, TheStripIsTheTutorialsTargetAndItsTapThereClaimsAsAnyTap) {
    empireList(Record::array({empireTask(60124, 1, 8, 8)}));
    auto strip = kit.show(EmpireRecommendTaskCell::create());
    // The strip registers itself with the guide model when it is made, so nothing has to be set up
    // here beyond showing it.
    auto& guides = varo::mgr<varo::GuideMgr>();
    namespace guide = varo::WholeDefine::guideID;
    const auto* claimStep = guides.guideWidget(guide::op_PVE_ClaimReward, 4);
    ASSERT_NE(claimStep, nullptr);
    EXPECT_EQ(claimStep->widget.lock().get(), strip.get());
    // Checked before the call because a guide step may come without an action, as the icon's step
    // below does.
    ASSERT_TRUE(claimStep->action);
    claimStep->action(*strip);
    EXPECT_EQ(sink.actions, (std::vector<int>{gc::CTS_TASK_CLAIM_PRIZE}));
    // The icon's step points at the image inside the strip, not at the strip itself, and carries
    // no action of its own.
    const auto* iconStep = guides.guideWidget(guide::op_secretary_3_5, 2);
    ASSERT_NE(iconStep, nullptr);
    EXPECT_EQ(iconStep->widget.lock().get(), strip->widgets().get("img_icon"));
    EXPECT_FALSE(iconStep->action);
}

TEST_F(EmpireScreens, WithoutATaskTheStripIsTheEntranceToTheTaskScreen) {
    // No list has been handed over, so the strip is the entrance from the start instead of turning
    // into it after a last claim.
    auto strip = kit.show(EmpireRecommendTaskCell::create());
    EXPECT_TRUE(strip->isEntrance());
    ASSERT_NE(strip->entranceButton(), nullptr);
    auto* caption = strip->entranceButton()->getChildByName("lab_task_entrance");
    ASSERT_NE(caption, nullptr);
    // The caption is a container, and the text sits in a child found by its tag, hence the two
    // lookups before the string can be compared.
    auto* text = dynamic_cast<plat::Label*>(caption->getChildByTag(varo::functionCommon::kTextWithBgLabelTag));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), varo::i18nText("task_title"));
    EXPECT_EQ(strip->badge(), nullptr);
    auto& registry = varo::ScreenRegistry::global();
    registry.clearOpened();
    click("btn_task_entrance");
    ASSERT_EQ(registry.opened().size(), 1u);
    EXPECT_EQ(registry.opened()[0].name, "TaskViewController");
}

}  // namespace

namespace {

// A node's box on the screen.
plat::Rect onScreen(const plat::Node& node) {
    const plat::Size s = node.getContentSize();
    // Opposite corners are converted separately and sorted afterwards, because a mirrored node
    // swaps them. Corners at (300, 40) and (200, 10) give a box at (200, 10) that is 100 wide and
    // 30 high.
    const plat::Vec2 a = node.convertToWorldSpace({0, 0}), b = node.convertToWorldSpace({s.width, s.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool overlap(const plat::Rect& a, const plat::Rect& b) {
    // The comparisons are strict, so boxes that only touch do not overlap: one ending at x 100 and
    // one starting at x 100 are free of each other.
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

}  // namespace

TEST_F(EmpireScreens, OnTheMainScreenTheStripAndTheLeftSideColumnLeaveEachOtherFree) {
    varo::mgr<varo::CityMgr>().SetCurrentCityItem(varo::CityItem(varo::ObjectIdPair{30001, 1}));
    for (const int language : {varo::LanguageType::ENGLISH, varo::LanguageType::ARABIC}) {
        SCOPED_TRACE(language);
        // Both calls come before the scene is entered, so the strip and the side column are built
        // in the language under test.
        varo::functionCommon::setGameLanguage(language);
        varo::functionCommon::setMultiLanguagePostfix();
        // A finished task: the strip shows it with the badge.
        empireList(Record::array({empireTask(60124, 1, 8, 8)}));
        enter("MainScene");
        auto& main = kit.as<varo::MainLayer>("MainLayer");
        auto* strip = dynamic_cast<EmpireRecommendTaskCell*>(main.taskStrip());
        ASSERT_NE(strip, nullptr);
        ASSERT_FALSE(strip->isEntrance());
        ASSERT_NE(strip->badge(), nullptr);
        ASSERT_NE(main.btnManager(), nullptr);
        auto* column = main.btnManager()->activityButton();
        ASSERT_NE(column, nullptr);
        const plat::Rect button = onScreen(*column);
        plat::Rect badge = onScreen(*strip->badge());
        // The badge is measured at rest but hops upwards, so its box is made taller by the hop and
        // the highest point is checked as well.
        badge.size.height += varo::BadgeLayer::kHopHeight;  // its hop
        struct Part {
            const char* what;
            plat::Rect box;
        };
        // The parts are tested one by one because the icon and the badge may reach beyond the
        // strip's background. A failure names the part and its corners.
        for (const auto& p : {Part{"strip", onScreen(*strip->getChildByName("strip_shield"))},
                              Part{"icon", onScreen(*strip->widgets().get("img_icon"))}, Part{"badge", badge}})
            EXPECT_FALSE(overlap(p.box, button))
                << p.what << " (" << p.box.minX() << ", " << p.box.minY() << ") - (" << p.box.maxX() << ", "
                << p.box.maxY() << ") under the button from y " << button.minY();
        // Clear of the column's width too, whatever the bottom bar's height.
        ASSERT_NE(column->getParent(), nullptr);
        // Stricter than the overlap check: each part must start at or beyond the column's right
        // edge, even where it is above or below the button. The column is on the left in both
        // languages, so the same edge serves for both.
        const float columnRight = onScreen(*column->getParent()).maxX();
        for (const auto& p : {Part{"strip", onScreen(*strip->getChildByName("strip_shield"))},
                              Part{"icon", onScreen(*strip->widgets().get("img_icon"))}, Part{"badge", badge}})
            EXPECT_GE(p.box.minX(), columnRight) << p.what;
        // The Arabic strip reads from the right: the icon at that end.
        const float iconX = strip->widgets().get("img_icon")->getPositionX();
        const float labelX = strip->widgets().get("lab_desc")->getPositionX();
        // One comparison covers both directions: in Arabic the icon must be to the right of the
        // text, and in English it must not be.
        EXPECT_EQ(iconX > labelX, language == varo::LanguageType::ARABIC);
    }
    // The language is shared by the whole program, so it is put back for the tests that run
    // afterwards.
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
}

// The strip's line is the quest's goal with its progress. A long goal takes a
// smaller font, then a second line, and stays between the line's start and the
// go button in both reading directions; a short one keeps the layout's font.
TEST_F(EmpireScreens, TheStripsGoalFitsBesideItsGoButtonInEachLanguage) {
    // Two goals are used, a short one (60000) that must keep its font and a long one (60474) that
    // must shrink.
    struct Case {
        int language;
        int64_t task;
        bool shrinks;
    };
    const Case cases[] = {
        {varo::LanguageType::ENGLISH, 60000, false}, {varo::LanguageType::ENGLISH, 60474, true},
        {varo::LanguageType::ARABIC, 60000, false},  {varo::LanguageType::ARABIC, 60474, true},
        {varo::LanguageType::RUSSIAN, 60474, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + std::to_string(c.task));
        varo::functionCommon::setGameLanguage(c.language);
        varo::functionCommon::setMultiLanguagePostfix();
        // The descriptions are loaded again after the language changes, so that the strip and
        // des() both read the goal in the language of this case.
        varo::DescriptionLT::init();
        empireList(Record::array({empireTask(c.task, 0, 2, 9)}));
        auto strip = kit.show(EmpireRecommendTaskCell::create());
        ASSERT_FALSE(strip->isEntrance());
        auto* label = strip->widgets().get<plat::ui::Text>("lab_desc");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), des(c.task) + "(2/9)");
        EXPECT_GE(label->getFontSize(), EmpireRecommendTaskCell::kSmallestFontSize);
        // The font may only go below 18 for the long goal, and never under the smallest size
        // checked above. Beyond that the line has to wrap.
        EXPECT_EQ(label->getFontSize() < 18, c.shrinks) << label->getFontSize();
        const plat::Rect line = onScreen(*label);
        const plat::Rect go = onScreen(*strip->widgets().get("btn_quest"));
        const plat::Rect back = onScreen(*strip->getChildByName("strip_shield"));
        // The go button changes sides with the reading direction, so the check is for overlap and
        // not for left or right.
        EXPECT_FALSE(overlap(line, go)) << line.minX() << " - " << line.maxX() << " against " << go.minX();
        EXPECT_GE(line.minX(), back.minX());
        EXPECT_LE(line.maxX(), back.maxX());
        // The height has 1 px of tolerance at each edge, while the width has none.
        EXPECT_GE(line.minY(), back.minY() - 1);
        EXPECT_LE(line.maxY(), back.maxY() + 1);
        // Each case builds its own strip, so the old one leaves the screen before the next is
        // shown.
        strip->removeFromParent();
    }
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
    // The descriptions need their own reload after the language is put back; otherwise they would
    // stay in the language of the last case.
    varo::DescriptionLT::init();
}
