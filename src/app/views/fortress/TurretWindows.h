#pragma once
// The pop-ups of an alliance turret on the world map and the turret
// information window. The own alliance's turret shows its level, position,
// garrison and the lifetime left, and leads to the information; another
// alliance's turret offers scouting and a rally. The information window
// shows each turret level against the next, one circular page a level.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/command/MapBlockRow.h"
#include "app/views/fortress/FortressWindows.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class PageView;
}

namespace varo {

// The turret pop-ups' common look: title, owner, level and position.
class TurretWindowBase : public FortressWindowBase {
public:
    static constexpr int kZOrder = 100;
    static constexpr float kDescWidth = 400;

protected:
    explicit TurretWindowBase(const char* name) : FortressWindowBase(name) {}
    void drawHead(const BlockRow& block, const MapPoint& where);
    BlockRow block_;
};

class TurretWindow : public TurretWindowBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "TurretWindow";
    static constexpr const char* kLayout = "fort_window.csb";
    static std::shared_ptr<TurretWindow> create(const BlockRow& block);
    // The lifetime line as last drawn, and whether its timer runs.
    std::string timeText() const;
    bool timerRunning() const { return timer_.active(); }
    void tick();
    void btnInfo();

private:
    TurretWindow() : TurretWindowBase(kName) {}
    void init(const BlockRow& block);
    void onCleanup() override;
    plat::Subscription timer_;
};

class TurretOtherWindow : public TurretWindowBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "TurretOtherWindow";
    static constexpr const char* kLayout = "fort_window_other1.csb";
    static std::shared_ptr<TurretOtherWindow> create(const BlockRow& block);
    void btnScouts();
    void btnWar();

private:
    TurretOtherWindow() : TurretWindowBase(kName) {}
    void init(const BlockRow& block);
};

class TurretDeteilWindow : public FortressWindowBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "TurretDeteilWindow";
    static constexpr const char* kLayout = "fort_window_deteil.csb";
    static constexpr const char* kRowLayout = "fort_window_deteil_cell.csb";
    static constexpr float kRowStep = 35;
    static constexpr int kDots = 10;
    static std::shared_ptr<TurretDeteilWindow> create(int64_t lv);
    // The page shown (its level) and the page count.
    int page() const;
    int pages() const;
    // One swipe forward or back, round the ends.
    void swipe(bool forward);
    // The current and next values of a row of a page ("" when hidden).
    struct RowValues {
        std::string current, next;
        bool nextShown = true;
    };
    RowValues rowValues(int page, int row) const;

private:
    TurretDeteilWindow() : FortressWindowBase(kName) {}
    void init(int64_t lv);
    void drawDots();
    std::shared_ptr<plat::ui::PageView> pages_;
    std::vector<std::vector<RowValues>> values_;
};

}  // namespace varo
