/*
 * Shows bag objects or equipment as a scrolling grid, cut into rows that are filled on demand. The
 * list asks its delegate, ForgeListviewLayer, for a row count, an empty row and the row's data;
 * the row then hands each entry to a cell. A tap travels back from cell to cellHandler, which
 * frames the cell, notes the selection and tells the owner. Rows are reused, so the selection
 * lives in the layer and goes out with the data of each row, and a cell that finds itself selected
 * asks for its frame again with markOnly set. Row numbers start at 1, places in the data at 0.
 */
#include "app/views/equipment/ForgeGrid.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Quality.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
namespace cate = objectCateID;
constexpr float kCellScale = 0.9f;

// Rounds up, so a part-filled row counts as one. Were kPerRow 4, 9 entries would give 12 / 4 = 3
// rows and 8 would give 11 / 4 = 2; no entries give no row.
int rowCountOf(size_t entries) {
    return static_cast<int>((entries + ForgeListviewLayer::kPerRow - 1) / ForgeListviewLayer::kPerRow);
}

std::vector<GridEntry> rowEntries(const std::vector<GridEntry>& data, int index) {
    std::vector<GridEntry> out;
    // The index must be at least 1, since 0 would wrap round in size_t. With 4 to a row, row 3
    // starts at entry 8; of 9 entries it gets just that one.
    const size_t first = static_cast<size_t>(index - 1) * ForgeListviewLayer::kPerRow;
    for (size_t k = first; k < data.size() && k < first + ForgeListviewLayer::kPerRow; ++k) out.push_back(data[k]);
    return out;
}

// Cell i of a row from the start of the reading direction: the Arabic
// version mirrors the row, the first cell at its right end.
void placeCell(plat::Node& cell, size_t i, float rowWidth) {
    const float x = (cell.getContentSize().width + GridRow::kGap) * static_cast<float>(i);
    if (functionCommon::isArabLanguageVersion()) {
        // The anchor moves to the cell's right edge, so the same x now counts from the row's right
        // end and cell 0 touches it.
        cell.setAnchorPoint({1, 0});
        cell.setPosition({rowWidth - x, 0});
    } else {
        cell.setPosition({x, 0});
    }
}

// The place in the whole list, counted from 1: with 4 to a row, the first cell of row 3 gets 9.
// Tag minus one is thus the entry's place in the data.
int positionTag(int index, size_t i) { return (index - 1) * ForgeListviewLayer::kPerRow + static_cast<int>(i) + 1; }
}  // namespace

// ---- the object cell ----

std::shared_ptr<ObjectCell> ObjectCell::create() { return plat::makeNode<ObjectCell>(); }

void ObjectCell::realseJsonNode() { mgr<ResLoadMgr>().removeJsonNode(kLayout); }

void ObjectCell::init() {
    // When the layout does not load, the cell stays without a tap handler.
    if (!loadCellLayout(*this, widgets_, kLayout, {150, 188}, kCellScale)) return;
    if (auto* b = button()) {
        // A drag that starts on a cell scrolls the list.
        b->setSwallowTouches(false);
        functionCommon::registerWidgetTouchEventListener(b, [this](plat::ui::Widget& w) {
            // An emptied cell has no object, so a tap on it is ignored until the row gives it one.
            if (!objectID_ || !callback_) return;
            // The row puts the position tag on the cell, but the handler receives the button, so
            // the tag is passed on just before the call.
            w.setTag(getTag());
            callback_(w, *objectID_, false);
        });
    }
}

// Category, object and handler are stored before anything is drawn, because both drawing and the
// selection test read them. The selection comes last: it may call the new handler at once to have
// a frame made.
void ObjectCell::resetData(std::optional<int64_t> cateid, std::optional<ObjectIdPair> objectID,
                           GridCellHandler callback, std::optional<int> tag, std::optional<ObjectIdPair> selected) {
    cateid_ = cateid;
    objectID_ = objectID;
    callback_ = std::move(callback);
    if (tag)
        if (auto* b = button()) b->setTag(*tag);
    if (cateid_ && objectID_) draw();
    selectionCheck(selected);
}

void ObjectCell::draw() {
    const int64_t oid = objectID_->ObjectID;
    auto& name = widgets_.require<plat::ui::Text>("lab_obj_name");
    // An object without a text row shows no name rather than a placeholder.
    const bool described = DescriptionLT::DescriptionList().count(oid) > 0;
    name.setString(described ? DescriptionLT::GetName(oid) : std::string());
    name.setTextColor(functionCommon::GetQualityFrameColorByOid(oid));
    fitName(name);
    widgets_.require<plat::ui::ImageView>("img_object").loadTexture("#" + DescriptionLT::GetIconOrUnknown(oid));
    widgets_.require<plat::ui::ImageView>("img_bk").loadTexture("#" + functionCommon::getEquipCellBg1(oid));
    auto& level = widgets_.require<plat::ui::Text>("lab_obj_level");
    // It stands on the quality frame's edge, as bright as its yellow: an
    // outline wide enough to be its ground.
    level.enableOutline(plat::colors::Black, 2);
    // Hidden first because the cell is reused: a gem without a known level, or a category that
    // shows none, would otherwise keep the level of the object before it.
    level.setVisible(false);
    auto& count = widgets_.require("lab_obj_num");
    if (*cateid_ == cate::GEM) {
        showCount(mgr<BagMgr>().GetCountByOID(oid));
        if (const auto lv = EquipGemLT::GetGemLV(oid)) {
            level.setString("LV." + std::to_string(*lv));
            level.setVisible(true);
        }
    } else if (*cateid_ == cate::MATERIAL) {
        showCount(mgr<BagMgr>().GetCountByOID(oid));
        const int64_t colour = functionCommon::GetPropertyColor(oid).value_or(WholeDefine::Colors::WHITE);
        // The quality colours are counted from WHITE as level 1, so the colour numbered one above
        // WHITE reads LV.2. A material with no known colour is taken as WHITE.
        level.setString("LV." + std::to_string(colour - WholeDefine::Colors::WHITE + 1));
        level.setVisible(true);
    } else {
        count.setVisible(false);
    }
}

void ObjectCell::fitName(plat::ui::Text& name) {
    // A long name (a Russian one) keeps within its plate's rims: on one line
    // while it reads at kNameLeast or more, else on two lines, the plate
    // growing downwards from its top to hold them.
    auto& plate = widgets_.require("img_obj_num_bk");
    // The untouched measures are taken once, before the first change. Later names start from
    // these, so a plate that grew for one object does not stay tall for the next.
    if (!plate_) plate_ = Plate{plate.getContentSize(), plate.getPositionY(), name.getPositionY()};
    plate.setContentSize(plate_->size);
    plate.setPosition(plate.getPositionX(), plate_->y);
    name.setPosition(name.getPositionX(), plate_->nameY);
    name.setTextAreaSize({0, 0});
    // The width below has to be measured at full size and without a wrapping area, or the ratio
    // would build on an earlier name's shrunken font.
    name.setFontSize(kNameFontSize);
    const float room = plate_->size.width - 2 * kNameRim;
    const float width = name.getContentSize().width;
    if (room <= 0 || width <= room) return;
    // Text width is taken to follow the font size. As an example, a full size of 20 with 160 of
    // width in a room of 120 gives 20 * 120 / 160 = 15.
    const float oneLine = kNameFontSize * room / width;
    if (oneLine >= kNameLeast) {
        name.setFontSize(oneLine);
        return;
    }
    name.setTextHorizontalAlignment(plat::TextHAlignment::Center);
    name.setFontSize(kNameLeast);
    // A fixed width with a height of 0 makes the text wrap while its height stays free, so the
    // content height read below is that of the wrapped lines.
    name.setTextAreaSize({room, 0});
    // Goes down one point at a time until the text fits on two lines, and stops above size 1 even
    // if it still does not.
    for (float size = kNameLeast - 1; size > 1 && name.label().getTextLayout().lines.size() > 2; --size)
        name.setFontSize(size);
    const float anchor = plate.getAnchorPoint().y;
    // The top edge is held while the height changes. With y 20, height 30 and anchor 0.5 the top
    // is 35; a new height of 44 puts y at 35 - 22 = 13, so all the growth goes downwards.
    const float top = plate_->y + plate_->size.height * (1 - anchor);
    const float height = std::max(plate_->size.height, name.getContentSize().height + kNameRim);
    plate.setContentSize({plate_->size.width, height});
    plate.setPosition(plate.getPositionX(), top - height * (1 - anchor));
    name.setPosition(name.getPositionX(), top - height / 2);
}

// Nought or less hides the label and leaves its old text in place; otherwise the fraction is cut
// off, so 12.0 reads 12.
void ObjectCell::showCount(double count) {
    auto& label = widgets_.require<plat::ui::Text>("lab_obj_num");
    label.setVisible(count > 0);
    if (count > 0) label.setString(std::to_string(static_cast<int64_t>(count)));
}

// Updates the number alone and leaves name, icon and level as drawn, which is right only while the
// cell still stands for the same object. The entry's own count goes first; without one above zero
// the bag is asked.
void ObjectCell::refreshNum(int64_t cateid, const ObjectIdPair& objectID, const GridEntry& entry) {
    cateid_ = cateid;
    objectID_ = objectID;
    showCount(entry.Count > 0 ? static_cast<double>(entry.Count) : mgr<BagMgr>().GetCountByOID(objectID.ObjectID));
}

// The category is the one set earlier; until a cell has been given one, the object is stored but
// nothing is drawn.
void ObjectCell::refreshViewData(const ObjectIdPair& objectID) {
    objectID_ = objectID;
    if (cateid_) draw();
}

void ObjectCell::selectionCheck(const std::optional<ObjectIdPair>& selected) {
    // No selection means no opinion: a frame already there stays as it is.
    if (!selected) return;
    plat::Node* b = button();
    if (!b || !b->getParent()) return;
    plat::Node* frame = b->getParent()->getChildByTag(EquipCell::kSelectedTag);
    // A frame still attached is just shown again. Without one the handler is called with markOnly
    // true, so the layer builds the frame but the owner is not told of a tap that did not happen.
    if (objectID_ && *objectID_ == *selected) {
        if (frame)
            frame->setVisible(true);
        else if (callback_)
            callback_(*b, *objectID_, true);
        return;
    }
    // The reused cell now holds another object, so a frame left from the earlier one must not
    // show.
    if (frame) frame->setVisible(false);
}

// ---- the rows ----

std::shared_ptr<ObjectCellLayer> ObjectCellLayer::create() {
    auto row = std::make_shared<ObjectCellLayer>();
    row->setContentSize({kWidth, kHeight});
    return row;
}

void ObjectCellLayer::makeCells() {
    // The cells are made in one go, so the first one stands for them all.
    if (cells_[0]) return;
    for (size_t i = 0; i < cells_.size(); ++i) {
        cells_[i] = ObjectCell::create();
        placeCell(*cells_[i], i, kWidth);
        cells_[i]->setVisible(false);
        addChild(cells_[i]);
    }
}

void ObjectCellLayer::setData(const std::any& param, bool isOnlyData) {
    // The cast throws std::bad_any_cast if the list hands over anything but a GridRowParam.
    param_ = std::any_cast<GridRowParam>(param);
    // The short path needs cells that were filled before; a row asked for counts first of all
    // falls through to the full fill.
    if (isOnlyData && cells_[0]) {
        for (size_t i = 0; i < param_.data.size(); ++i) {
            cells_[i]->setVisible(true);
            cells_[i]->setTag(positionTag(param_.index, i));
            cells_[i]->refreshNum(param_.dataType, param_.data[i].GoodID, param_.data[i]);
        }
        return;
    }
    makeCells();
    for (auto& cell : cells_) {
        cell->setVisible(false);
        // Clearing the object as well as hiding the cell matters for a short row:
        // getObjectCellByObjId would otherwise still find the object a hidden cell showed last.
        cell->objectIdNil();
        cell->setCateID(param_.dataType);
        cell->setCallBackFun(param_.callback);
    }
    // Runs over the entries, not the cells, so a row must not receive more entries than it has
    // cells; rowEntries caps them at kPerRow.
    for (size_t i = 0; i < param_.data.size(); ++i) {
        cells_[i]->setVisible(true);
        cells_[i]->setTag(positionTag(param_.index, i));
        cells_[i]->resetData(param_.dataType, param_.data[i].GoodID, param_.callback, std::nullopt, param_.object);
    }
}

// Swaps the objects only. Category and handler remain those of the last setData, and no selection
// test is made.
void ObjectCellLayer::setItemData(const std::any& param) {
    param_ = std::any_cast<GridRowParam>(param);
    makeCells();
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (i < param_.data.size()) {
            cells_[i]->setVisible(true);
            cells_[i]->setTag(positionTag(param_.index, i));
            cells_[i]->refreshViewData(param_.data[i].GoodID);
        } else {
            cells_[i]->setVisible(false);
            cells_[i]->objectIdNil();
        }
    }
}

ObjectCell* ObjectCellLayer::getObjectCellByObjId(const ObjectIdPair& objID) const {
    // Cells that are not yet made or hold no object are skipped, so an unfilled row answers with
    // null.
    for (const auto& cell : cells_)
        if (cell && cell->getObjectID() && *cell->getObjectID() == objID) return cell.get();
    return nullptr;
}

std::shared_ptr<EquipCellLayer> EquipCellLayer::create() {
    auto row = std::make_shared<EquipCellLayer>();
    row->setContentSize({kWidth, kHeight});
    return row;
}

// The flag for counts only is ignored: an equipment row is filled in full each time.
void EquipCellLayer::setData(const std::any& param, bool) {
    param_ = std::any_cast<GridRowParam>(param);
    if (!cells_[0])
        for (size_t i = 0; i < cells_.size(); ++i) {
            cells_[i] = EquipCell::create();
            placeCell(*cells_[i], i, kWidth);
            addChild(cells_[i]);
        }
    for (auto& cell : cells_) cell->setVisible(false);
    // A choice made by the user outranks the default, which is used only while nothing is
    // selected.
    const auto chosen = param_.object ? param_.object : param_.defaultSelectID;
    for (size_t i = 0; i < param_.data.size(); ++i) {
        cells_[i]->setVisible(true);
        cells_[i]->setTag(positionTag(param_.index, i));
        cells_[i]->resetData(param_.data[i].GoodID, param_.callback, std::nullopt, chosen);
    }
}

// ---- the grid list ----

std::shared_ptr<ForgeListviewLayer> ForgeListviewLayer::create(Params params) {
    return plat::makeNode<ForgeListviewLayer>(std::move(params));
}

ForgeListviewLayer::~ForgeListviewLayer() {
    // The list holds the layer as its delegate and is itself shared, so it may outlive the layer;
    // the pointer is taken back here.
    if (list_) list_->setDelegateClass(nullptr);
}

void ForgeListviewLayer::init(Params params) {
    data_ = std::move(params.data);
    dataType_ = params.dataType;
    callback_ = std::move(params.callback);
    defaultSelectID_ = params.defaultSelectID;
    setContentSize(params.viewRect.size);
    setPosition(params.viewRect.origin);
    UIListViewEx::Options options;
    options.viewRect = plat::Rect(0, 0, params.viewRect.size.width, params.viewRect.size.height);
    options.async = true;  // rows on demand
    list_ = UIListViewEx::create(options);
    list_->setDelegateClass(this);
    // Rows load ahead of the view once it is set again.
    list_->setViewRect(options.viewRect);
    addChild(list_);
}

void ForgeListviewLayer::onEnter() {
    // The flag limits the load to the first entry. Coming back into the scene later does not
    // reload the rows.
    plat::Node::onEnter();
    // The rows load once the list stands in the scene.
    if (loaded_) return;
    loaded_ = true;
    list_->reload();
}

int ForgeListviewLayer::GetDataArrCount() { return rowCountOf(data_.size()); }

plat::Node::Ptr ForgeListviewLayer::GetItem(int) {
    if (dataType_ == cate::EQUIPMENT) return EquipCellLayer::create();
    return ObjectCellLayer::create();
}

std::any ForgeListviewLayer::GetData(int index) {
    GridRowParam p;
    // An index outside the rows leaves the entries empty, and such a row merely hides its cells.
    if (index >= 1 && index <= GetDataArrCount()) p.data = rowEntries(data_, index);
    p.dataType = dataType_;
    // The bare this relies on the rows going no further than the layer's own list.
    p.callback = [this](plat::Node& button, const ObjectIdPair& id, bool markOnly) {
        cellHandler(button, id, markOnly);
    };
    p.index = index;
    // Carried with each row because the frame is lost from sight when a cell is reused; the cell
    // compares itself with this and has the frame restored.
    p.object = selected_;
    p.defaultSelectID = defaultSelectID_;
    return p;
}

void ForgeListviewLayer::removeFrame() {
    if (auto frame = frame_.lock()) frame->removeFromParent();
    frame_.reset();
}

void ForgeListviewLayer::cellHandler(plat::Node& button, const ObjectIdPair& id, bool markOnly) {
    // The earlier frame goes first, wherever it hangs, which keeps the grid at one frame. It is
    // held weakly, so one that vanished with its row is no trouble.
    removeFrame();
    if (plat::Node* parent = button.getParent()) {
        auto frame = plat::ui::ImageView::create("#equip_selected_bk.png");
        frame->setContentSize(button.getContentSize());
        frame->setAnchorPoint(button.getAnchorPoint());
        frame->setPosition({button.getPosition().x, button.getPosition().y + kFrameLift});
        frame->setScale(kFrameScale);
        // The tag is how selectionCheck finds the frame again among the button's siblings.
        frame->setTag(EquipCell::kSelectedTag);
        parent->addChild(frame, kFrameZ);
        // The piece's level stays readable over the frame's glow.
        if (plat::Node* level = parent->getChildByName("lab_equip_level"); level && level->getLocalZOrder() <= kFrameZ)
            level->setLocalZOrder(kFrameZ + 1);
        frame_ = frame;
    }
    // Stored before the owner is told, so a refresh started from the callback already carries the
    // new selection.
    selected_ = id;
    if (!markOnly && callback_) callback_(button, id);
}

std::vector<GridRow*> ForgeListviewLayer::loadedRows() const {
    std::vector<std::pair<int, GridRow*>> rows;
    for (const auto& item : list_->getItems())
        if (auto* row = dynamic_cast<GridRow*>(item->getContent())) rows.emplace_back(item->idx_, row);
    // Sorted by row index, so the result runs from top to bottom whatever order the list keeps its
    // items in. The pointers are borrowed and good only while the list holds those rows.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<GridRow*> out;
    for (const auto& [tag, row] : rows) out.push_back(row);
    return out;
}

// Without data the rows are refreshed from the entries already held. With data, size and object
// ids must match place by place, since the count path does not redraw icons; dropping a used-up
// gem from the middle would shift all behind it.
void ForgeListviewLayer::refresh(std::optional<std::vector<GridEntry>> data) {
    if (data) {
        // Counts alone may change: every entry must keep its place.
        const bool samePlaces = data->size() == data_.size() &&
                                std::equal(data->begin(), data->end(), data_.begin(),
                                           [](const GridEntry& a, const GridEntry& b) { return a.GoodID == b.GoodID; });
        if (!samePlaces) {
            plat::logWarnf(
                "ForgeListviewLayer: a count refresh over {} entries that do not keep their rows ({} "
                "before); the list is reloaded",
                data->size(), data_.size());
            assert(!"a count refresh needs entries that keep their rows");
            // Reached where assert is compiled out: the full reload shows the new entries
            // properly, at the price of the scroll position.
            refreshData(std::move(*data));
            return;
        }
        data_ = std::move(*data);
    }
    list_->refreshDataOnly();
}

void ForgeListviewLayer::refreshData(std::vector<GridEntry> data) {
    // The selection itself is kept, so if the object is still among the new entries its cell asks
    // for a frame when it is filled.
    removeFrame();
    data_ = std::move(data);
    list_->reload();
    list_->jumpToTop();
}

void ForgeListviewLayer::refreshTabViewData(std::vector<GridEntry> data, std::optional<ObjectIdPair> objID,
                                            bool isClickTab) {
    removeFrame();
    data_ = std::move(data);
    list_->refreshTabDataOnly(isClickTab);
    // Frames the object again only when it is the selected one. Equipment is left out, as its rows
    // receive the choice through their own fill.
    if (!objID || !selected_ || !(*objID == *selected_) || dataType_ == cate::EQUIPMENT) return;
    for (GridRow* row : loadedRows())
        if (auto* objectRow = dynamic_cast<ObjectCellLayer*>(row))
            if (ObjectCell* cell = objectRow->getObjectCellByObjId(*objID)) {
                // Marks only, so changing tabs does not reach the owner as a tap.
                if (plat::Node* b = cell->button()) cellHandler(*b, *objID, true);
                return;
            }
}

void ForgeListviewLayer::manuallyRefreshListView(bool isClickTab) {
    const int rows = GetDataArrCount();
    // Compares rows, not entries: with 4 to a row, going from 5 to 7 entries stays at 2 rows and
    // reloads nothing. The count is noted only here, so the first call reloads in any case.
    if (lastRowCount_ && *lastRowCount_ == rows && !isClickTab) return;
    list_->reload();
    list_->jumpToTop();
    lastRowCount_ = rows;
}

// The default choice is untouched, so equipment rows filled after this fall back to it.
void ForgeListviewLayer::resetObjectID() {
    removeFrame();
    selected_.reset();
}

void ForgeListviewLayer::onCleanup() {
    ObjectCellLayer::realseJsonNode();
    EquipCellLayer::realseJsonNode();
    plat::Node::onCleanup();
}

// ---- the hero equipment list ----

std::shared_ptr<HeroEquipScrollLayer> HeroEquipScrollLayer::create(Params params) {
    return plat::makeNode<HeroEquipScrollLayer>(std::move(params));
}

void HeroEquipScrollLayer::init(Params params) {
    // With nothing to show no grid is made: grid_ stays null and the layer keeps its initial size.
    if (params.equiplist.empty()) return;
    const float screen = plat::Director::shared().getWinSize().height;
    float height = screen - kTitleBarHeight - kBelowList;
    if (screen < kShortScreen) height += kShortScreenExtra;
    ForgeListviewLayer::Params grid;
    grid.viewRect = plat::Rect(0, 0, 640, height);
    // Each piece is entered with a count of 1, as equipment is told apart by its id pair and not
    // by number.
    for (const ObjectIdPair& id : params.equiplist) grid.data.push_back({id, 1, std::nullopt, std::nullopt});
    grid.dataType = cate::EQUIPMENT;
    grid.defaultSelectID = params.defaultSelectID;
    // The owner's callback is moved into the grid's handler and gets this layer as an extra first
    // argument. The bare this holds because the grid is a child of the layer.
    grid.callback = [this, callback = std::move(params.callback)](plat::Node& button, const ObjectIdPair& id) {
        if (callback) callback(*this, button, id);
    };
    grid_ = ForgeListviewLayer::create(std::move(grid));
    setContentSize({640, height});
    addChild(grid_);
}

}  // namespace varo
