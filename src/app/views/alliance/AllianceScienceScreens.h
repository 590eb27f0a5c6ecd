#pragma once
// Alliance science: the science screen of the hub with its two category rows,
// each opening into its technology rows, the donate window of a technology
// and its activate window. The data are the alliance extension manager's;
// the donation goes out through the research manager, the rest through the
// alliance extension manager.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/window/WindowBase.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace varo {

class LoadingBarCommon;
class TimeLoadingBarBase;
class UIListView;
class UIPushButton;

namespace alliancescience {

inline constexpr int64_t kTopLevel = 10;
inline constexpr int64_t kNormalTier = 2000, kMiddleTier = 2001, kSuperTier = 2002;
inline constexpr int64_t kResourceWay = 0, kGoldWay = 1;

// The technologies of each category, in order (category 1 first).
const std::vector<std::vector<int64_t>>& categories();

// One of the five star places: hidden, or the image it shows ("" keeps the
// unlit star it was drawn with).
struct StarPlace {
    bool visible = true;
    std::string image;
};
// The five places for a level; the windows set the two moons of the top
// level in places 2 and 3, the rows in places 1 and 2.
std::array<StarPlace, 5> stars(int64_t lv, bool window);

// "Lv. 3/10".
std::string levelLine(int64_t lv);

// The experience bar: at its share with "cur/need", full with "MAX" at the
// top level.
struct Progress {
    double percent = 0;
    std::string text;
};
Progress progress(int64_t lv, int64_t curExp, std::optional<double> need);

// The effect text of the technology at the level ("" when it has none).
std::string effectText(int64_t techID, int64_t lv);

// What a tier's button shows: shut ("???") unless the technology lists the
// tier; the goods and amount of the way of payment the server named.
struct Tier {
    int64_t type = 0;
    bool open = false;
    int64_t way = kResourceWay;
    int64_t goods = 0;
    int64_t amount = 0;
};
Tier tier(int64_t techID, int64_t type, const std::vector<AllianceLogicCmd::KeyValue>& donatePB);

// The technology's entry in the alliance's list, if it has one.
const AllianceExtMgr::Technology* technology(int64_t techID);

// The bonus properties of the technology's normal buff (none without one).
std::vector<int64_t> buffProperties(int64_t techID);

}  // namespace alliancescience

// A five-place level display, drawn in the given row or window.
class ScienceStars : public plat::Node {
public:
    static constexpr float kWidth = 150, kHeight = 30;
    static std::shared_ptr<ScienceStars> create(bool window);
    void show(int64_t lv);
    const std::array<plat::Node*, 5>& places() const { return places_; }
    // The image each place shows now ("" for a hidden place).
    std::array<std::string, 5> images() const { return images_; }

private:
    friend plat::NodeMaker;
    ScienceStars() = default;
    void init(bool window);
    bool window_ = false;
    std::array<plat::Node*, 5> places_{};
    std::array<std::string, 5> images_{};
};

// One technology: name, level, effect and activate button; a tap on the row
// opens its donate window. While its buff runs, a time bar over the buff
// stands right of the level display and the button moves up beside the name
// to make room for it.
class AllianceScienceDeteilCell : public plat::Node {
public:
    static constexpr float kWidth = 600, kHeight = 116;
    static constexpr float kBarWidth = 300, kBarHeight = 27;
    static std::shared_ptr<AllianceScienceDeteilCell> create(int64_t techID);
    void refreshBtnState(bool isBuffActive);
    // Shows or refreshes the bar over the running alliance-science buff that
    // adds the property; drops it when none runs.
    void addBuffTime(int64_t propertyID);
    TimeLoadingBarBase* timeBar() const { return bar_.get(); }
    void openDonate();
    void openActivate();

    int64_t techID() const { return techID_; }
    ScienceStars* stars() const { return stars_; }
    UIPushButton* activateButton() const { return activate_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceScienceDeteilCell() = default;
    void init(int64_t techID);
    void refresh();
    void dropBar();
    void showActivate();
    void placeActivate();

    int64_t techID_ = 0, lv_ = 0;
    bool alwaysOn_ = false;
    ScienceStars* stars_ = nullptr;
    UIPushButton* activate_ = nullptr;
    std::shared_ptr<TimeLoadingBarBase> bar_;
    WidgetStore widgets_{"AllianceScienceDeteilCell"};
    plat::Subscription donateListener_;
};

// One category: a head that opens into the category's technology rows.
class AllianceScienceCell : public plat::Node {
public:
    static constexpr float kWidth = 620, kHeadHeight = 90;
    static std::shared_ptr<AllianceScienceCell> create(int64_t type, const std::vector<int64_t>& scienceList,
                                                       std::function<void()> callBack);
    void toggle();
    bool expanded() const { return expanded_; }
    const std::vector<AllianceScienceDeteilCell*>& rows() const { return rows_; }
    plat::Node* arrow() const { return arrow_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceScienceCell() = default;
    void init(int64_t type, const std::vector<int64_t>& scienceList, std::function<void()> callBack);
    void layOut();
    // Puts the bars of the running buffs on the rows; with a removed
    // property, looks again at the rows of that property alone.
    void matchTimeBars(std::optional<int64_t> removed = std::nullopt);

    std::vector<int64_t> techs_;
    bool expanded_ = false;
    std::function<void()> callBack_;
    plat::Node* head_ = nullptr;
    plat::Node* arrow_ = nullptr;
    std::vector<AllianceScienceDeteilCell*> rows_;
    plat::Subscription timeListener_;
    plat::Subscription buffListener_;
};

class AllianceScienceLayer : public SimpleControllerBase {
public:
    static std::shared_ptr<AllianceScienceLayer> create();
    void translateWidget() override;
    void btnHelp();

    const std::vector<AllianceScienceCell*>& categories() const { return categories_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceScienceLayer() : SimpleControllerBase("AllianceScienceLayer") {}
    void init();
    void writeLoyalty();
    void categoryResized(AllianceScienceCell& cell);

    std::shared_ptr<UIListView> list_;
    std::vector<AllianceScienceCell*> categories_;
};

// The donate window of one technology: three tiers, the level, the effect,
// the experience bar and the donation cool-down.
class AllianceDonateWindow : public WindowBase {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<AllianceDonateWindow> create(int64_t techID);
    // A tap on the tier's button.
    void btnDonate(int64_t type);

    UIPushButton* tierButton(int64_t type) const;
    const alliancescience::Tier& tierShown(int64_t type) const;
    const alliancescience::Progress& progressShown() const { return progress_; }
    ScienceStars* stars() const { return stars_; }
    bool holding() const { return holdingDonation_ || holdingClear_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    AllianceDonateWindow() = default;
    void init(int64_t techID);
    void refresh();
    void setButtons();
    void writeCoolDown();
    void askClear();

    int64_t techID_ = 0, lv_ = 0;
    std::array<alliancescience::Tier, 3> tiers_{};
    alliancescience::Progress progress_;
    bool holdingDonation_ = false, holdingClear_ = false;
    ScienceStars* stars_ = nullptr;
    std::shared_ptr<LoadingBarCommon> bar_;
    WidgetStore widgets_{"AllianceDonateWindow"};
    plat::Subscriptions listening_;
    plat::Subscription ticker_;
};

// The activate window of one technology: its two buffs and their costs.
class AllianceActivityWindow : public WindowBase {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<AllianceActivityWindow> create(int64_t techID, int64_t lv);
    void btnActivate(int64_t type);
    const WidgetStore& widgets() const { return widgets_; }
    ScienceStars* stars() const { return stars_; }

protected:
    void onCleanup() override;

private:
    AllianceActivityWindow() = default;
    void init(int64_t techID, int64_t lv);
    void writeLoyalty();

    int64_t techID_ = 0, lv_ = 0;
    ScienceStars* stars_ = nullptr;
    WidgetStore widgets_{"AllianceActivityWindow"};
    plat::Subscription loyaltyListener_;
};

}  // namespace varo
