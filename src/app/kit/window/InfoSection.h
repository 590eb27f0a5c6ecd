#pragma once
// The content of the information windows: a list of sections, each with an
// optional description, sub-title, head row and data rows and the current
// level. The building, research, hero, titan, troop and army screens build
// them; the level-table window, the table-with-head node and the older
// more-information window show them (each reads the fields it knows).
#include <optional>
#include <string>
#include <vector>

#include "app/kit/tables/TableForm.h"
#include "platform/engine/Geometry.h"

namespace varo {

// A head cell, a column title or a text cell of the information windows: a
// text, or an image (the more-information window shows both side by side).
struct InfoCell {
    std::optional<std::string> text;
    std::optional<std::string> img;
    // Read by the more-information window only.
    std::optional<float> scale;
    std::optional<int> align;  // 0 left, 1 centre, 2 right
    std::optional<plat::Color> color;
    std::optional<float> fontsize;
    std::optional<float> width;  // wrap width

    static InfoCell ofText(std::string t) {
        InfoCell c;
        c.text = std::move(t);
        return c;
    }
    static InfoCell ofImage(std::string image) {
        InfoCell c;
        c.img = std::move(image);
        return c;
    }
};

struct InfoSection {
    std::optional<std::string> desc;
    std::optional<int> descAlign;  // centred when absent
    std::optional<plat::Color> descColor;
    std::optional<std::string> subTitle;
    std::vector<InfoCell> tbHead;
    std::vector<TableRow> tbData;
    std::optional<TableCell> currLv;
    std::vector<bool> numAlign;  // columns left-aligned under their head text
    std::optional<int> tdAlign;  // centred when absent
    std::optional<plat::Color> tdColor;
    std::optional<float> tdWidth;  // one wrap width for every data cell
    bool hideBlankBg = false;
    // Read by the more-information window only.
    std::optional<float> tbHeight;
    std::vector<InfoCell> formtitle;
};

using InfoSections = std::vector<InfoSection>;

}  // namespace varo
