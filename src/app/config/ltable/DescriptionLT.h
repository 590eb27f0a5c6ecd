#pragma once
// Names, descriptions, tips and icons of game objects by object id, from the
// object-text table of the current language (L_Description + postfix).
// One shared index whose contents init() replaces, so every user sees the
// new language after a switch.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "app/config/TableLoader.h"
#include "app/config/ltable/ObjectKey.h"

namespace varo::DescriptionLT {

// Object id -> its row (the later of two rows with one Index wins).
using DescriptionMap = std::unordered_map<int64_t, config::Row>;
const DescriptionMap& DescriptionList();

// Indexes the table of the current postfix; the start-up and every language
// switch call it after the postfix is set. The getters index on first use.
void init();

std::string GetName(ObjectKey id);  // "unKnown" without a row
std::optional<std::string> GetDes(ObjectKey id);
std::optional<std::string> GetTip(ObjectKey id);
std::optional<std::string> GetMoreInfo(ObjectKey id);
std::optional<double> GetHint(ObjectKey id);

struct IconParams {
    bool isBig = false;   // "_hd" after the name
    std::string prefix;   // put in front ("avatar_")
    std::string exttype;  // "" -> ".png", "json" -> ".json", "noext" -> none
};
// The icon file name; no value without a row, without an icon, or for an
// unknown exttype.
std::optional<std::string> GetIcon(ObjectKey id, const IconParams& params = {});
// The picture of an object the tables give no icon.
inline constexpr const char* kUnknownIcon = "icon_unknown.png";
// The icon file name, or kUnknownIcon where GetIcon has none.
std::string GetIconOrUnknown(ObjectKey id, const IconParams& params = {});
// The icon as a number when it is one above 0, else the id itself.
std::optional<int64_t> GetIconID(ObjectKey id);

}  // namespace varo::DescriptionLT
