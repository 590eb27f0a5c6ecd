#pragma once
// The throne area's guardians: the pop-up of a guardian block (what it is,
// whether it can be attacked or is refreshing with that phase's countdown,
// its progress, and its information, scouting, rally and attack buttons;
// rally and attack need an alliance), and the window with the guardian's
// name and description.
//
// TempleNpcLayer args: {kingdom, x, y} of the guardian block.
#include <cstdint>
#include <memory>

#include "app/command/MapBlockRow.h"
#include "app/kit/window/WindowNewStyleBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class BlockData;
class LoadingBarBase;

class TempleNpcLayer : public WindowNewStyleBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "TempleNpcLayer";
    static constexpr const char* kLayout = "GuardianBtn.json";
    static constexpr int kZOrder = 100;
    static constexpr int64_t kAttackTime = 0, kRefreshTime = 1;

    // The block as the pop-up holds it.
    struct Guardian {
        MapPoint point;
        int64_t blockID = 0;
        int64_t throneID = 0;
        int64_t status = 0;
        double progress = 0;
    };
    static Guardian guardianOf(const BlockData& block);
    static std::shared_ptr<TempleNpcLayer> create(const Guardian& guardian);

    const Guardian& guardian() const { return guardian_; }
    // The bar's percent and text as last drawn.
    int percent() const { return percent_; }
    const WidgetStore& widgets() const { return widgets_; }

    void btnData();
    void btnInvest();
    void btnWar();
    void btnAttack();

private:
    TempleNpcLayer() = default;
    void init(const Guardian& guardian);
    void loadView();
    void applyButtons();
    void drawTime();
    void drawBar();
    int64_t remaining() const;
    void onCleanup() override;

    WidgetStore widgets_{kName};
    Guardian guardian_;
    int64_t viewerAID_ = 0;
    int percent_ = 100;
    std::shared_ptr<LoadingBarBase> bar_;
    plat::Subscription timer_;
    plat::Subscriptions events_;
};

class StarFieldTempleDescLayer : public WindowNewStyleBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "starfieldtemple_desc.json";
    static std::shared_ptr<StarFieldTempleDescLayer> create();
    const WidgetStore& widgets() const { return widgets_; }

private:
    StarFieldTempleDescLayer() = default;
    void init();
    WidgetStore widgets_{"StarFieldTempleDescLayer"};
};

}  // namespace varo
