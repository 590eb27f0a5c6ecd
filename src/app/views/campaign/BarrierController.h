#pragma once
// The zones of one chapter as pins on a zig-zag path up a tall scrolling
// background: arrows between consecutive pins, a bobbing pointer over the
// zone to play next, and a bottom bar with the chapter's stars, its three
// star reward boxes and the player's vitality. A tap on an open zone opens
// the march screen in campaign mode when the vitality covers the zone's
// cost. When a battle's result panel closes, the stars newly earned pop in,
// the zones opened by the win appear with an explosion, and a first pass of
// the chapter's last zone closes the screen.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/battle/FightMgr.h"
#include "app/views/campaign/PVERules.h"
#include "app/views/campaign/VitalityBar.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ScrollView;
}

namespace varo {

class BarrierItem;
class ChapterItem;
class RewardCell;

class BarrierCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "barrier_cell.json";
    static constexpr float ACTION_OFFSET = 20;
    static constexpr double ACTION_TIME = 0.2;

    static std::shared_ptr<BarrierCell> create(int64_t chapterID, int64_t zoneID, int64_t dropItemID = 0,
                                               bool isGray = false);
    void setActionFinishCallback(std::function<void()> callback) { finish_ = std::move(callback); }
    // Pops in, one by one, the hidden stars numbered up to n.
    void initStarAction(int64_t n);
    // The name's wrap in the right column (slot x 540).
    void setLabelAdjustSize(float slotX);
    void setTapListener(std::function<void(int64_t zoneID)> listener) { tap_ = std::move(listener); }

    int64_t zoneID() const { return zoneID_; }
    const WidgetStore& widgets() const { return widgets_; }
    std::vector<plat::Node*> stars() const { return stars_; }

private:
    friend plat::NodeMaker;
    BarrierCell() = default;
    void init(int64_t chapterID, int64_t zoneID, int64_t dropItemID, bool isGray);
    void popStar(size_t index, int64_t n);

    int64_t zoneID_ = 0;
    WidgetStore widgets_{"BarrierCell"};
    std::vector<plat::Node*> stars_;
    std::function<void()> finish_;
    std::function<void(int64_t)> tap_;
};

class PVEBottomLayer : public pve::VitalityBar {
public:
    static constexpr const char* kLayout = "pve_reward.json";
    static std::shared_ptr<PVEBottomLayer> create(int64_t chapterID);

    void refreshVitality();
    void refreshStars();
    void refreshBoxes();
    std::vector<RewardCell*> boxes() const;

protected:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    PVEBottomLayer() : VitalityBar("PVEBottomLayer", "lab_vitality_value") {}
    void init(int64_t chapterID);

    int64_t chapterID_ = 0;
    plat::Subscriptions listening_;
};

class BarrierController : public SimpleControllerBase {
public:
    static constexpr const char* kName = "BarrierController";
    static constexpr float kPointerLift = 120;
    static constexpr int kPointerZ = 20;

    struct DropFinding {
        std::vector<int64_t> zoneIdList;
        int64_t goalZoneId = 0;
        int64_t itemID = 0;
    };
    static std::shared_ptr<BarrierController> create(int64_t chapterID, std::optional<DropFinding> drop = std::nullopt);

    void loadView() override;
    void translateWidget() override;

    void onPinTap(int64_t zoneID);
    void battleEnd(const FightMgr::ZoneBattleFinish& event);

    // ---- read by tests ----
    int64_t chapterID() const { return chapterID_; }
    plat::ui::ScrollView* scroll() const { return scroll_.get(); }
    BarrierCell* pin(int64_t zoneID) const;
    int slots() const { return slot_; }
    bool filled() const { return !pinTimer_.active(); }
    plat::Node* pointer() const { return pointer_.lock().get(); }
    std::vector<plat::Node*> arrows() const;
    plat::Size containerTarget() const { return target_; }
    PVEBottomLayer* bottom() const { return bottom_.get(); }
    const std::vector<int64_t>& pendingZones() const { return pendingZones_; }
    bool closedItself() const { return closedItself_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    BarrierController() = default;
    void init(int64_t chapterID, std::optional<DropFinding> drop);
    const ChapterItem* chapter() const;
    void fillOne();
    void addPin(const BarrierItem& zone);
    void addPinGuides(int64_t zoneID, BarrierCell& cell);
    void makePointer();
    void positionContainer();
    void unlockStep();
    bool isLastZone(int64_t zoneID) const;

    int64_t chapterID_ = 0;
    std::optional<DropFinding> drop_;
    std::vector<int64_t> zoneOrder_;
    size_t nextZone_ = 0;
    int slot_ = 0;
    std::map<int64_t, plat::Vec2> pointerAnchor_;
    std::map<int64_t, std::weak_ptr<BarrierCell>> pins_;
    std::vector<std::weak_ptr<plat::Node>> arrows_;
    std::vector<int64_t> pendingZones_;
    int64_t pendingCross_ = 0;
    // An achievement finished while the battle or the march screen was up,
    // shown when the chapter ends (the later replaces the earlier).
    std::optional<int64_t> pendingAchievement_;
    bool closedItself_ = false;
    std::weak_ptr<plat::Node> pointer_;
    std::shared_ptr<plat::ui::ScrollView> scroll_;
    std::shared_ptr<PVEBottomLayer> bottom_;
    plat::Size target_;
    plat::Subscription pinTimer_;
};

}  // namespace varo
