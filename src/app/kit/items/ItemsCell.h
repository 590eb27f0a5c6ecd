#pragma once
// One row of an item list: the object's icon in its quality frame, its name,
// description and owned count, a price in a shop, the time left of a
// time-limited item, and one button. In shop mode the button opens the buy
// window; in bag mode it uses the item (special items act on their own, a
// running buff of the same kind is confirmed first, several pieces open the
// amount window). Each cell loads its own copy of the row layout.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/command/TimeInfo.h"
#include "app/logic/ItemShop.h"
#include "app/models/general/BagMgr.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class Text;
}  // namespace plat::ui

namespace varo {

class UIPushButton;

// What the item rows of every item screen share: loading a row layout into
// a cell, and drawing one object on it (name, description, quality frame,
// icon no wider than 100, owned count, the price with its gold icon when
// there is one, and the button titled "items_lab_use" when something is
// owned and nothing is priced).
namespace items {
struct RowLook {
    int64_t textID = 0;   // name, description and icon
    int64_t frameID = 0;  // the quality frame's object
    double count = 0;
    std::optional<double> price;
};
// The layout's root added to the cell, its size taken and its widgets
// stored; false (and a cell of the row's size) when the file cannot be read.
bool loadRowLayout(plat::ui::Layout& cell, WidgetStore& widgets, const std::string& file);
// The item row ("prop_item_cell.json", which ships no right-to-left file)
// turned over in Arabic: the item's picture at the right, its name,
// description and count from it leftwards, right-aligned; the button, its
// price and the time left at the left. Run once, on the row just loaded.
void turnItemRowForReading(const WidgetStore& widgets);
void drawItemRow(const WidgetStore& widgets, const RowLook& look);
// The row's name kept on its line inside the row's frame, short of the time
// left when that shows beside it: a longer one is drawn shrunk to the room.
// Called again when the time left shows, goes or changes.
void fitRowName(const WidgetStore& widgets);

// A button whose request is out: disabled at once, and given back to its
// row (`restore` redraws its state) once the waiting indicator has ended, by
// the reply or its time-out; the server stays the judge of the request. The
// subscription ends the watch.
inline constexpr double kWaitPoll = 0.1;
plat::Subscription holdWhileWaiting(UIPushButton* button, std::function<void()> restore);
}  // namespace items

struct ItemsCellParam {
    int shopType = 2;                       // 1 shop, 2 bag
    std::optional<items::ShopGoods> goods;  // shop mode: the goods record
    std::optional<BagMgr::BagEntry> bag;    // bag mode: the bag row
    int64_t objID = 0;                      // the goods id or the item
    std::string layout = "prop_item_cell.json";
};

class ItemsCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "prop_item_cell.json";
    static constexpr float kIconWidth = 100;

    static std::shared_ptr<ItemsCell> create(ItemsCellParam param);
    void resetData(ItemsCellParam param);

    // Shop mode: the own count read again.
    void refreshNum();
    // Bag mode: the bag count read again, shown, the button set; the count.
    double refreshBagNum();
    // The time label (and a voucher's button) from the item's time record.
    void updateTimeLab();

    int getItemShopType() const { return param_.shopType; }
    int64_t getItemObjID() const { return objID_; }
    double ownCount() const { return ownCount_; }
    UIPushButton* button() const;
    plat::ui::Text* label(const std::string& name) const;
    plat::Node* pieceMark() const { return pieceMark_; }

    // The button's tap.
    void onButton();

private:
    friend plat::NodeMaker;
    ItemsCell() = default;
    void init(ItemsCellParam param);
    void show();
    void draw(double count, std::optional<double> price);
    void setUpTime();
    void useCheck();
    void runSpecial(int action);
    void useOne(bool wait);

    ItemsCellParam param_;
    WidgetStore widgets_{"ItemsCell"};
    int64_t objID_ = 0;
    double ownCount_ = 0;  // shop mode
    std::optional<double> price_;
    double bagCount_ = 0;  // bag mode
    std::shared_ptr<const TimeInfo> time_;
    int64_t shownSeconds_ = 0;
    plat::Node* pieceMark_ = nullptr;
    plat::Subscription pending_;
};

}  // namespace varo
