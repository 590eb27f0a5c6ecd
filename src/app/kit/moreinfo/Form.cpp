/*
 * Lays out a table once from its parameters: titles above, rows downwards from posY, and optional
 * vertical dividers. Positions are computed from the width, the row height and the column counts,
 * and the drawn parts are added as children of this node. The lists kept beside them hold raw
 * pointers for later lookup, so a child must not be removed without its entry.
 */
#include "app/kit/moreinfo/Form.h"

#include "app/constant/macros.h"

namespace varo {

namespace {
constexpr float kDividerThickness = 2;
}

float Form::shiftOf(const std::vector<float>& shift, size_t column) {
    // The shift is a fraction of a column's slot, added to the column number counted from 1. With
    // a width of 600, three columns and a shift of -0.5, the first column stands at 200 * (1 -
    // 0.5) = 100, the middle of its slot.
    return column < shift.size() ? shift[column] : kDefaultShift;
}

std::shared_ptr<Form> Form::create(const std::optional<FormParam>& param) { return plat::makeNode<Form>(param); }

MoreInfoCell* Form::cell(size_t row, size_t column) const {
    // Row and column count from 0 here, and anything outside the table gives null; rows may differ
    // in length, so the column is checked against its own row.
    if (row >= rows_.size() || column >= rows_[row].cells.size()) return nullptr;
    return rows_[row].cells[column];
}

void Form::init(const std::optional<FormParam>& given) {
    // Nothing is built without one.
    if (!given) return;
    const FormParam& p = *given;
    setContentSize({p.f_width, p.f_height});
    const float rowH = p.data_heiht;

    // Column titles, yellow whatever their records say.
    if (!p.formtitle.empty()) {
        const float slot = p.f_width / float(p.formtitle.size());
        for (size_t i = 0; i < p.formtitle.size(); ++i) {
            // A copy, so that the forced colour does not touch the caller's record.
            InfoCell record = p.formtitle[i];
            record.color = macros::COLOR_YELLOW;
            auto title = MoreInfoCell::create(record);
            title->setAnchorPoint({0.5f, 0});
            title->setPosition(slot * (float(i + 1) + shiftOf(p.shift, i)), p.posY + rowH + 2);
            addChild(title, kZ);
            titles_.push_back(title.get());
        }
    }

    for (size_t r = 0; r < p.data.size(); ++r) {
        const TableRow& data = p.data[r];
        const size_t number = r + 1;
        // Later rows lie lower: with posY 300 and a row height of 40 the bottoms are 300, 260 and
        // 220.
        const float bottom = p.posY - rowH * float(r);
        Row row;
        auto band = plat::Scale9Sprite::create(kBand, {}, {p.f_width, rowH});
        band->setAnchorPoint({0, 0});
        band->setPosition(-8, bottom);
        // Bands alternate by the row number counted from 1: line_split 0 shows them on rows 1, 3,
        // 5 and line_split 1 on rows 2, 4, 6. Hidden bands are still created, so each row has one.
        band->setVisible(int(number % 2) != p.line_split);
        addChild(band, kZ);
        row.band = band.get();
        // The first column is read as the level, so a table that marks the current level must have
        // it there. Several rows with that number would each get a marker.
        if (!data.empty() && data.front().asNumber() == p.curLv) {
            auto marker = plat::Scale9Sprite::create(kMarker, {}, {p.f_width - 8, rowH});
            marker->setAnchorPoint({0, 0});
            marker->setPosition(0, bottom);
            addChild(marker, kZ);
            row.marker = marker.get();
        }
        // The slot comes from this row's own cell count, so a row with fewer cells than there are
        // titles does not line up with them.
        const float slot = data.empty() ? 0 : p.f_width / float(data.size());
        for (size_t k = 0; k < data.size(); ++k) {
            InfoCell record;
            record.text = data[k].groupedText();
            // The per-column lists may be shorter than the row: a missing alignment becomes 1, a
            // missing colour keeps the record's default, and a missing anchor is the centre.
            record.align = k < p.alignlist.size() ? p.alignlist[k] : 1;
            if (k < p.listcolor.size()) record.color = p.listcolor[k];
            record.fontsize = p.fontSize;
            auto cell = MoreInfoCell::create(record);
            cell->setAnchorPoint(k < p.anchorPoint.size() && p.anchorPoint[k] ? *p.anchorPoint[k]
                                                                              : plat::Vec2{0.5f, 0.5f});
            cell->setPosition(slot * (float(k + 1) + shiftOf(p.shift, k)), bottom + rowH / 2);
            addChild(cell, kZ);
            row.cells.push_back(cell.get());
        }
        rows_.push_back(row);
    }
    // Half a row less than the rows take up: three rows of 40 give 120 - 20 = 100. Without rows
    // the result is negative, -20 for the same row height.
    height_ = float(p.data.size()) * rowH - rowH / 2;

    if (p.scaleline && !p.data.empty()) {
        const size_t columns = p.data.front().size();
        const float top = p.posY + rowH;
        const float length = rowH * float(p.data.size());
        float fraction = 0;
        // Dividers stand between columns, so three columns get two. The scales add up from the
        // left: 0.25 and 0.5 on a width of 600 put the lines at 150 and 450. A missing scale adds
        // 0, which puts its line on the one before.
        for (size_t c = 0; c + 1 < columns; ++c) {
            fraction += c < p.scale.size() ? p.scale[c] : 0;
            // Created lying down, with the table's height as its width, and then turned upright;
            // it is placed by its middle, hence half the length below the top.
            auto line = plat::Scale9Sprite::create(kDivider, {}, {length, kDividerThickness});
            line->setRotation(90);
            line->setPosition(p.f_width * fraction, top - length / 2);
            addChild(line, kZ);
            dividers_.push_back(line.get());
        }
    }
}

}  // namespace varo
