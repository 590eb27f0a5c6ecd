#pragma once
// The property list of the hero slot screen: the shown piece's properties,
// as differences against the piece the hero wears in the slot or as plain
// values, marked where the hero's post gives them no effect, then the
// piece's suit bonuses, marked where the hero's worn pieces do not reach
// them. A row is also the gem-socket screen's property row.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat::ui {
class Text;
}  // namespace plat::ui

namespace varo {

class EquipCardItem;
class UIListView;

namespace equipcompare {
struct Row {
    int64_t key = 0;
    double value = 0;
    bool enabled = true;
    bool operator==(const Row&) const = default;
};
// The rows of a shown piece's properties: with a worn piece the post's
// properties as differences (a worn property the shown one lacks below, as
// a negative row), without one the plain values. Ascending property id.
std::vector<Row> propertyRows(const std::map<int64_t, double>& shown, const std::map<int64_t, double>* worn,
                              const std::vector<int64_t>& postList);
struct SuitRow {
    int64_t key = 0;
    double value = 0;
    int64_t pieces = 0;
    bool reached = false;
    bool operator==(const SuitRow&) const = default;
};
// The suit's bonus rows for `worn` pieces of it on the hero; a row counts as
// reached when its property is one of the reached bonus.
std::vector<SuitRow> suitRows(int64_t suitID, int64_t worn);
// "+5%" in difference mode for 0 and above, "-5%" below; "5%" otherwise.
std::string valueText(double value, bool havebase);
}  // namespace equipcompare

class EquipCompareCellLayer : public plat::Node {
public:
    struct Params {
        int64_t key = 0;
        double value = 0;
        bool havebase = false;
        bool flag = false;
        bool HaveSuitProperty = false;
        std::optional<int64_t> numSuit;
        bool isHideBg = true;  // false hides the background
    };
    static std::shared_ptr<EquipCompareCellLayer> create(const Params& params);
    std::string valueText() const;
    plat::Color valueColour() const;
    bool marked() const { return marked_; }

private:
    friend plat::NodeMaker;
    EquipCompareCellLayer() = default;
    void init(const Params& params);

    plat::ui::Text* value_ = nullptr;
    bool marked_ = false;
};

class EquipCompareLayer : public plat::Node {
public:
    static constexpr float kListHeight = 437;
    static std::shared_ptr<EquipCompareLayer> create(std::optional<ObjectIdPair> equipid, ObjectIdPair heroid,
                                                     float adjustHeight);
    void setCompareEquipInfo(const EquipCardItem& item);
    void loadEquipInfo();
    UIListView* list() const { return listView_.get(); }
    const std::vector<EquipCompareCellLayer*>& rows() const { return rows_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    EquipCompareLayer() = default;
    void init(std::optional<ObjectIdPair> equipid, ObjectIdPair heroid, float adjustHeight);
    void addSuitProperty(int64_t equipID);

    std::optional<ObjectIdPair> equipid_;
    ObjectIdPair heroid_;
    ObjectIdPair shown_;
    float height_ = kListHeight;
    std::shared_ptr<UIListView> listView_;
    std::vector<EquipCompareCellLayer*> rows_;
    plat::Subscription handler_;
};

}  // namespace varo
