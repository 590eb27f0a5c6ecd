#pragma once
// A grid of texts laid out as a table: each column sized from the widths of
// its texts (compareForm), each text wrapped in its column, each row as tall
// as its tallest text, every other row shaded, optional separators between
// the columns, one row marked as the current one, and the columns mirrored
// for right-to-left. The owner aligns and colours whole columns or rows
// afterwards; a head row is simply the first row, coloured by its owner.
#include <memory>
#include <optional>
#include <vector>

#include "app/kit/tables/TableForm.h"
#include "platform/engine/Label.h"

namespace varo {

struct NewStyleTableParam {
    float tableWidth = 0;
    // Every row has as many cells as the first; missing cells are empty and
    // extra ones are left out.
    std::vector<TableRow> tData;
    // The number of the row to mark (1 = the top row as given, before any
    // reversal); a reversed table marks the same data row.
    std::optional<TableCell> currLv;
    float tDataSize = 20;
    bool isDrawLine = false;
    bool blankSpace = false;  // an empty strip 40 high below the last row
    bool isAverage = false;   // every column tableWidth / columns wide
    std::optional<float> rowBgWidth;
    int showRowBgStartWithEven = 0;  // 0: rows 1, 3, 5 ... shaded; 1: rows 2, 4 ...
    bool hideRowBg = false;
    bool isArab = false;  // the first column at the right
    std::vector<bool> fixedRows;
    std::vector<bool> linkNoSpace;
    float colReduceSpace = 20;
    float rowReduceSpace = 0;
    bool reverse = false;
};

class NewStyleTable : public plat::Node {
    friend plat::NodeMaker;

public:
    static constexpr float kBlankSpace = 40;
    static constexpr float kRowMargin = 4;
    static constexpr float kMarkerWidth = 468;
    static constexpr int kSeparatorZ = 99;
    static constexpr const char* kRowBand = "spr9_gray_1.png";
    static constexpr const char* kSeparator = "#div_line_3_1.png";
    static constexpr const char* kMarker = "#text_bk_blue.png";

    static std::shared_ptr<NewStyleTable> create(const NewStyleTableParam& param);

    // Alignment per column: 0 left, 1 centre, 2 right inside the text box.
    void setTextlAlign(const std::vector<int>& list);
    void setListColor(const std::vector<plat::Color>& list);
    void setFirstRowColor(plat::Color colour);
    // list[r] colours row r + 1.
    void setEveryRowColor(const std::vector<plat::Color>& list);

    // --- what was built (rows counted from 0 from the top as shown) ---
    const std::vector<float>& columnWidths() const { return widths_; }
    size_t rowCount() const { return rows_.size(); }
    plat::Label* cell(size_t row, size_t column) const;
    plat::Node* rowNode(size_t row) const { return row < rows_.size() ? rows_[row].node : nullptr; }
    plat::Node* rowBand(size_t row) const { return row < rows_.size() ? rows_[row].band : nullptr; }
    plat::Node* currentMarker() const { return marker_; }
    const std::vector<plat::Node*>& separators() const { return separators_; }

private:
    NewStyleTable() = default;
    void init(const NewStyleTableParam& param);

    struct Row {
        plat::Node* node = nullptr;
        plat::Node* band = nullptr;
        std::vector<plat::Label*> labels;  // by column
    };
    std::vector<Row> rows_;
    std::vector<float> widths_;
    plat::Node* marker_ = nullptr;
    std::vector<plat::Node*> separators_;
};

// The horizontal alignment of the tables' numbering: 0 left, 1 centre, 2 right.
plat::TextHAlignment tableAlignment(int code);

}  // namespace varo
