// The marquee's queue and strip, and the top notice's queue and banner, on
// the manual clock over a running scene.
#include <cmath>

#include "app/chat/ChatFixture.h"
#include "app/constant/global.h"
#include "app/models/chat/MarqueeQueue.h"
#include "app/models/chat/TopPopQueue.h"
#include "app/views/chat/MarqueeMiniView.h"
#include "app/views/chat/TopPopMesView.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"

namespace chat_test {
namespace {

namespace mq = varo::MarqueeQueue;
namespace tp = varo::TopPopQueue;
using Status = varo::Global::gameStatusEnum;

// Runs both queues over one real scene with the status at Home, since the login tests set
// EnterLogin themselves. Views are looked up on the scene by name, so a test sees what is really
// hung there and not just what a queue reports.
class AnnouncementsTest : public ChatFixture {
protected:
    void SetUp() override {
        // The base goes first because it empties both queues; lines left by an earlier test would
        // otherwise show in this scene.
        ChatFixture::SetUp();
        // The fixture's fresh frame loop has no director's actions yet.
        plat::Director::shared().reset();
        scene = plat::Scene::create();
        plat::Director::shared().runWithScene(scene);
        varo::global().gameStatus = Status::Home;
    }
    void TearDown() override {
        // The makers a test sets capture this fixture or the test's own locals, so they must not
        // stay in the queues' global state once the test is over. The views are installed again
        // for that reason.
        varo::MarqueeMiniView::install();
        varo::TopPopMesView::install();
        plat::Director::shared().reset();
        scene.reset();
        varo::global().gameStatus = Status::EnterLogin;
        ChatFixture::TearDown();
    }
    // Replaces the strip with a recorder; the test ends each strip itself.
    void recordStrips() {
        mq::setStripMaker([this](const std::string& text, int) { strips.push_back(text); });
    }
    // Looks at direct children only, which is enough because the views are hung straight on the
    // scene. Zero means the view has left, and one also proves that no second view is stacked on
    // it.
    size_t onScene(const std::string& name) const {
        size_t n = 0;
        for (const auto& c : scene->getChildren())
            if (c->getName() == name) ++n;
        return n;
    }
    // Delays are in seconds. One run is the default; the scrolling test raises times to 2 to see a
    // strip go round again.
    static mq::Request request(const std::string& text, double delay, bool forced, bool repeat = false) {
        mq::Request r;
        r.contentStr = text;
        r.delayTime = delay;
        r.isForceRun = forced;
        r.isRepeat = repeat;
        r.times = 1;
        return r;
    }

    plat::Scene::Ptr scene;
    std::vector<std::string> strips;
};

// Each step acts, moves the clock and compares every strip shown so far, so a dropped or early
// line fails at its own step. "a" with a delay of 3 is absent at 2.9 s and there at 3.1 s. "c" and
// "d" wait 5 s behind "a" without using up their delays: "d" still needs its full 2 s after "c"
// ends, so it is absent at 1.9 s and there at 2.1 s.
TEST_F(AnnouncementsTest, TheMarqueeQueueDropsUnforcedLinesAndRunsForcedOnesInTurn) {
    recordStrips();
    struct Step {
        const char* what;
        std::function<void()> act;
        double after;
        std::vector<std::string> shown;
    } steps[] = {
        {"a request shows after its delay", [] { mq::runMarqueeMiniView(request("a", 3, true)); }, 2.9, {}},
        {"at 3 s", [] {}, 0.2, {"a"}},
        {"unforced while running: dropped", [] { mq::runMarqueeMiniView(request("b", 0, false)); }, 1, {"a"}},
        {"forced ones wait in order",
         [] {
             mq::runMarqueeMiniView(request("c", 1, true));
             mq::runMarqueeMiniView(request("d", 2, true));
         },
         5,
         {"a"}},
        {"the strip ends: the next after its own delay", [] { mq::runNextMarquee(); }, 1.1, {"a", "c"}},
        {"and the one after", [] { mq::runNextMarquee(); }, 1.9, {"a", "c"}},
        {"its delay is 2 s", [] {}, 0.2, {"a", "c", "d"}},
    };
    for (const auto& s : steps) {
        s.act();
        clock.advance(s.after);
        EXPECT_EQ(strips, s.shown) << s.what;
    }
    // Ending the last strip with nothing queued must clear the running state; unforced requests
    // are dropped while it is set.
    mq::runNextMarquee();
    EXPECT_FALSE(mq::isMarqueeRunning());
}

// The five seconds count from the end of a run, not from its start: after each runNextMarquee the
// line is absent at 4.9 s and back at 5.1 s. The loop brings the count from one strip to four.
TEST_F(AnnouncementsTest, ARepeatingLineComesBackFiveSecondsAfterEachRunWhileAlone) {
    recordStrips();
    mq::runMarqueeMiniView(request("r", 0, true, true));
    clock.advance(0.1);
    ASSERT_EQ(strips.size(), 1u);
    for (size_t run = 2; run <= 4; ++run) {
        mq::runNextMarquee();
        clock.advance(4.9);
        EXPECT_EQ(strips.size(), run - 1);
        clock.advance(0.2);
        EXPECT_EQ(strips.size(), run);
    }
    // Another line queued behind it: it runs once more, then leaves.
    mq::runMarqueeMiniView(request("x", 0, true));
    // This ends the fourth "r" with "x" already waiting. "r" still takes its fifth showing after
    // five seconds, and when that ends "x" follows at once because its delay is 0.
    mq::runNextMarquee();
    clock.advance(5.1);
    mq::runNextMarquee();
    clock.advance(0.1);
    EXPECT_EQ(strips, (std::vector<std::string>{"r", "r", "r", "r", "r", "x"}));
    mq::runNextMarquee();
    clock.advance(10);
    EXPECT_EQ(strips.size(), 6u);
}

// Waiting lines do not use up their delay: 10 s pass at login with nothing shown, and "one" still
// takes its 3 s once runNextMarquee has started the queue.
TEST_F(AnnouncementsTest, LinesOfTheLoginWaitForTheMainScreen) {
    recordStrips();
    varo::global().gameStatus = Status::EnterLogin;
    mq::waittingInMainView(request("one", 3, true));
    mq::waittingInMainView(request("two", 3, true));
    clock.advance(10);
    EXPECT_TRUE(strips.empty());
    // The main layer is built.
    mq::runNextMarquee();
    clock.advance(3.1);
    EXPECT_EQ(strips, (std::vector<std::string>{"one"}));
    mq::runNextMarquee();
    clock.advance(3.1);
    EXPECT_EQ(strips, (std::vector<std::string>{"one", "two"}));
}

// A pass lasts 6 s for each started window of 400 points plus 1 s of rest. A text 401 points wide
// counts as two windows, so its pass takes 12 + 1 = 13 s. With times at 2 the strip must leave the
// scene after the second pass.
TEST_F(AnnouncementsTest, TheStripScrollsSixSecondsPerWindowAndRestsOneSecondAPass) {
    struct Case {
        const char* text;
    } cases[] = {{"Short"},
                 {"A much longer announcement that runs well past one window of the marquee strip "
                  "and then some more words so that it is wider than four hundred points"}};
    for (const auto& c : cases) {
        mq::ResetData();
        mq::runMarqueeMiniView([&] {
            auto r = request(c.text, 0, true);
            r.times = 2;
            return r;
        }());
        clock.stepFrames(2);
        auto* strip = dynamic_cast<varo::MarqueeMiniView*>(scene->getChildByName("MarqueeMiniView"));
        ASSERT_TRUE(strip) << c.text;
        // Keeps the strip alive for the reads of passes() below, even if it should leave the scene
        // too early; the count then fails the test instead of the pointer dangling.
        auto held = strip->shared_from_this();
        const float w = strip->label()->getContentSize().width;
        const double pass = 6 * std::ceil(w / 400) + 1;
        EXPECT_EQ(varo::MarqueeMiniView::moveSeconds(w) + 1, pass);
        clock.advance(pass - 0.2);
        EXPECT_EQ(strip->passes(), 0) << c.text;
        clock.advance(0.3);
        EXPECT_EQ(strip->passes(), 1) << c.text;
        clock.advance(pass);
        EXPECT_EQ(onScene("MarqueeMiniView"), 0u) << c.text;
        EXPECT_FALSE(mq::isMarqueeRunning()) << c.text;
    }
    // The edge of the rounding: exactly 400 is still one window, and one point more pays for a
    // whole second one.
    EXPECT_EQ(varo::MarqueeMiniView::moveSeconds(400), 6);
    EXPECT_EQ(varo::MarqueeMiniView::moveSeconds(401), 12);
}

TEST_F(AnnouncementsTest, TopNoticesShowOneAtATimeForFiveSeconds) {
    tp::addTopPop("first");
    tp::addTopPop("second");
    clock.stepFrames(1);
    EXPECT_EQ(onScene("TopPopMesView"), 1u);
    // The text on show has already been taken off the list, so only "second" is counted.
    EXPECT_EQ(tp::contentList().size(), 1u);
    clock.advance(4.9);
    auto* banner = dynamic_cast<varo::TopPopMesView*>(scene->getChildByName("TopPopMesView"));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->text(), "first");
    clock.advance(0.2);
    // Looked up afresh because the first banner has been replaced by another node, and the old
    // pointer may no longer be valid.
    banner = dynamic_cast<varo::TopPopMesView*>(scene->getChildByName("TopPopMesView"));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->text(), "second");
    clock.advance(5.1);
    EXPECT_EQ(onScene("TopPopMesView"), 0u);
    EXPECT_FALSE(tp::isPopRunning());
}

// A notice added before Home is kept, not shown. One added at Home while no banner runs shows at
// once, so "at home" overtakes the older "during login", which follows when that banner finishes.
TEST_F(AnnouncementsTest, ANoticeOfTheLoginGoesToTheEndUntilTheGameIsHome) {
    std::vector<std::string> shown;
    tp::setBannerMaker([&](const std::string& text) { shown.push_back(text); });
    varo::global().gameStatus = Status::EnterLogin;
    tp::addTopPop("during login");
    // The main layer is built before the status is Home: the text goes to
    // the end of the queue.
    tp::runNextPopLogin();
    EXPECT_EQ(tp::contentList(), (std::deque<std::string>{"during login"}));
    varo::global().gameStatus = Status::Home;
    tp::addTopPop("at home");
    EXPECT_EQ(shown, (std::vector<std::string>{"at home"}));
    // The recorder never finishes a banner by itself, so the test reports the end to let the next
    // text through.
    tp::bannerFinished();
    EXPECT_EQ(shown, (std::vector<std::string>{"at home", "during login"}));
    tp::resetData();
    EXPECT_TRUE(tp::contentList().empty());
    EXPECT_FALSE(tp::isPopRunning());
}

// A headless run or a test without the banner view: each text is logged and
// counts as shown at once, one after the other, and the queue empties.
TEST_F(AnnouncementsTest, WithoutABannerViewTheNoticesPassOneByOne) {
    tp::setBannerMaker({});
    varo::global().gameStatus = Status::EnterLogin;
    for (const char* text : {"one", "two", "three"}) tp::addTopPop(text);
    varo::global().gameStatus = Status::Home;
    // One call drains all three texts: with no banner to wait for, each counts as finished at once
    // and the next one follows.
    tp::runNextPopLogin();
    EXPECT_TRUE(tp::contentList().empty());
    EXPECT_FALSE(tp::isPopRunning());
    for (const char* text : {"one", "two", "three"}) EXPECT_TRUE(log.contains(text)) << text;
    tp::addTopPop("four");
    EXPECT_TRUE(tp::contentList().empty());
    EXPECT_FALSE(tp::isPopRunning());
}

}  // namespace
}  // namespace chat_test
