#pragma once
// The march set-up: a commander, the troops with their counts (and a titan
// when one may go), the troop space taken against the march limit, the
// load and the march time, and the March button that sends it. Opened
// through `March`, which first asks the march rules whether the target may
// be marched on and otherwise says why not.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "app/command/MapBlockRow.h"
#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/city/CityCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/march/MarchOpener.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace varo {

class HeroItem;
class MarchHeroCell;
class MarchHeroListView;
class MarchTroopListView;
class UIPushButton;

class MarchController : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "chu_zheng_ye_mian.json";
    static constexpr const char* kName = "MarchController";
    static constexpr int kLayoutZ = 99;
    static constexpr float kTitleBarHeight = 101;
    static constexpr float kListWidth = 640;
    static constexpr float kCaptionGap = 8;

    using Param = MarchParam;
    // The record of the screen's arguments (marchopener::paramOf).
    static Param fromRecord(const plat::Record& args);
    static plat::Record toRecord(const Param& param);

    // Opens the screen, or says why the target may not be marched on.
    static void March(const Param& param);
    // Drops the player's new-player protection.
    static void callback();
    static std::shared_ptr<MarchController> create(const Param& param);

    void translateWidget() override;

    // ---- what the lists tell ----
    void selectCallback(MarchHeroCell& row);
    void unSelectCallback(MarchHeroCell& row);
    void sliderCallback(int64_t troopID, int64_t count);
    void btnAllQueueCallback();
    void btnMarchCallback();
    // Sends the campaign battle of the zone the screen was opened for.
    // Chooses the one idle commander (any first one in the tutorial) the
    // first time the hero list stands with no hero chosen.
    void chooseTheOnlyCommander();
    // False when there is no zone to fight (logged).
    bool fightZone(const KeyValueList& troops, const std::optional<ObjectIdPair>& titan);

    // ---- read by tests ----
    const Param& param() const { return param_; }
    int64_t blockCate() const { return blockCate_; }
    const HeroItem* selectedHero() const { return selectedHero_; }
    double limitCount() const { return LimitCount_; }
    const std::map<int64_t, int64_t>& selectedTroopList() const { return selectedTroopList_; }
    MarchHeroListView* heroListView() const { return heroList_; }
    MarchTroopListView* troopListView() const { return troopList_; }
    UIPushButton* marchButton() const;
    UIPushButton* allQueueButton() const;
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    MarchController() : SimpleControllerBase("MarchController") {}
    void init(const Param& param);
    void layOut();
    // The March button as the widget of the campaign guides' steps.
    void addGuide();
    // Refetches the commanders and troops, shows the tips, and builds the
    // list that fits (C).
    void buildList();
    void removeList();
    void store(int64_t troopID, int64_t count);
    void updatePopulation(bool newTally);
    void updateLoad();
    void updateTime();
    void resetLabels();
    // Hero or troop model changed under the screen.
    void modelsChanged();
    void chooseHero(const HeroItem* hero);
    double marchLimit() const;
    double chosenPopulation() const;
    CityCmd::AmountList chosenTroops() const;
    void setMarchEnabled(bool enabled);

    Param param_;
    int64_t blockCate_ = 0;
    std::vector<const HeroItem*> heroes_;
    CityCmd::AmountList troops_;
    const HeroItem* selectedHero_ = nullptr;
    std::optional<ObjectIdPair> selectHeroID_;
    double LimitCount_ = 0;
    std::map<int64_t, int64_t> selectedTroopList_;
    std::optional<ObjectIdPair> taitanID_;
    bool sent_ = false;
    bool onlyCommanderTried_ = false;
    float listBottom_ = 0;
    float listTop_ = 0;
    MarchHeroListView* heroList_ = nullptr;
    MarchTroopListView* troopList_ = nullptr;
    plat::Subscription heroes_events_;
    plat::Subscription troops_events_;
};

}  // namespace varo
