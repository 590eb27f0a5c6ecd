#pragma once
// What the managers show the player, recorded for tests: the error tips,
// and besides them toasts, ends of the waiting indicator, sounds, windows
// opened by name and hero-piece tips.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/ScreenFeedback.h"
#include "app/models/TipWindow.h"
#include "platform/core/Record.h"

namespace testutil {

class RecordingFeedback : public varo::ScreenFeedback {
public:
    struct Window {
        std::string name;
        plat::Record args;
        int zOrder = 0;
    };
    void setPopInfo(const varo::PopInfo& info) override { toasts.push_back(info); }
    void stopWaiting() override { ++waitingStopped; }
    void playSound(std::string_view key) override { sounds.emplace_back(key); }
    bool openWindow(const varo::ScreenName& name, const plat::Record& args, int zOrder) override {
        windows.push_back({name.str(), args, zOrder});
        return true;
    }
    bool isCircleRouletteRunning() const override { return rouletteRunning; }
    void showHeroPieceTip(int64_t pieceId) override { heroTips.push_back(pieceId); }

    std::vector<varo::PopInfo> toasts;
    int waitingStopped = 0;
    std::vector<std::string> sounds;
    std::vector<Window> windows;
    std::vector<int64_t> heroTips;
    bool rouletteRunning = false;
};

class RecordingTips : public varo::TipWindow {
public:
    void showSimpleTip(const varo::SimpleTipParam& p, int) override { tips.push_back(p); }
    void showSureTip(const varo::SureTipParam& p, int) override { sureTips.push_back(p); }
    void closeLastTip() override {}
    bool hasScreenStack() const override { return false; }
    bool isLayerOpen(const std::string&) const override { return false; }
    void pushLayer(const std::string&) override {}

    std::vector<varo::SimpleTipParam> tips;
    // Their buttons' callbacks stay callable: a test confirms by calling them.
    std::vector<varo::SureTipParam> sureTips;
};

// Registers the shipped string tables, read once per process, over whatever
// tables earlier tests left in the catalogue (emptied or small ones of their
// own), so that a test finds the game's texts however the tests are ordered
// or repeated.
void useShippedTexts();

// Binds both recorders for its life, with the game in English.
class ShownToPlayer {
public:
    ShownToPlayer();
    ~ShownToPlayer();
    ShownToPlayer(const ShownToPlayer&) = delete;
    ShownToPlayer& operator=(const ShownToPlayer&) = delete;

    RecordingFeedback feedback;
    RecordingTips tips;
};

}  // namespace testutil
