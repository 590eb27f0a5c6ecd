#pragma once
// The plain buttons' pictures (no mark: a title is laid on them) that every
// button draws by its thirds, whatever box it is given, so that their
// corners and rim keep their size in a small box and a large one. Their art
// is drawn small (tools/art reads this table); a button made with no size of
// its own shows at the size given here, the size these pictures had.
#include <string_view>

namespace varo::look {

struct PlainButtonPicture {
    const char* name;
    float width, height;
};
// plain-button-pictures: begin
inline constexpr PlainButtonPicture kPlainButtonPictures[] = {
    {"button_confirm_normal_1.png", 280, 80},    {"button_confirm_disabled_1.png", 260, 68},
    {"button_cancel_normal_1.png", 240, 80},     {"button_confirm_normal_mid_1.png", 250, 80},
    {"button_l_confirm_normal_1.png", 400, 110},
};
// plain-button-pictures: end

// The table's row for a picture (a sheet's "#" aside), or none.
inline const PlainButtonPicture* plainButtonPicture(std::string_view picture) {
    if (!picture.empty() && picture.front() == '#') picture.remove_prefix(1);
    for (const auto& plain : kPlainButtonPictures)
        if (picture == plain.name) return &plain;
    return nullptr;
}

}  // namespace varo::look
