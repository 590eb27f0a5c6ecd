#pragma once
// The suit screen: the suit's bonuses by pieces worn over one design cell per
// piece, the cells added one per 0.03 s after the push so the screen shows
// while they are still coming.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/config/TableLoader.h"
#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"

namespace varo {

class EquipInfoCell;
class UIListView;

namespace suitscreen {
inline constexpr double kAddInterval = 0.03;
// One row of the bonus table: the group's label on the first row of its
// piece count (blank below it), the property's name, the value in percent.
struct BonusRow {
    std::string label, name, value;
};
std::vector<BonusRow> bonusRows(int64_t suitID);
// The colour digit of a suit id (351000: 1 green, 2 blue, 3 purple, 4 orange).
int64_t suitQuality(int64_t suitID);
// The detail screen's sections: per piece count (ascending), every suit of
// the type and level in table order with its bonuses of that count.
struct DetailLine {
    int64_t property = 0;
    double value = 0;
    int64_t suitID = 0;
};
struct DetailSection {
    int64_t pieces = 0;
    std::vector<DetailLine> lines;
};
std::vector<DetailSection> detailSections(int64_t type, int64_t level);
}  // namespace suitscreen

class EquipmentSuitInfo : public SimpleControllerBase {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<EquipmentSuitInfo> create(const config::Row& suit, std::function<void()> callback);

    void translateWidget() override;
    const std::vector<EquipInfoCell*>& cells() const { return cells_; }
    bool adding() const { return timer_.active(); }
    UIListView* list() const { return list_.get(); }

protected:
    void onEnter() override;
    void onCleanup() override;

private:
    EquipmentSuitInfo() = default;
    void init(const config::Row& suit, std::function<void()> callback);
    void addNextCell();
    void relayout();

    int64_t suitID_ = 0;
    std::vector<int64_t> pieces_;
    size_t next_ = 0;
    std::function<void()> callback_;
    std::vector<EquipInfoCell*> cells_;
    std::shared_ptr<UIListView> list_;
    plat::Subscription timer_;
};

// The suit's pieces and what every colour of suits of its type and level
// gives for 2, 4 and 6 pieces.
class EquipmentDetailLayer : public SimpleControllerBase {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<EquipmentDetailLayer> create(const config::Row& suit);
    void translateWidget() override;
    size_t pieceLines() const { return pieceLines_; }

private:
    EquipmentDetailLayer() = default;
    void init(const config::Row& suit);

    size_t pieceLines_ = 0;
};

}  // namespace varo
