/*
 * Finds one of three fixed category rows by whichever of its numbers the caller has. The rows sit
 * in one static table, and each lookup passes its own test to a shared scan that returns a copy of
 * the first match, or nothing for an unknown number.
 */
#include "app/models/techcard/ScienceCardCategory.h"

#include <algorithm>

#include "app/constant/whole/ScienceCards.h"

namespace varo::scienceCardCategory {

namespace {
template <class Match>
std::optional<Category> find(Match match) {
    const auto& table = all();
    auto it = std::find_if(table.begin(), table.end(), match);
    if (it == table.end()) return std::nullopt;
    return *it;
}
}  // namespace

const std::array<Category, 3>& all() {
    namespace t = WholeDefine::scienceCardType;
    static const std::array<Category, 3> table{{
        {0, 321000, 1, 1, t::affairs, "icon_sci_type_affairs.png", "cabinet_House"},
        {1, 321004, 2, 0, t::millity, "icon_sci_type_millity.png", "cabinet_military"},
        {2, 321008, 3, 2, t::defend, "icon_sci_type_defend.png", "cabinet_defense"},
    }};
    return table;
}

std::optional<Category> byBar(int bar) {
    return find([&](const Category& c) { return c.bar == bar; });
}
std::optional<Category> bySlotPanel(int panel) {
    return find([&](const Category& c) { return c.slotPanel == panel; });
}
// Cate 0 gives the row with bar 1 and slot panel 2, so a bar number passed here finds another
// category without any error.
std::optional<Category> byCate(int64_t cate) {
    return find([&](const Category& c) { return c.cate == cate; });
}

}  // namespace varo::scienceCardCategory
