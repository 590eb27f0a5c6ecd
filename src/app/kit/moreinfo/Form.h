#pragma once
// One table of the more-information window on fixed-height rows: shaded
// bands, the current-level marker, one text per cell at its slot (column k of
// a row of n cells at f_width / n x (k + shift[k])), optional column titles
// above the first row and optional dividers. Positions are in the space of
// the node's parent, with the node at the origin.
#include <memory>
#include <optional>
#include <vector>

#include "app/kit/moreinfo/MoreInfoCell.h"

namespace varo {

struct FormParam {
    std::vector<TableRow> data;
    float f_width = 400;
    float f_height = 600;
    float posY = 600;            // the bottom of the first row
    float data_heiht = 30;       // every row's height
    int line_split = 0;          // rows whose number modulo 2 equals it have no band
    double curLv = 0;            // rows whose first cell is this number are marked
    std::vector<int> alignlist;  // per column; a missing entry is centred
    std::vector<std::optional<plat::Color>> listcolor;
    float fontSize = 20;
    std::vector<float> shift;  // per column; a missing entry is -0.5
    std::vector<std::optional<plat::Vec2>> anchorPoint;
    std::vector<InfoCell> formtitle;
    bool scaleline = false;
    std::vector<float> scale;  // fractions of the width per column, for the dividers
};

class Form : public plat::Node {
    friend plat::NodeMaker;

public:
    static constexpr float kDefaultShift = -0.5f;
    static constexpr int kZ = 99;
    static constexpr const char* kBand = "#btm_bottom.png";
    static constexpr const char* kMarker = "#text_bk_blue.png";
    static constexpr const char* kDivider = "#div_line_3_1.png";

    // Without a record the node stays empty.
    static std::shared_ptr<Form> create(const std::optional<FormParam>& param);

    // rows x row height - row height / 2.
    float height() const { return height_; }

    // --- what was built (rows from 0) ---
    size_t rowCount() const { return rows_.size(); }
    MoreInfoCell* cell(size_t row, size_t column) const;
    plat::Node* band(size_t row) const { return row < rows_.size() ? rows_[row].band : nullptr; }
    plat::Node* marker(size_t row) const { return row < rows_.size() ? rows_[row].marker : nullptr; }
    const std::vector<MoreInfoCell*>& titles() const { return titles_; }
    const std::vector<plat::Node*>& dividers() const { return dividers_; }

    // The shift of a column: the list's entry, or -0.5 past its end.
    static float shiftOf(const std::vector<float>& shift, size_t column);

private:
    Form() = default;
    void init(const std::optional<FormParam>& param);

    struct Row {
        plat::Node* band = nullptr;
        plat::Node* marker = nullptr;
        std::vector<MoreInfoCell*> cells;
    };
    std::vector<Row> rows_;
    std::vector<MoreInfoCell*> titles_;
    std::vector<plat::Node*> dividers_;
    float height_ = 0;
};

}  // namespace varo
