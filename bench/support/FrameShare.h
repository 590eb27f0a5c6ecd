#pragma once
// How much of a 60 Hz frame a screen's frame takes, headless and without
// raster: each iteration's step (what changes between frames), the frame
// clock's step and the draw-order walk through `visitor`, timed together.
// Sets "of_60Hz_frame", the mean share of one frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "platform/testkit/ScreenKit.h"

namespace benchsupport {

inline constexpr double kFrameBudget = 1.0 / 60;

template <class Visitor, class Step>
void measureFrameShare(benchmark::State& state, plat::testkit::ScreenKit& kit, Visitor& visitor, Step step) {
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        kit.stepFrames(1);
        kit.scene().visit(visitor);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double frames = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["of_60Hz_frame"] = seconds / frames / kFrameBudget;
}

}  // namespace benchsupport
