// A mailbox of 10,000 mails against one of 100: opening a tab (its first
// rows made), a frame of scrolling a tab by a finger, and a new mail pushed
// while the mailbox is open (the tab rebuilt, the badges recounted); each
// should stay within 1.2 times the small box's, since the manager keeps a
// sorted index per type and its counts as mails change, and the list holds
// only the rows around the view. The rows alive are printed beside.
#include <benchmark/benchmark.h>

#include <string>

#include "app/ModuleMgr.h"
#include "app/constant/whole/Mail.h"
#include "app/kit/main/BottomBarFeeds.h"
#include "app/models/gViewEvent.h"
#include "app/models/mail/MailLogic.h"
#include "app/models/mail/MailMgr.h"
#include "app/views/mail/MailController.h"
#include "bench/support/MedianRatios.h"
#include "platform/engine/Director.h"
#include "platform/testkit/ScreenKit.h"

namespace {

namespace MType = varo::WholeDefine::MailType;

varo::MailCmd::Mail mailAt(int64_t id) {
    varo::MailCmd::Mail m;
    m.mailID = id;
    m.mailType = 1 + id % 3;
    m.messageType = m.mailType == MType::BATTLE_MAIL ? 2 : 1;
    m.mailStatus = id % 2 ? 1 : 2;
    m.sender = 5002;
    m.title = "Mail " + std::to_string(id);
    m.content = "The text of mail " + std::to_string(id);
    m.sendTime = "2027-01-01 08:00:00";
    return m;
}

varo::MailMgr& filled(int64_t mails) {
    varo::resetModuleMgrForTests();
    auto& registry = varo::gModuleMgr();
    registry.registerManager("gViewEvent",
                             [](const plat::Record& p) { return std::make_shared<varo::ViewEventBus>(p); });
    auto& box = varo::mgr<varo::MailMgr>();
    for (int64_t i = 1; i <= mails; ++i) box.storeMail(mailAt(i));
    return box;
}

std::shared_ptr<varo::MailController> openBox(plat::testkit::ScreenKit& kit, int64_t type) {
    auto screen = varo::MailController::create(type);
    screen->loadView();
    screen->bindWidget();
    screen->translateWidget();
    screen->viewDidLoad();
    kit.show(screen);
    return screen;
}

double rowsAlive(const varo::MailController& box) {
    return double(box.list()->getItems().size() + box.list()->freeItemCount());
}

// The mailbox opened on a tab: its first rows made and drawn once.
void BM_OpenTab(benchmark::State& state) {
    plat::testkit::ScreenKit kit;
    filled(state.range(0));
    double alive = 0;
    for (auto _ : state) {
        auto box = openBox(kit, MType::PERSON_MAIL);
        kit.stepFrames(1);
        alive = rowsAlive(*box);
        box->removeFromParent(true);
    }
    state.counters["rows_alive"] = alive;
}

// A frame of a finger scrolling the first 30 rows of a tab back and forth.
void BM_ScrollFrame(benchmark::State& state) {
    plat::testkit::ScreenKit kit;
    filled(state.range(0));
    auto box = openBox(kit, MType::PERSON_MAIL);
    while (box->shownRows() < 30 && !box->spacerShown()) box->onScrolledToBottom();
    kit.stepFrames(1);
    auto& director = plat::Director::shared();
    const float range = float(box->shownRows()) * varo::MailCellLayer::kHeight - 600;
    float travelled = 0, way = 300;
    director.touchBegan(0, {320, 300});
    director.touchMoved(0, {320, 312});
    kit.stepFrames(1);
    double alive = 0;
    for (auto _ : state) {
        if (travelled + way > range || travelled + way < 0) way = -way;
        travelled += way;
        director.touchMoved(0, {320, 312 + travelled});
        kit.stepFrames(1);
        alive = std::max(alive, rowsAlive(*box));
    }
    director.touchEnded(0, {320, 312 + travelled});
    state.counters["rows_alive"] = alive;
    box->removeFromParent(true);
}

// A new mail pushed with the mailbox open on its tab, and the bar's badge
// recounted.
void BM_NewMailPush(benchmark::State& state) {
    plat::testkit::ScreenKit kit;
    auto& mails = filled(state.range(0));
    auto box = openBox(kit, MType::PERSON_MAIL);
    kit.stepFrames(1);
    int64_t id = state.range(0) * 10;
    int64_t unread = 0;
    for (auto _ : state) {
        varo::MailCmd::MailList push;
        varo::MailCmd::Mail m = mailAt(id);
        m.mailType = MType::PERSON_MAIL;
        id += 3;
        push.mail.push_back(m);
        mails.NewMailRsp(push);
        unread = varo::bottomBarFeeds().unreadMails();
        benchmark::DoNotOptimize(unread);
    }
    state.counters["rows_alive"] = rowsAlive(*box);
    box->removeFromParent(true);
}

BENCHMARK(BM_OpenTab)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewMailPush)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchsupport::MedianReporter reporter;
    benchsupport::runWithMedians(argc, argv, reporter);
    reporter.printRatio("opening a tab, 10,000 against 100", "BM_OpenTab/10000", "BM_OpenTab/100");
    reporter.printRatio("a frame of scrolling, 10,000 against 100", "BM_ScrollFrame/10000", "BM_ScrollFrame/100");
    reporter.printRatio("a new mail pushed, 10,000 against 100", "BM_NewMailPush/10000", "BM_NewMailPush/100");
    return 0;
}
