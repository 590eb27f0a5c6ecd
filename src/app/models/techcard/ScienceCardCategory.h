#pragma once
// The three card categories and the four ways the game numbers them: the
// cabinet's category bar (0, 1, 2: house, military, defense), its first
// post there, its tech-card slot panel (the bar plus one) and the card
// table's `Cate`, which orders them otherwise (0 military, 1 affairs,
// 2 defence). One table, so no screen converts by arithmetic of its own.
#include <array>
#include <cstdint>
#include <optional>

namespace varo::scienceCardCategory {

struct Category {
    int bar = 0;             // the cabinet's category bar tag
    int64_t firstPost = 0;   // the first of its four cabinet posts
    int slotPanel = 0;       // the cabinet's tech-card slot panel index
    int64_t cate = 0;        // the card table's `Cate`
    int64_t type = 0;        // the member of WholeDefine::scienceCardType
    const char* icon = "";   // the category image of a card
    const char* title = "";  // the cabinet bar's title key
};

const std::array<Category, 3>& all();
std::optional<Category> byBar(int bar);
std::optional<Category> bySlotPanel(int panel);
std::optional<Category> byCate(int64_t cate);

}  // namespace varo::scienceCardCategory
