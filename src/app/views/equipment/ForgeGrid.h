#pragma once
// The selectable four-column grid in which the smithy and the hero screens
// list gems, materials and equipment pieces: ForgeListviewLayer cuts the
// entries into rows of four and feeds them lazily to a list view, keeps one
// selection frame and reports taps; ObjectCellLayer and ObjectCell are the
// rows and cells of gems and materials, EquipCellLayer the rows of
// equipment pieces (cells of EquipCell).
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/kit/items/EquipCell.h"
#include "app/models/general/BagMgr.h"
#include "app/widgets/WidgetStore.h"
#include "app/widgets/list/UIListViewEx.h"
#include "platform/engine/Geometry.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class Text;
}  // namespace plat::ui

namespace varo {

// An entry of the grid: a bag entry (an equipment record is listed by its
// pair, with the count 1).
using GridEntry = BagMgr::BagEntry;
// The tap handler of the cells: the tapped button (carrying the entry's
// position, from 1), the entry's pair, and true when the cell only asks for
// the frame.
using GridCellHandler = std::function<void(plat::Node& button, const ObjectIdPair& id, bool markOnly)>;

// What the grid hands to a row.
struct GridRowParam {
    std::vector<GridEntry> data;  // empty for a row past the last
    int64_t dataType = 0;
    GridCellHandler callback;
    int index = 0;  // from 1
    std::optional<ObjectIdPair> object;
    std::optional<ObjectIdPair> defaultSelectID;
};

// One gem or material: name, icon, quality background, level and count.
class ObjectCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "object_cell.json";
    static constexpr float kNameFontSize = 24;
    // The least size of a name on one line (the cell shows at 0.9), and the
    // room kept from the plate's rounded ends.
    static constexpr float kNameLeast = 15, kNameRim = 6;

    static std::shared_ptr<ObjectCell> create();
    static void realseJsonNode();

    void resetData(std::optional<int64_t> cateid, std::optional<ObjectIdPair> objectID, GridCellHandler callback,
                   std::optional<int> tag = std::nullopt, std::optional<ObjectIdPair> selected = std::nullopt);
    void refreshNum(int64_t cateid, const ObjectIdPair& objectID, const GridEntry& entry);
    void refreshViewData(const ObjectIdPair& objectID);
    void setCateID(int64_t cateid) { cateid_ = cateid; }
    void setCallBackFun(GridCellHandler callback) { callback_ = std::move(callback); }
    void objectIdNil() { objectID_.reset(); }
    const std::optional<ObjectIdPair>& getObjectID() const { return objectID_; }
    plat::Node* button() const { return widgets_.get("btn_object"); }
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    ObjectCell() = default;
    void init();
    void draw();
    void showCount(double count);
    void fitName(plat::ui::Text& name);
    void selectionCheck(const std::optional<ObjectIdPair>& selected);

    WidgetStore widgets_{"ObjectCell"};
    std::optional<int64_t> cateid_;
    std::optional<ObjectIdPair> objectID_;
    GridCellHandler callback_;
    // The name's plate as the layout lays it.
    struct Plate {
        plat::Size size;
        float y = 0, nameY = 0;
    };
    std::optional<Plate> plate_;
};

// A row of four cells; shared by the gem and material rows and the
// equipment rows.
class GridRow : public plat::Node, public ListRowContent {
public:
    static constexpr float kGap = 4;
    virtual ~GridRow() = default;
    const GridRowParam& param() const { return param_; }

protected:
    GridRowParam param_;
};

class ObjectCellLayer : public GridRow {
public:
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 188;
    static std::shared_ptr<ObjectCellLayer> create();
    static void realseJsonNode() { ObjectCell::realseJsonNode(); }

    void setData(const std::any& param, bool isOnlyData) override;
    void setItemData(const std::any& param) override;
    ObjectCell* getObjectCellByObjId(const ObjectIdPair& objID) const;
    const std::array<std::shared_ptr<ObjectCell>, 4>& cells() const { return cells_; }

private:
    void makeCells();
    std::array<std::shared_ptr<ObjectCell>, 4> cells_;
};

class EquipCellLayer : public GridRow {
public:
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 170;
    static std::shared_ptr<EquipCellLayer> create();
    static void realseJsonNode() { EquipCell::realseJsonNode(); }

    // Equipment rows bind in full also when only counts are asked.
    void setData(const std::any& param, bool isOnlyData) override;
    const std::array<std::shared_ptr<EquipCell>, 4>& cells() const { return cells_; }

private:
    std::array<std::shared_ptr<EquipCell>, 4> cells_;
};

class ForgeListviewLayer : public plat::Node, public ListDataSource {
public:
    static constexpr int kPerRow = 4;
    static constexpr float kFrameLift = 3;
    static constexpr float kFrameScale = 1.2f;
    static constexpr int kFrameZ = 10;

    struct Params {
        plat::Rect viewRect;
        std::vector<GridEntry> data;
        int64_t dataType = 0;
        std::function<void(plat::Node& button, const ObjectIdPair& id)> callback;
        std::optional<ObjectIdPair> defaultSelectID;
    };
    static std::shared_ptr<ForgeListviewLayer> create(Params params);
    ~ForgeListviewLayer() override;

    // Counts only, for entries that keep their rows; other entries get a
    // full reload (and a log line).
    void refresh(std::optional<std::vector<GridEntry>> data = std::nullopt);
    void refreshData(std::vector<GridEntry> data);
    void refreshTabViewData(std::vector<GridEntry> data, std::optional<ObjectIdPair> objID, bool isClickTab);
    void manuallyRefreshListView(bool isClickTab = false);
    void resetObjectID();

    int GetDataArrCount() override;
    plat::Node::Ptr GetItem(int index) override;
    std::any GetData(int index) override;

    const std::vector<GridEntry>& data() const { return data_; }
    const std::optional<ObjectIdPair>& objectID() const { return selected_; }
    UIListViewEx* listview() const { return list_.get(); }
    // The frame, when one is placed.
    plat::Node* frame() const { return frame_.lock().get(); }
    // The loaded rows in the order of their rows.
    std::vector<GridRow*> loadedRows() const;

protected:
    void onEnter() override;
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ForgeListviewLayer() = default;
    void init(Params params);
    void cellHandler(plat::Node& button, const ObjectIdPair& id, bool markOnly);
    void removeFrame();

    std::vector<GridEntry> data_;
    int64_t dataType_ = 0;
    std::function<void(plat::Node&, const ObjectIdPair&)> callback_;
    std::optional<ObjectIdPair> selected_;
    std::optional<ObjectIdPair> defaultSelectID_;
    std::optional<int> lastRowCount_;
    bool loaded_ = false;
    std::weak_ptr<plat::Node> frame_;
    UIListViewEx::Ptr list_;
};

// The equipment pieces that fit a hero's slot, in a grid with the piece
// the hero wears framed; nothing (no grid) when no piece fits. A tap calls
// callback(this list, the button, the piece).
class HeroEquipScrollLayer : public plat::Node {
public:
    static constexpr float kShortScreenExtra = 146;
    static constexpr float kShortScreen = 960;
    static constexpr float kBelowList = 628;
    static constexpr float kTitleBarHeight = 105;
    using Callback = std::function<void(HeroEquipScrollLayer& list, plat::Node& button, const ObjectIdPair& id)>;
    struct Params {
        std::vector<ObjectIdPair> equiplist;
        Callback callback;
        std::optional<ObjectIdPair> defaultSelectID;
    };
    static std::shared_ptr<HeroEquipScrollLayer> create(Params params);
    ForgeListviewLayer* grid() const { return grid_.get(); }

private:
    friend plat::NodeMaker;
    HeroEquipScrollLayer() = default;
    void init(Params params);

    std::shared_ptr<ForgeListviewLayer> grid_;
};

}  // namespace varo
