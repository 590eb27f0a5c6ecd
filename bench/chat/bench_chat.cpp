// A chat channel of 10,000 lines against one of 100: adding a live line with
// the newest lines the preview asks for, and a frame of the preview while it
// slides; the chat screen showing the channel, a pull of six older lines and
// a new line appended to the shown list; and a scroll frame of the shown
// list once 2,000 lines against 100 were pulled into it. Each should stay
// within 1.2 times the small channel's. The channel's cap bounds what the
// manager holds, printed beside.
#include <benchmark/benchmark.h>

#include <string>

#include "app/ModuleMgr.h"
#include "app/constant/whole/Chat.h"
#include "app/kit/main/BottomBarFeeds.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/gViewEvent.h"
#include "app/views/chat/ChatController.h"
#include "app/views/chat/ChatRules.h"
#include "app/views/main/bottom/MiniChatView.h"
#include "bench/support/MedianRatios.h"
#include "platform/core/Record.h"
#include "platform/testkit/ScreenKit.h"

namespace {

namespace Chat = varo::WholeDefine::ChatType;

varo::ChatCmd::ChatData lineAt(int64_t i) {
    varo::ChatCmd::ChatData d;
    d.chatType = Chat::COUNTRY_CHAT;
    d.playerID = 6000 + i % 50;
    d.name = "Player" + std::to_string(i % 50);
    d.content = "A line of kingdom chat number " + std::to_string(i);
    d.sendTime = "2027-01-01 10:00:00";
    return d;
}

varo::ChatMgr& filled(int64_t lines) {
    varo::resetModuleMgrForTests();
    auto& registry = varo::gModuleMgr();
    registry.registerManager("gViewEvent",
                             [](const plat::Record& p) { return std::make_shared<varo::ViewEventBus>(p); });
    auto& chat = varo::mgr<varo::ChatMgr>();
    chat.setChannelCap(size_t(lines));
    for (int64_t i = 0; i < lines; ++i) chat.AddChat(lineAt(i), true);
    return chat;
}

// A live line and the preview's question about the channel's newest lines.
void addLine(benchmark::State& state) {
    auto& chat = filled(state.range(0));
    int64_t i = state.range(0);
    for (auto _ : state) {
        chat.AddChat(lineAt(i++), false);
        auto newest = varo::bottomBarFeeds().newestChat(true);
        benchmark::DoNotOptimize(newest);
    }
    state.counters["lines_held"] = double(chat.storedLines());
}

// A frame of the preview with a line sliding in every frame's second.
void previewFrame(benchmark::State& state) {
    plat::testkit::ScreenKit kit;
    auto& chat = filled(state.range(0));
    auto view = kit.show(varo::MiniChatView::create({470, 45}));
    plat::NodeVisitor nothing;
    int64_t i = state.range(0);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 60 == 0) {
            chat.AddChat(lineAt(i++), false);
            auto newest = varo::bottomBarFeeds().newestChat(true);
            view->pushChatContent(*newest.line, Chat::COUNTRY_CHAT, newest.previous, true);
        }
        kit.stepFrames(1);
        kit.scene().visit(nothing);
    }
    view->removeFromParent();
}

std::shared_ptr<varo::ChatController> shownChat(plat::testkit::ScreenKit& kit) {
    auto screen = varo::ChatController::create();
    screen->loadView();
    screen->bindWidget();
    screen->translateWidget();
    screen->viewDidLoad();
    screen->viewDidAppear(false);
    kit.show(screen);
    return screen;
}

// The chat screen made and its kingdom channel shown (the first fill).
void showChannel(benchmark::State& state) {
    plat::testkit::ScreenKit kit;
    filled(state.range(0));
    for (auto _ : state) {
        auto screen = shownChat(kit);
        benchmark::DoNotOptimize(screen->bubbles(varo::ChatController::kKingdom).size());
        state.PauseTiming();
        screen->removeFromParent();
        screen.reset();
        state.ResumeTiming();
    }
}

// A pull of six older lines past the top of the shown list; a fresh screen
// after 15 pulls (all a channel of 100 has), so that both lists are of the
// same lengths and only the channel's size differs.
void pullOlder(benchmark::State& state) {
    plat::testkit::ScreenKit kit;
    filled(state.range(0));
    auto screen = shownChat(kit);
    int pulls = 0;
    for (auto _ : state) {
        if (++pulls % 16 == 0 || screen->channelList(varo::ChatController::kKingdom).startPos == 0) {
            state.PauseTiming();
            screen->removeFromParent();
            screen = shownChat(kit);
            state.ResumeTiming();
        }
        screen->loadOlderLines();
    }
    screen->removeFromParent();
}

// A live line appended to the shown list (the list jumps to the bottom).
void newLine(benchmark::State& state) {
    plat::testkit::ScreenKit kit;
    auto& chat = filled(state.range(0));
    auto screen = shownChat(kit);
    int64_t i = state.range(0);
    int appended = 0;
    for (auto _ : state) {
        if (++appended % 200 == 0) {
            // A fresh screen now and then, so that the list stays short.
            state.PauseTiming();
            screen->removeFromParent();
            screen = shownChat(kit);
            state.ResumeTiming();
        }
        chat.AddChat(lineAt(i++), false);
    }
    screen->removeFromParent();
}

// A frame of the shown list scrolling, after the player pulled every line of
// the channel into it: the view glides 12 points a frame over the same 4,000
// points below the list's top and back, whatever the list's length.
void scrollFrame(benchmark::State& state) {
    plat::testkit::ScreenKit kit;
    filled(state.range(0));
    auto screen = shownChat(kit);
    constexpr int kKingdom = varo::ChatController::kKingdom;
    while (screen->channelList(kKingdom).startPos > 0) {
        screen->loadOlderLines();
        kit.advance(varo::chatrules::kPullSeconds + 0.1);
    }
    const float top = screen->scrollOffset(kKingdom);
    plat::NodeVisitor nothing;
    float step = 12, moved = 0;
    for (auto _ : state) {
        moved += step;
        if (moved >= 4000 || moved <= 0) step = -step;
        screen->setScrollOffset(kKingdom, top + moved);
        kit.stepFrames(1);
        kit.scene().visit(nothing);
    }
    state.counters["lines_loaded"] = double(screen->lines(kKingdom).size());
    state.counters["bubbles_held"] = double(screen->bubbles(kKingdom).size());
    screen->removeFromParent();
}

void BM_AddLine(benchmark::State& state) { addLine(state); }
void BM_ShowChannel(benchmark::State& state) { showChannel(state); }
void BM_PullOlder(benchmark::State& state) { pullOlder(state); }
void BM_NewLine(benchmark::State& state) { newLine(state); }
void BM_PreviewFrame(benchmark::State& state) { previewFrame(state); }
void BM_ScrollFrame(benchmark::State& state) { scrollFrame(state); }

BENCHMARK(BM_AddLine)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreviewFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowChannel)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PullOlder)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewLine)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollFrame)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchsupport::MedianReporter reporter;
    benchsupport::runWithMedians(argc, argv, reporter);
    reporter.printRatio("adding a line, 10,000 against 100", "BM_AddLine/10000", "BM_AddLine/100");
    reporter.printRatio("a preview frame, 10,000 against 100", "BM_PreviewFrame/10000", "BM_PreviewFrame/100");
    reporter.printRatio("the chat screen showing the channel, 10,000 against 100", "BM_ShowChannel/10000",
                        "BM_ShowChannel/100");
    reporter.printRatio("a pull of six older lines, 10,000 against 100", "BM_PullOlder/10000", "BM_PullOlder/100");
    reporter.printRatio("a new line on the shown list, 10,000 against 100", "BM_NewLine/10000", "BM_NewLine/100");
    reporter.printRatio("a scroll frame of the shown list, 2,000 lines pulled in against 100", "BM_ScrollFrame/2000",
                        "BM_ScrollFrame/100");
    return 0;
}
