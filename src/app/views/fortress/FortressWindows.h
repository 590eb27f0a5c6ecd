#pragma once
// Two pop-ups about one fortress of the alliance. The upgrade window raises
// a held fortress's level by donation (a resource or gold) and shows what
// the fortress grants now and at the next level; the information window
// shows the fixed explanation of fortresses or one fortress's facts.
#include <cstdint>
#include <memory>
#include <string>

#include "app/command/MapBlockRow.h"
#include "app/kit/window/WindowNewStyleBase.h"
#include "app/views/fortress/FortressValues.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class LoadingBarCommon;

// The fortress windows' common look: a pulse as they open and a smaller
// panel on a short display.
class FortressWindowBase : public WindowNewStyleBase {
public:
    static constexpr int kZOrder = 100;
    static constexpr float kPulseScale = 1.2f;
    static constexpr double kPulseStep = 0.1;
    static constexpr float kSmallScale = 0.8f;
    static constexpr float kShortDisplay = 960;
    const WidgetStore& widgets() const { return widgets_; }

protected:
    explicit FortressWindowBase(const char* name) : widgets_(name) {}
    // Loads the window's layout centred; false when it cannot be read.
    bool loadPanel(const char* layout);
    void onEnter() override;
    void setText(const char* widget, const std::string& text);
    void setIcon(const char* widget, int64_t goodsID);

    WidgetStore widgets_;
};

class FortressUpgradeWindow : public FortressWindowBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "FortressUpgradeWindow";
    static constexpr const char* kLayout = "fortress_up_view.csb";
    static constexpr const char* kRowLayout = "fortress_army_info.csb";
    static constexpr float kRowStep = 35;

    static std::shared_ptr<FortressUpgradeWindow> create(const FortressRecord& fortress);

    int64_t level() const { return lv_; }
    int64_t experience() const { return curExp_; }
    const fortressvalues::Experience& bar() const { return exp_; }
    // How many times the bonus rows were built (once per level shown).
    int rowBuilds() const { return rowBuilds_; }
    void btnDonate(fortressvalues::DonateType type);

private:
    FortressUpgradeWindow() : FortressWindowBase(kName) {}
    void init(const FortressRecord& fortress);
    void buildBonusRows();
    void drawOffer(const char* prefix, fortressvalues::DonateType type);
    void redraw();
    void refresh(int64_t fortressID);
    void onCleanup() override;

    int64_t fortressID_ = 0;
    int64_t lv_ = 1;
    int64_t curExp_ = 0;
    int rowBuilds_ = 0;
    fortressvalues::Experience exp_;
    std::shared_ptr<LoadingBarCommon> bar_;
    plat::Subscriptions events_;
};

class FortressMessageWindow : public FortressWindowBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "FortressMessageWindow";
    static constexpr const char* kLayout = "fortress_information.csb";
    static constexpr const char* kTableLayout = "fortress_info.csb";
    enum Kind : int64_t { Explanation = 1, Table = 2 };

    // What the fortress detail screen hands over for the table.
    struct Info {
        int64_t fortressID = 0;
        int64_t level = 1;
        MapPoint fortressPoint;
        int64_t occupantAllianceID = 0;
        std::optional<double> allianceFund;  // nothing while not at hand
        double Count = 0;                    // the stationed population
    };
    static std::shared_ptr<FortressMessageWindow> create(const Info& info, int64_t btnID);

    // The table's texts by widget, as drawn.
    std::string text(const char* widget) const;

private:
    FortressMessageWindow() : FortressWindowBase(kName) {}
    void init(const Info& info, int64_t btnID);
    void drawTable(const Info& info);

    WidgetStore table_{kName};
};

}  // namespace varo
