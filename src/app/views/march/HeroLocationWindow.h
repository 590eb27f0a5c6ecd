#pragma once
// Where the army led by one of the player's heroes is: what it does, the
// tile, its soldiers, the bar of its timed movement or gathering and the
// table of its titan and troops; go to it on the map, or recall it. It
// follows the map and army events and closes once the hero is home.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/command/MapBlockRow.h"
#include "app/command/ObjectIdPair.h"
#include "app/kit/window/WindowNewStyleBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace varo {

struct ArmyData;
class LoadingBarBase;

namespace herolocation {

enum class GoTo { None, March, Tile };
enum class Recall { None, WithItem, AtOnce, Disabled };

// What the window shows and does for an army category; a category not
// listed leaves icon and position line as they were (`known` false).
struct Look {
    bool known = false;
    std::string icon;
    const char* posKey = "";
    // The time bar's text key; "" for a bar without text.
    const char* barKey = "";
    bool gatherBar = false;
    GoTo goTo = GoTo::None;
    Recall recall = Recall::None;
};
Look lookOf(const MarchEntry& entry);
// The icon of the resource gathered.
std::string resourceIcon(int64_t resourceKey);
// The highest army id the hero leads, and its first map entry (any kind).
std::optional<MarchEntry> currentEntry(int64_t heroObjectID);

}  // namespace herolocation

class HeroLocationWindow : public WindowNewStyleBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "hero_location_view.csb";
    static constexpr const char* kName = "HeroLocationWindow";
    static constexpr float kBarWidth = 450;
    static constexpr float kTableWidth = 500;

    static std::shared_ptr<HeroLocationWindow> create(const MarchEntry& armyData, ObjectIdPair heroID,
                                                      const std::string& heroName);

    const MarchEntry& entry() const { return entry_; }
    LoadingBarBase* bar() const { return bar_; }
    // The list's rows were built this many times.
    int builds() const { return builds_; }
    void refresh();
    void goTo();
    void recall();
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    HeroLocationWindow() = default;
    void init(const MarchEntry& armyData, ObjectIdPair heroID, const std::string& heroName);
    void build();
    void updateBar();
    void updateRecallButton();

    MarchEntry entry_;
    ObjectIdPair heroID_;
    std::optional<int64_t> cateShown_;
    std::optional<std::map<int64_t, int64_t>> liveCopy_;
    std::optional<std::map<int64_t, int64_t>> hurtCopy_;
    bool recallDisabled_ = false;
    LoadingBarBase* bar_ = nullptr;
    int builds_ = 0;
    WidgetStore widgets_{"HeroLocationWindow"};
    plat::Subscription mapData_;
    plat::Subscription armyData_;
    plat::Subscription recallAnswer_;
};

}  // namespace varo
