// The toast queue and the reward fly-up on the manual clock: one notice
// every 0.5 s while at home, what each notice type shows, a toast's 1.21 s
// life, and the fly-up's arch, flights and end.
#include "app/Mgr.h"
#include "app/command/items/itemcentercmd.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Sound.h"
#include "app/kit/ViewsFixture.h"
#include "app/kit/award/AwardCell.h"
#include "app/kit/award/DisplayAward.h"
#include "app/kit/overlays/BottomPopControl.h"
#include "app/kit/overlays/BottomPopLayer.h"
#include "app/models/hero/HeroMgr.h"
#include "app/scenes/ScreenFeedbackHost.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "platform/audio/AudioEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using namespace varo;
using views_test::ViewsTest;
using Status = Global::gameStatusEnum;

namespace {

class ToastQueueTest : public ViewsTest {
protected:
    // Gives the texts the toasts are checked against, and sets the status to Home, because notices
    // that arrive in another status are dropped.
    ToastQueueTest() {
        TextCatalogue::shared().registerLocale("en_us", {{"bottom_pop_info_use_item", "Use Item"},
                                                         {"bottom_pop_info_use_name", " used"},
                                                         {"CollectSucess_1", "Bookmarked"},
                                                         {"vip_title", "VIP"},
                                                         {"alliance_alliance_help", "Legion Help"},
                                                         {"bottom_pop_info_alliance_help", "Help sent"}});
        global().gameStatus = Status::Home;
    }
    // The queue and its timer belong to the class and not to a fixture, so what still waits here
    // would otherwise run on into the next test.
    ~ToastQueueTest() override { BottomPopControl::stopBottomPop(); }

    // The toasts now on the running scene, oldest first. Only direct children are looked at, and
    // the pointers hold only until the toast removes itself, so tests ask again after time has
    // passed.
    std::vector<BottomPopLayer*> toasts() const {
        std::vector<BottomPopLayer*> out;
        for (const auto& child : running()->getChildren())
            if (auto* t = dynamic_cast<BottomPopLayer*>(child.get())) out.push_back(t);
        return out;
    }
    // The n-th toast's widget (from 0, oldest first).
    plat::Node& widget(size_t toast, const std::string& name) const {
        // at() throws when there are fewer toasts, and the check below throws when the name is
        // missing, so a wrong index or name fails the test with a message instead of reading a
        // null pointer.
        auto* found = toasts().at(toast)->findDescendantByName(name);
        if (!found) throw std::runtime_error("no " + name);
        return *found;
    }
    std::string titleOf(size_t toast) const {
        return dynamic_cast<plat::ui::Text&>(widget(toast, "lab_title")).getString();
    }
    // Counts how often the prize sound was played, leaving other effects out.
    size_t prizeSounds() const {
        size_t n = 0;
        for (const auto& f : kit.audio().effectFiles()) n += f == std::string(WholeDefine::Sound::ClaimPrize) + ".mp3";
        return n;
    }
};

// The first notice shows at 0 s and starts the timer. The second comes at 0.2 s, waits, and shows
// at the 0.5 s tick, seen here at 0.55 s. The tick at 1.0 s finds nothing waiting, so by 1.05 s
// the queue is idle again.
TEST_F(ToastQueueTest, ANoticeWhileIdleShowsAtOnceAndTheNextWaitsForTheTick) {
    BottomPopControl::setPopInfo(BottomPopControl::UseItem, 342);
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(titleOf(0), "Use Item");
    EXPECT_EQ(dynamic_cast<plat::ui::Text&>(widget(0, "lab_desc")).getString(), "Gold used");
    EXPECT_TRUE(BottomPopControl::isWorking());
    kit.advance(0.2);
    BottomPopControl::setPopInfo(BottomPopControl::VIPExp, plat::Record(), 100);
    EXPECT_EQ(toasts().size(), 1u);
    EXPECT_EQ(BottomPopControl::queued(), 1u);
    kit.advance(0.35);
    // Two, because the first toast lives for 1.21 s and is still up at 0.55 s: toasts overlap,
    // they do not take turns.
    EXPECT_EQ(toasts().size(), 2u);
    EXPECT_EQ(titleOf(1), "VIP");
    // The first tick with nothing waiting stops the timer.
    kit.advance(0.5);
    EXPECT_FALSE(BottomPopControl::isWorking());
}

// The steps add up: faded in at 0.1 s, still at full height and silent at 1.1 s, folded nearly
// flat with the sound played at 1.16 s, and gone at 1.23 s, just past its 1.21 s of life.
TEST_F(ToastQueueTest, AToastStandsAboveTheBottomFadesInHoldsAndFoldsAwayWithThePrizeSound) {
    BottomPopControl::setPopInfo(BottomPopControl::UseItem, 342);
    auto* toast = toasts().at(0);
    EXPECT_EQ(toast->getPosition(), plat::Vec2(320, 80));
    EXPECT_EQ(toast->getLocalZOrder(), functionCommon::PopupZ::kWindow);
    EXPECT_EQ(toast->getOpacity(), 0);
    kit.advance(0.1);
    EXPECT_EQ(toast->getOpacity(), 255);
    kit.advance(1.0);
    EXPECT_EQ(prizeSounds(), 0u);
    EXPECT_FLOAT_EQ(toast->getScaleY(), 1);
    kit.advance(0.06);
    EXPECT_EQ(prizeSounds(), 1u);
    EXPECT_NEAR(toast->getScaleY(), 0.01, 1e-3);
    kit.advance(0.07);
    EXPECT_TRUE(toasts().empty());
}

// These types are refused before they reach the queue. The timer must not start either, or the
// next real notice would wait for a tick instead of showing at once.
TEST_F(ToastQueueTest, TheTaskNoticesAndUnknownTypesQueueNothing) {
    for (int type : {int(BottomPopControl::EmpireTask), int(BottomPopControl::DailyTask),
                     int(BottomPopControl::AllianceTask), 0, 17, 99}) {
        BottomPopControl::setPopInfo(type, 342, 1);
        EXPECT_EQ(BottomPopControl::queued(), 0u) << type;
        EXPECT_FALSE(BottomPopControl::isWorking()) << type;
    }
    EXPECT_TRUE(toasts().empty());
}

TEST_F(ToastQueueTest, ATitleOnlyNoticeDropsItsTitleAndItsNeighboursKeepTheirs) {
    BottomPopControl::setPopInfo(BottomPopControl::UseItem, 342);
    BottomPopControl::setPopInfo(BottomPopControl::CollectSucess);
    BottomPopControl::setPopInfo(BottomPopControl::UseItem, 357);
    // Long enough for the ticks at 0.5 s and 1.0 s, which bring the second and third toast, and
    // short of the 1.21 s at which the first one goes. All three can therefore be compared side by
    // side.
    kit.advance(1.05);
    ASSERT_EQ(toasts().size(), 3u);
    const float usual = widget(0, "lab_title").getPositionY();
    // Without a description the title moves down by 46. The toasts before and after it keep the
    // usual height, so the move must apply to this one toast and not to a layout they share.
    EXPECT_FLOAT_EQ(widget(1, "lab_title").getPositionY(), usual - 46);
    EXPECT_FLOAT_EQ(widget(2, "lab_title").getPositionY(), usual);
    EXPECT_EQ(titleOf(1), "Bookmarked");
    // No icon at all: icon and frame hidden.
    EXPECT_FALSE(widget(1, "img_icon").isVisible());
    EXPECT_FALSE(widget(1, "img_back").isVisible());
}

// A queue type without an icon of its own leaves the picture the layout came with; it neither
// hides it nor shows an empty one.
TEST_F(ToastQueueTest, AnAllianceHelpOfAnotherQueueKeepsTheLayoutsIcon) {
    BottomPopControl::setPopInfo(BottomPopControl::AllianceHelp, WholeDefine::QueueType::MarchQue);
    EXPECT_EQ(dynamic_cast<plat::ui::ImageView&>(widget(0, "img_icon")).getImage(), "#icon_box_default.png");
    // Stopping makes the queue idle, so the next notice shows at once. The toast already on the
    // screen stays, which is why the new one has index 1 below.
    BottomPopControl::stopBottomPop();
    BottomPopControl::setPopInfo(BottomPopControl::AllianceHelp, WholeDefine::QueueType::TechProQue);
    EXPECT_EQ(dynamic_cast<plat::ui::ImageView&>(widget(1, "img_icon")).getImage(), "#icon_academy.png");
    EXPECT_EQ(BottomPopControl::getAllianceHelpIcon(WholeDefine::QueueType::CureProQue), "status_heal.png");
}

// An empty record as the item means there is no icon to show. The panel is then hidden and the
// text takes the middle of the toast, 550 wide; with item 342 the same notice shows its panel.
TEST_F(ToastQueueTest, WithoutAnIconPanelTheTextIsWiderAndHigher) {
    BottomPopControl::setPopInfo(BottomPopControl::VIPExp, plat::Record(), 30);
    EXPECT_FALSE(widget(0, "panl_icon").isVisible());
    auto& desc = dynamic_cast<plat::ui::Text&>(widget(0, "lab_desc"));
    EXPECT_EQ(desc.getPosition(), plat::Vec2(320, 105));
    EXPECT_EQ(desc.getAnchorPoint(), plat::Vec2(0.5f, 1));
    EXPECT_FLOAT_EQ(desc.label().getDimensions().width, 550);
    BottomPopControl::stopBottomPop();
    BottomPopControl::setPopInfo(BottomPopControl::VIPExp, 342, 30);
    EXPECT_TRUE(widget(1, "panl_icon").isVisible());
    // Beside the icon the lines keep within the toast's ground and clear of
    // the icon (500 points ran 15 past the ground's right edge).
    auto& beside = dynamic_cast<plat::ui::Text&>(widget(1, "lab_desc"));
    // The text is placed by its middle, so its edges lie half its width to either side of its
    // position. The two checks below keep the right edge at least 10 inside the ground and the
    // left edge off the icon panel.
    const float half = beside.label().getDimensions().width / 2;
    const plat::Node& ground = widget(1, "img_bg");
    const plat::Node& icon = widget(1, "panl_icon");
    EXPECT_LE(beside.getPositionX() + half, ground.getPositionX() + ground.getContentSize().width / 2 - 10);
    EXPECT_GE(beside.getPositionX() - half, icon.getPositionX() + icon.getContentSize().width / 2);
}

// The status is looked at when a notice arrives, not when it is shown: one that comes during
// EnterLogin is lost, while those queued at home still show after the status has changed.
TEST_F(ToastQueueTest, NoticesAwayFromHomeAreDroppedAndAStopDropsWhatWaits) {
    global().gameStatus = Status::EnterLogin;
    BottomPopControl::setPopInfo(BottomPopControl::UseItem, 342);
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(BottomPopControl::isWorking());
    global().gameStatus = Status::Home;
    // The first of the three shows at once and two wait. By 0.55 s one tick has shown the second,
    // and the stop then drops the third, so after 2 s there is nothing left to appear.
    for (int i = 0; i < 3; ++i) BottomPopControl::setPopInfo(BottomPopControl::UseItem, 342);
    // Already queued: shown although the status changes.
    global().gameStatus = Status::Disconnect;
    kit.advance(0.55);
    EXPECT_EQ(toasts().size(), 2u);
    BottomPopControl::stopBottomPop();
    kit.advance(2);
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(BottomPopControl::queued(), 0u);
}

// makeNotice only builds the notice and does not queue it, so texts and pictures can be checked
// without a clock. For a type that shows nothing, such as DailyTask, it gives an empty result.
TEST_F(ToastQueueTest, ThePreviewNoticesFillTheirTextsAndTheHerosExperienceCountsTheItemsResult) {
    auto notice = BottomPopControl::makeNotice(BottomPopControl::CityMove, 342, {{"k", 3}, {"x", 120}, {"y", 45}});
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->fileBack, "frame_gray_2.png");
    EXPECT_FALSE(BottomPopControl::makeNotice(BottomPopControl::DailyTask, {}, {}));
    // The item's result is an array of id and count pairs; one pair gives one reward.
    auto items = BottomPopControl::makeNotice(BottomPopControl::GetItem,
                                              plat::Record::array({{{"objectid", 342}, {"count", 5}}}), {});
    ASSERT_TRUE(items);
    EXPECT_EQ(items->rewards.size(), 1u);
    EXPECT_DOUBLE_EQ(BottomPopControl::getHeroExp(0), 0);
}

// Gained items are shown by the fly-up instead of a toast, so the list of toasts stays empty.
TEST_F(ToastQueueTest, AGainOfItemsGoesToTheFlyUp) {
    BottomPopControl::setPopInfo(BottomPopControl::GetItem, plat::Record::array({{{"objectid", 357}, {"count", 500}}}));
    EXPECT_TRUE(kit.find("DisplayAward"));
    EXPECT_TRUE(toasts().empty());
}

// The managers' toasts reach the screens through the host the game binds.
TEST_F(ToastQueueTest, AManagersToastGoesThroughTheBoundHostToTheQueue) {
    const auto info = [](int kind) {
        PopInfo p;
        p.kind = kind;
        return p;
    };
    // The host is shared by the whole program. It is set back to null after the last call that
    // needs it, so that later tests do not send their feedback to the screens.
    Feedback::setHost(&screenFeedbackHost());
    PopInfo gain = info(PopInfoKind::GetItem);
    gain.goods = {{357, 500}};
    Feedback::setPopInfo(gain);
    EXPECT_TRUE(kit.find("DisplayAward"));
    Feedback::setPopInfo(info(PopInfoKind::CollectSucess));
    EXPECT_EQ(BottomPopControl::queued(), 1u);  // behind the gain, until the next tick
    Feedback::setHost(nullptr);

    PopInfo rename = info(PopInfoKind::ChangeName);
    rename.objectid = 102005;
    rename.name = "Ada";
    // popCallOf turns the named fields of a PopInfo into the two loose values the queue takes, and
    // which field goes where depends on the kind: a rename passes objectid and name, an alliance
    // help passes value and name.
    EXPECT_EQ(popCallOf(rename).infoType, BottomPopControl::ChangeName);
    EXPECT_EQ(popCallOf(rename).itemID, 102005);
    EXPECT_EQ(popCallOf(rename).num, "Ada");
    PopInfo help = info(PopInfoKind::AllianceHelpBK);
    help.value = 3;
    help.name = "Bo";
    EXPECT_EQ(popCallOf(help).itemID, 3);
    EXPECT_EQ(popCallOf(help).num, "Bo");
    PopInfo vip = info(PopInfoKind::VIPExp);
    vip.value = 40;
    // The points gained must not end up as the item. An empty item is what makes the toast drop
    // its icon panel.
    EXPECT_EQ(popCallOf(vip).itemID, plat::Record());
}

// The heroes' toasts: a renamed hero is named by its own name.
TEST_F(ToastQueueTest, TheHeroToastsNameTheHeroAndTheSkillsLevel) {
    // The hero is stored under the same id {10000, 7} that the toast carries below; that id is how
    // the toast finds the name. The row must be added before the toast is turned into text.
    varo::itemcentercmd::StoreEntry row;
    row.objectid = {10000, 7};
    row.heroData.baseProperty.lv = 3;
    row.heroData.heroName = {1, "Brutus"};
    mgr<HeroMgr>().AddData(row);
    PopInfo exp;
    exp.kind = PopInfoKind::HeroExp;
    exp.hero = {10000, 7};
    exp.goods = {{97008, 2}};
    const PopCall call = popCallOf(exp);
    auto notice = BottomPopControl::makeNotice(call.infoType, call.itemID, call.num);
    ASSERT_TRUE(notice);
    // Two of the item come to 10,000 in all, written with a comma. The name is the one stored with
    // the hero, "Brutus".
    EXPECT_EQ(notice->strDesc, i18nText("bottom_pop_info_hero_exp", {{"heroname", "Brutus"}, {"count", "10,000"}}));
    PopInfo skill;
    skill.kind = PopInfoKind::SkillUp;
    skill.objectid = 53003;
    skill.value = 3;
    // The skill's id goes in as the item and the level it reached as the number.
    EXPECT_EQ(popCallOf(skill).itemID, 53003);
    EXPECT_EQ(popCallOf(skill).num, 3);
}

class FlyUpTest : public ViewsTest {
protected:
    std::shared_ptr<DisplayAward> fly(std::vector<DisplayAward::Reward> rewards) {
        return DisplayAward::show(std::move(rewards));
    }
    // Half of the 960-high screen; the heights below are given from here.
    static constexpr float kCentre = 480;
};

// The reward starts 80 below the centre at scale 0.3 and has risen to 100 above it at 0.3 s. It
// still stands there at 1.1 s, the show is still up at 1.3 s and gone at 1.4 s, which brackets its
// end at 1.35 s.
TEST_F(FlyUpTest, OneRewardRisesAboveTheCentreAndTheShowEndsAfterOnePointThreeFiveSeconds) {
    auto award = fly({{357, 500}});
    ASSERT_EQ(award->cells().size(), 1u);
    auto* cell = award->cells()[0];
    EXPECT_EQ(award->getLocalZOrder(), DisplayAward::kZOrder);
    EXPECT_FALSE(award->isTouchEnabled());
    EXPECT_EQ(cell->getPosition(), plat::Vec2(320, kCentre - 80));
    EXPECT_FLOAT_EQ(cell->getScale(), 0.3f);
    EXPECT_EQ(kit.text("lab_count"), "X500");
    EXPECT_TRUE(kit.find(AwardCell::kBurst));
    kit.advance(0.3);
    EXPECT_NEAR(cell->getPositionX(), 320, 0.01);
    EXPECT_NEAR(cell->getPositionY(), kCentre + 100, 0.01);
    EXPECT_NEAR(cell->getScale(), 0.8, 1e-3);
    kit.advance(0.8);
    EXPECT_NEAR(cell->getPositionY(), kCentre + 100, 0.01);
    kit.advance(0.2);
    EXPECT_TRUE(kit.find("DisplayAward"));
    kit.advance(0.1);
    EXPECT_FALSE(kit.find("DisplayAward"));
    EXPECT_EQ(kit.audio().effectFiles(), std::vector<std::string>{"getreward.aac"});
}

// The four stand 140 apart around the middle of the screen at 320, the outer two 50 lower than the
// inner two. risePosition counts from 1, hence i + 1.
TEST_F(FlyUpTest, FourRewardsStandInAnArchAndOnlyTheDiamondsFlyToTheTopRight) {
    auto award = fly({{357, 1}, {342, 50}, {358, 2}, {360, 3}});
    kit.advance(0.31);
    const std::vector<plat::Vec2> arch = {
        {110, kCentre + 25}, {250, kCentre + 75}, {390, kCentre + 75}, {530, kCentre + 25}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(award->cells()[i]->getPositionX(), arch[i].x, 0.01) << i;
        EXPECT_NEAR(award->cells()[i]->getPositionY(), arch[i].y, 0.01) << i;
        EXPECT_EQ(DisplayAward::risePosition(i + 1, 4), arch[i]);
    }
    // This brings the clock to 0.31 + 0.8 + 0.24 = 1.35 s, the end of the flights, so places are
    // compared within 3 points. Item 342 at index 1 heads for the top right, while the cell at
    // index 0 goes to the bottom. Holding award keeps the cells readable although the show is
    // ending.
    kit.advance(0.8 + 0.24);
    EXPECT_NEAR(award->cells()[1]->getPositionX(), 590, 3);
    EXPECT_NEAR(award->cells()[1]->getPositionY(), 910, 3);
    EXPECT_NEAR(award->cells()[0]->getPositionX(), 300, 3);
    EXPECT_NEAR(award->cells()[0]->getPositionY(), 50, 3);
}

// Rewards beyond the fourth are left out. An empty list still plays the sound, which makes two in
// all, one for each call.
TEST_F(FlyUpTest, SixRewardsShowFourAndNoneShowNothingButTheSound) {
    EXPECT_EQ(fly({{357, 1}, {358, 1}, {359, 1}, {360, 1}, {341, 1}, {342, 1}})->cells().size(), 4u);
    // Lets the first fly-up end, so that finding none below speaks for the empty list and not for
    // the earlier show.
    kit.advance(2);
    fly({});
    EXPECT_FALSE(kit.find("DisplayAward"));
    EXPECT_EQ(kit.audio().effectFiles().size(), 2u);
}

// The button fills the whole screen beneath the fly-up. The fly-up is added later and lies on top,
// so the tap is counted only if it lets touches through.
TEST_F(FlyUpTest, TapsPassThroughTheFlyUp) {
    int taps = 0;
    auto button = plat::ui::Button::create();
    button->setName("beneath");
    button->setContentSize({640, 960});
    button->setPosition(320, 480);
    button->addClickEventListener([&](plat::ui::Widget&) { ++taps; });
    kit.scene().addChild(button);
    fly({{357, 1}});
    kit.tapAt({320, 480});
    EXPECT_EQ(taps, 1);
}

}  // namespace
