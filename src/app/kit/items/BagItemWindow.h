#pragma once
// The item window: one object with a count slider and one action on the
// chosen count, by type: 1 buy a shop row, 2 and 4 use own goods, 3 buy a
// row of a named shop, 5 buy experience for a hero or titan, 6 buy and use
// from the item shop, 7 use own experience items on a hero or titan, 8 use
// other held goods than the one shown, 9 buy and use speed-ups on a queue,
// 10 use own speed-ups on a queue. The range of the slider, the button and
// the price panel follow from the type, the price, the player's gold, the
// count held and, for the queue types, the items the queue still needs.
// The action button works once: it is disabled at the first tap, and the
// window closes after its action (the server answers the request).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/kit/window/WindowBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class Slider;
class Text;
}  // namespace plat::ui

namespace varo {

class BagItemWindow : public WindowBase {
public:
    static constexpr const char* kLayout = "prop_window.json";
    static constexpr int64_t kMostAffordable = 100;
    static constexpr float kNameWidth = 219;
    static constexpr float kNameHeight = 59;

    struct Param {
        int64_t objID = 0;
        int64_t type = 1;
        double bagCount = 0;
        int64_t managerID = 0;
        ObjectIdPair heroId;
        int64_t shopId = 0;
        ObjectIdPair propId;
        int64_t newObjectId = 0;
        std::optional<double> priceGet;
        std::shared_ptr<TimeInfo> timeInfo;
        bool notPopErr = false;
    };
    // Reads the record form that `--open` and the callers by name pass:
    // {objID, type, bagCount, managerID, heroId {ObjectID, PrivateID}, shopId,
    // propId, newObjectId, priceGet, timeInfo {timeID, queueCate, remaining},
    // notPopErr}.
    static Param paramOf(const plat::Record& args);

    // What the window offers for its case.
    struct Range {
        bool refused = false;  // the Err_Shop_Cond tip; the window closes
        int64_t low = 1;
        int64_t high = 1;
        bool fixed = false;  // the slider disabled and full
        int64_t count = 1;   // the count at the start
        std::string button;  // the text key of the action button
        bool pricePanel = false;
        bool watchQueue = false;  // the range came from the queue
        bool operator==(const Range&) const = default;
    };
    // The gold price of one as many times as the gold allows, at most 100.
    static int64_t affordable(const Param& param, double gold);
    // `needed`: the items the queue still needs (types 9 and 10).
    static Range rangeOf(const Param& param, double gold, std::optional<int64_t> needed);
    // The items a queue of `remaining` seconds needs, each taking off the
    // amount of the first result of the item of the type (9: the row's
    // object, 10: objID); nothing when the item takes off no time.
    static std::optional<int64_t> itemsNeeded(const Param& param, int64_t remaining);

    // One action on the chosen count, as the window hands it on.
    struct Action {
        enum class Kind { BuyInShop, UseGood, TitanAddExp, HeroAddExp, GetAndUse, SpeedUp };
        Kind kind = Kind::BuyInShop;
        int64_t managerID = 0;
        int64_t shopID = 0;
        int64_t count = 0;
        bool use = false;
        ObjectIdPair good;            // UseGood; the hero or titan of the experience kinds
        ObjectIdPair prop;            // own experience items (type 7)
        bool buying = false;          // experience bought with shopID rather than prop used
        int64_t timeID = 0;           // the queue of GetAndUse and SpeedUp
        int64_t objectID = 0;         // SpeedUp: the item used
        bool centredWaiting = false;  // a second, centred waiting indicator (gem and material boxes)
        bool operator==(const Action&) const = default;
    };
    // `heldInstance`: the instance of the goods used that is held (0 for none).
    static Action actionOf(const Param& param, int64_t count, int64_t heldInstance);
    // The instance number of any one held instance of the kind; 0 for none.
    static int64_t heldInstanceOf(int64_t objectID);
    // Who carries the actions out: the managers by default; tests record.
    using Performer = std::function<void(const Action&)>;
    static void setPerformer(Performer performer);
    static void perform(const Action& action);

    static std::shared_ptr<BagItemWindow> create(const Param& param);
    // The layout's parts turned for the Arabic version, which ships no
    // right-to-left file of it: the item's picture at the right, its texts
    // from it leftwards, the count row turned over (the plus at the left,
    // where the slider grows to) and the price read from its icon at the
    // right. The exchange window shows the same layout.
    static void turnForReading(const WidgetStore& widgets);

    int64_t count() const { return count_; }
    const Range& range() const { return range_; }
    plat::ui::Slider* slider() const;
    void plus();
    void minus();
    // The action button's work: once.
    void act();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    BagItemWindow() = default;
    void init(const Param& param);
    void showCount();
    void watchQueue();
    std::optional<int64_t> queueRemaining() const;
    void setFromSlider(int percent);
    int percentOf(int64_t count) const;

    Param param_;
    Range range_;
    int64_t count_ = 1;
    bool acted_ = false;
    WidgetStore widgets_{"BagItemWindow"};
    plat::Subscription queueWatch_;
    plat::Subscription closeLater_;
};

}  // namespace varo
