/*
 * Checks a table-driven state machine: which events it accepts in which state, and in what order
 * it runs the actions hung on a transition. Recorder wires a small machine so that its actions
 * append to one trace, which the first tests compare as a whole; the later ones build their own
 * machines for nested events, repeated event names and arguments. Machines are set up and given
 * their actions first, and started after that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/core/StateMachine.h"

namespace {

using plat::StateMachine;

// A small machine that records every action in order.
struct Recorder {
    StateMachine fsm{"test"};
    std::vector<std::string> trace;

    Recorder() {
        // A row is the event, the states it may come from and the state it leads to. An empty list
        // of origins accepts the event in any state, as for "close".
        fsm.setup({
            {"connect", {"idle", "closed"}, "connecting"},
            {"connected", {"connecting"}, "open"},
            {"close", {}, "closed"},
            {"poke", {"open"}, "open"},
        });
        for (auto s : {"idle", "connecting", "open", "closed"})
            fsm.onEnter(s, [this, s](const plat::Record&) { trace.push_back(std::string("enter:") + s); });
        fsm.onChangeState([this](const std::string& ev, const std::string& from, const std::string& to) {
            trace.push_back("change:" + ev + ":" + from + ">" + to);
        });
        for (auto e : {"start", "connect", "connected", "close", "poke"})
            fsm.onEvent(e, [this, e](const plat::Record&) { trace.push_back(std::string("on:") + e); });
        // start() brings the machine to "idle" and runs actions, so they must be in place by now
        // to be traced.
        fsm.start();
    }
};

TEST(StateMachineTest, StartFiresNoneToIdle) {
    Recorder r;
    EXPECT_EQ(r.fsm.current(), "idle");
    // "start" is not in the table: the machine fires it itself, with "none" as the state it comes
    // from.
    EXPECT_EQ(r.trace, (std::vector<std::string>{"enter:idle", "change:start:none>idle", "on:start"}));
}

TEST(StateMachineTest, RulesTable) {
    struct Case {
        std::vector<std::string> events;
        std::string finalState;
        std::vector<std::string> traceAfterStart;
        bool lastAccepted;
    };
    const std::vector<Case> cases = {
        // transition order: state, entry, change, event action
        {{"connect"}, "connecting", {"enter:connecting", "change:connect:idle>connecting", "on:connect"}, true},
        // refused: logged, nothing changes
        {{"connected"}, "idle", {}, false},
        // any-state event
        {{"close"}, "closed", {"enter:closed", "change:close:idle>closed", "on:close"}, true},
        // event to the current state runs only its own action
        {{"connect", "connected", "poke"},
         "open",
         {"enter:connecting", "change:connect:idle>connecting", "on:connect", "enter:open",
          "change:connected:connecting>open", "on:connected", "on:poke"},
         true},
        {{"close", "close"}, "closed", {"enter:closed", "change:close:idle>closed", "on:close", "on:close"}, true},
        {{"nosuch"}, "idle", {}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        Recorder r;
        // Drops the three entries left by the start, so the expected traces cover the case's own
        // events.
        r.trace.clear();
        plat::LogCapture log;
        bool accepted = true;
        // Keeps the answer to the last event, which is what lastAccepted describes.
        for (auto& e : cases[i].events) accepted = r.fsm.doEvent(e);
        EXPECT_EQ(accepted, cases[i].lastAccepted) << i;
        EXPECT_EQ(r.fsm.current(), cases[i].finalState) << i;
        EXPECT_EQ(r.trace, cases[i].traceAfterStart) << i;
        if (!cases[i].lastAccepted) {
            EXPECT_TRUE(log.contains("is not allowed in state")) << i;
        }
    }
}

TEST(StateMachineTest, EventFiredInsideAnActionRunsToItsEndAtOnce) {
    StateMachine fsm("nested");
    std::vector<std::string> trace;
    fsm.setup({{"a", {"idle"}, "A"}, {"b", {"A"}, "B"}});
    fsm.onEnter("A", [&](const plat::Record&) {
        trace.push_back("enter:A");
        // Fires while the transition by "a" is still under way. The move to "B" and its actions
        // finish before doEvent returns, so by the time the action of "a" runs, current() is
        // already "B" and the trace ends in "on:a:B".
        fsm.doEvent("b");
        trace.push_back("enter:A:after");
    });
    fsm.onEnter("B", [&](const plat::Record&) { trace.push_back("enter:B"); });
    fsm.onEvent("a", [&](const plat::Record&) { trace.push_back("on:a:" + fsm.current()); });
    fsm.onEvent("b", [&](const plat::Record&) { trace.push_back("on:b"); });
    fsm.start();
    fsm.doEvent("a");
    EXPECT_EQ(trace, (std::vector<std::string>{"enter:A", "enter:B", "on:b", "enter:A:after", "on:a:B"}));
    EXPECT_EQ(fsm.current(), "B");
}

TEST(StateMachineTest, OneEventLeadsToDifferentStatesFromDifferentStates) {
    StateMachine fsm("rows");
    // Three rows share one event, and the current state picks the row. Four firings go round the
    // ring and one step further: a, b, idle, a.
    fsm.setup({{"go", {"idle"}, "a"}, {"go", {"a"}, "b"}, {"go", {"b"}, "idle"}});
    fsm.start();
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(fsm.doEvent("go"));
        seen.push_back(fsm.current());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "idle", "a"}));
}

TEST(StateMachineTest, ArgumentsReachTheActions) {
    StateMachine fsm;
    fsm.setup({{"go", {}, "gone"}});
    int seen = 0;
    // The fallback of 0 differs from the 7 that is sent, so the check fails if the arguments get
    // lost.
    fsm.onEvent("go", [&](const plat::Record& args) { seen = args.value("n", 0); });
    fsm.start();
    fsm.doEvent("go", {{"n", 7}});
    EXPECT_EQ(seen, 7);
}

}  // namespace
