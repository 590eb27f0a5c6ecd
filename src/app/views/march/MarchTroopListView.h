#pragma once
// The chosen commander on top (a tap there goes back to the commanders),
// then one row per idle troop kind in the arms order. The rows are made one
// per 0.03 s into places laid out at once, so the screen shows at once with
// many kinds; a count set before its row exists is applied when the row is
// made. Every count a row settles on is reported to the owner, also the
// ones set from outside, so the owner's choice is always what the rows show.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/city/CityCmd.h"
#include "app/kit/troops/MarchHeroCell.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class MarchTroopCell;

class MarchTroopListView : public plat::ui::Layout {
public:
    static constexpr double kRowInterval = 0.03;
    static constexpr float kSpacerHeight = 40;
    static constexpr float kOverlap = 3;
    static constexpr float kTitanRowHeight = 70;

    struct Param {
        const HeroItem* hero = nullptr;
        CityCmd::AmountList troopList;
        MarchHeroCell::Callback callback;
        std::function<void(int64_t troopID, int64_t count)> sliderCallback;
        plat::Size viewSize;
        bool isEnenmy = false;
        int64_t blockCate = 0;
    };
    static std::shared_ptr<MarchTroopListView> create(Param param);

    // The titan that goes along: the first free one while its row is shown
    // and ticked (a tap on the row takes it out and back).
    std::optional<ObjectIdPair> getTaiTanID() const;
    void setTaitanCellTaitanID(const ObjectIdPair& titan);
    bool hasTitanRow() const { return titanRow_ != nullptr; }
    plat::ui::Layout* titanRow() const { return titanRow_; }
    void setTroopSlider(int64_t troopID, int64_t count);
    void stopTimeHandle() { filling_.cancel(); }

    // The troop kinds in the order their rows come.
    const CityCmd::AmountList& sortedTroops() const { return troops_; }
    const std::map<int64_t, MarchTroopCell*>& rows() const { return rows_; }
    bool filling() const { return filling_.active(); }
    MarchHeroCell* heroRow() const { return heroRow_; }
    plat::ui::ListView* list() const { return list_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    MarchTroopListView() = default;
    void init(Param param);
    // Makes the next row; false when every kind has one.
    bool addNextRow();

    Param param_;
    CityCmd::AmountList troops_;
    std::map<int64_t, int64_t> remembered_;
    std::map<int64_t, MarchTroopCell*> rows_;
    size_t next_ = 0;
    void addTitanRow(float top);
    void showTitanTick();
    MarchHeroCell* heroRow_ = nullptr;
    plat::ui::Layout* titanRow_ = nullptr;
    std::optional<ObjectIdPair> titan_;
    bool titanGoes_ = true;
    plat::ui::ListView* list_ = nullptr;
    plat::Subscription filling_;
};

}  // namespace varo
