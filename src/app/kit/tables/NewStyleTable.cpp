/*
 * Builds the whole table once, in init: each cell becomes a one-line label, the label widths go
 * through compareForm, and the labels are then wrapped to the resulting columns and stacked in
 * rows from the bottom up. The node tree holds the nodes, while rows_, marker_ and separators_
 * keep plain pointers to them for the getters and setters. The setters address rows as shown,
 * after any reversal, and change neither column widths nor row heights.
 */
#include "app/kit/tables/NewStyleTable.h"

#include <algorithm>

#include "app/constant/macros.h"
#include "app/widgets/WidgetFactories.h"

namespace varo {

namespace {
// The separator's thickness while no art gives it one.
constexpr float kSeparatorThickness = 2;
}  // namespace

// 1 has no case of its own: it comes out centred, and so does any unknown code.
plat::TextHAlignment tableAlignment(int code) {
    switch (code) {
        case 0:
            return plat::TextHAlignment::Left;
        case 2:
            return plat::TextHAlignment::Right;
        default:
            return plat::TextHAlignment::Center;
    }
}

std::shared_ptr<NewStyleTable> NewStyleTable::create(const NewStyleTableParam& param) {
    return plat::makeNode<NewStyleTable>(param);
}

void NewStyleTable::init(const NewStyleTableParam& param) {
    const float tableWidth = std::max(0.0f, param.tableWidth);
    const float bottom = param.blankSpace ? kBlankSpace : 0;
    // A copy, because a reversed table reorders the rows and param is const.
    std::vector<TableRow> data = param.tData;
    // Must come before data.front(), which needs at least one row. An empty table is only as high
    // as its blank strip, and rows_ stays empty.
    if (data.empty()) {
        setContentSize({tableWidth, bottom});
        return;
    }
    // Read before the reversal, so the first row as given sets the column count even when it ends
    // up last.
    const size_t columns = data.front().size();
    // The data row to mark, counted from 0 in the order given.
    std::optional<size_t> current;
    // Only whole numbers from 1 up mark a row: 3 or "3" gives index 2, while 0, 2.5 or a word
    // gives no mark.
    if (param.currLv)
        if (auto n = param.currLv->asNumber(); n && *n >= 1 && *n == double(size_t(*n))) current = size_t(*n) - 1;
    if (param.reverse) {
        std::reverse(data.begin(), data.end());
        // With 5 rows, row 2 as given has index 1 and moves to 5 - 1 - 1 = 3. The range check
        // keeps the unsigned subtraction from wrapping.
        if (current && *current < data.size()) current = data.size() - 1 - *current;
    }

    // Measuring: every cell at its natural one-line size.
    rows_.resize(data.size());
    FormColumns form;
    form.widths.assign(columns, {});
    form.fixed = param.fixedRows;
    form.linkNoSpace = param.linkNoSpace;
    std::vector<std::vector<plat::Label::Ptr>> labels(data.size());
    for (size_t r = 0; r < data.size(); ++r) {
        for (size_t c = 0; c < columns; ++c) {
            const std::string text = c < data[r].size() ? data[r][c].plainText() : std::string();
            auto label = factory::newLabel(text, param.tDataSize, macros::COLOR_WHITE);
            label->setAlignment(plat::TextHAlignment::Center, plat::TextVAlignment::Center);
            // Has to be read before setDimensions wraps the label below, since the column rule
            // works on natural widths.
            form.widths[c].push_back(label->getContentSize().width);
            labels[r].push_back(label);
        }
    }

    widths_ = compareForm(tableWidth, form);
    // Replaces the computed widths altogether, fixed columns included: 600 over 4 columns gives
    // 150 each. The centres are taken afterwards so that they match.
    if (param.isAverage && columns > 0) widths_.assign(columns, tableWidth / float(columns));
    const std::vector<float> centres = columnCentres(widths_);
    // Applied above and below the texts, so a rowReduceSpace of 3 lowers each row by 6.
    const float margin = kRowMargin - param.rowReduceSpace;
    const float bandWidth = param.rowBgWidth.value_or(tableWidth);

    // Rows from the last up, so that the first ends at the top.
    float y = bottom;
    // Testing before decrementing lets the unsigned k reach 0 and stop without wrapping.
    for (size_t k = data.size(); k-- > 0;) {
        float tallest = 0;
        for (size_t c = 0; c < columns; ++c) {
            auto& label = *labels[k][c];
            const float box = widths_[c] - param.colReduceSpace;
            // A column 120 wide with the default reduction wraps its text at 100. A column no
            // wider than the reduction keeps its label at the one-line size. The height is read
            // only after this, as wrapping can change it.
            if (box > 0) label.setDimensions(box, 0);
            tallest = std::max(tallest, label.getContentSize().height);
        }
        const float height = tallest + 2 * margin;
        auto row = plat::Node::create();
        row->setContentSize({tableWidth, height});
        row->setPosition(0, y);
        Row& shown = rows_[k];
        shown.node = row.get();
        // k is the shown position, so the shading pattern starts from the top row in a reversed
        // table too. Any setting other than 1 acts as 0.
        const bool shaded = (k % 2) == size_t(param.showRowBgStartWithEven == 1 ? 1 : 0);
        if (shaded && !param.hideRowBg) {
            auto band = plat::Scale9Sprite::create(kRowBand, {}, {bandWidth, height});
            band->setAnchorPoint({0.5f, 0.5f});
            band->setPosition(tableWidth / 2, height / 2);
            row->addChild(band);
            shown.band = band.get();
        }
        for (size_t c = 0; c < columns; ++c) {
            auto& label = labels[k][c];
            // Only the position is mirrored: in a table 500 wide, a centre at 50 moves to 450. The
            // labels stay stored in data order, so column 0 means the same data for the setters
            // either way.
            const float x = param.isArab ? tableWidth - centres[c] : centres[c];
            label->setPosition(x, height / 2);
            row->addChild(label);
            shown.labels.push_back(label.get());
        }
        // A number beyond the last row matches no k, which leaves marker_ null.
        if (current && *current == k) {
            auto marker = plat::Scale9Sprite::create(kMarker, {}, {kMarkerWidth, height});
            marker->setAnchorPoint({0.5f, 0.5f});
            marker->setPosition(tableWidth / 2, height / 2);
            row->addChild(marker);
            marker_ = marker.get();
        }
        addChild(row);
        y += height;
    }

    if (param.isDrawLine) {
        const float rowsHeight = y - bottom;
        float left = 0;
        // Lines stand only between columns: three columns get two, one column gets none. Writing c
        // + 1 also avoids an unsigned wrap when there are no columns.
        for (size_t c = 0; c + 1 < columns; ++c) {
            left += widths_[c];
            // Created lying down, with the rows' height as its length, then turned by 90 degrees
            // about its centre to stand upright.
            auto line = plat::Scale9Sprite::create(kSeparator, {}, {rowsHeight, kSeparatorThickness});
            line->setAnchorPoint({0.5f, 0.5f});
            line->setRotation(90);
            line->setPosition(param.isArab ? tableWidth - left : left, bottom + rowsHeight / 2);
            addChild(line, kSeparatorZ);
            separators_.push_back(line.get());
        }
    }
    setContentSize({tableWidth, y});
}

plat::Label* NewStyleTable::cell(size_t row, size_t column) const {
    if (row >= rows_.size() || column >= rows_[row].labels.size()) return nullptr;
    return rows_[row].labels[column];
}

// Entries go by column in data order. Columns beyond the end of the list keep their alignment.
void NewStyleTable::setTextlAlign(const std::vector<int>& list) {
    for (auto& row : rows_)
        for (size_t c = 0; c < row.labels.size() && c < list.size(); ++c)
            row.labels[c]->setAlignment(tableAlignment(list[c]), plat::TextVAlignment::Center);
}

void NewStyleTable::setListColor(const std::vector<plat::Color>& list) {
    for (auto& row : rows_)
        for (size_t c = 0; c < row.labels.size() && c < list.size(); ++c) row.labels[c]->setTextColor(list[c]);
}

// In a reversed table this is the last row as given.
void NewStyleTable::setFirstRowColor(plat::Color colour) {
    if (rows_.empty()) return;
    for (auto* label : rows_.front().labels) label->setTextColor(colour);
}

// The colour setters overwrite one another, so the last call wins: a head colour has to be set
// after the column or row colours.
void NewStyleTable::setEveryRowColor(const std::vector<plat::Color>& list) {
    for (size_t r = 0; r < rows_.size() && r < list.size(); ++r)
        for (auto* label : rows_[r].labels) label->setTextColor(list[r]);
}

}  // namespace varo
