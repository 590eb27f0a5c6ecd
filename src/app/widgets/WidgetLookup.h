#pragma once
// Binding a screen's widgets by name. The lookups by recorded name search
// trees that the layout loader made (uiloader's seekNodeByName: depth first,
// the start itself first); getCCSWidget, getWidgetArrayFromTarget and
// getAllChildFromWidget search by the engine's widget name, for trees of
// every kind. Found widgets go into the target's store under their names.
// A name not found is logged as `<owner>: no widget "<name>"` (the store's
// owner, else the tree's name), as every widget lookup logs it; only the
// runs that end at their first missing number are silent.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/widgets/WidgetStore.h"

namespace varo::functionCommon {

// What a lookup searches from and where it puts what it finds (the store may
// be absent: then nothing is stored).
struct Target {
    plat::Node* node = nullptr;
    WidgetStore* store = nullptr;
};

// The type name ("Label", "Button", ...) documents the kind the caller
// expects; it does not change the search.
// The node of that recorded name; when found and show is given, its
// visibility is set first. A miss is told against the tree's name.
plat::Node* getWidget_(plat::Node* target, std::string_view type, const std::string& name,
                       std::optional<bool> show = std::nullopt);
// Also stored under its name. An absent target is printed and gives nothing.
plat::Node* getWidget(const Target& target, std::string_view type, const std::string& name,
                      std::optional<bool> show = std::nullopt);
// Each name in turn; those not found are logged and skipped.
void getWidget(const Target& target, std::string_view type, const std::vector<std::string>& names,
               std::optional<bool> show = std::nullopt);
// As getWidget.
plat::Node* getChildWidget(const Target& target, std::string_view type, const std::string& name,
                           std::optional<bool> show = std::nullopt);
void getChildWidget(const Target& target, std::string_view type, const std::vector<std::string>& names,
                    std::optional<bool> show = std::nullopt);
// By engine widget name; found ones stored, missing ones logged.
void getCCSWidget(const Target& target, std::string_view type, const std::vector<std::string>& names,
                  std::optional<bool> show = std::nullopt);

// Numbered widgets by position: prefix followed by first, first + 1, ...
using WidgetArray = std::map<int, plat::Node*>;
// count of them; a name not found is logged and leaves its position empty.
// Refused (printed, nothing) for an absent target, a count of 0 or less, or
// a count not greater than the first number.
std::optional<WidgetArray> getWidgetArray(const Target& target, std::string_view type, const std::string& prefix,
                                          int count, int first = 1, std::optional<bool> show = std::nullopt);
// Until the first number not found.
std::optional<WidgetArray> getWidgetArrayWithoutNum(plat::Node* target, const std::string& prefix, int first = 1);
std::optional<WidgetArray> getWidgetArrayFromTarget(plat::Node* target, const std::string& prefix, int first = 1);

// root, then every descendant depth first, each under its engine name; a
// later node of one name replaces an earlier one.
void getAllChildFromWidget(plat::Node* root, WidgetStore& store);
void setWidgetVisible(plat::Node* node, std::optional<bool> value);

}  // namespace varo::functionCommon
