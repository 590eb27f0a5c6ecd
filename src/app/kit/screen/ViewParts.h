#pragma once
// The parts of one feature's views that another feature's screen holds (the
// buff list in the castle's third tab, the talent bar's button in the main
// screen's side column): the owner registers the part's maker in its own
// file under a name, the holder makes it by that name, and neither includes
// the other. A part is no screen: nothing opens it on its own and
// --list-screens does not name it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Record.h"
#include "platform/engine/Geometry.h"

namespace plat {
class Node;
}

namespace varo {

// What a holder gives a part: the room it has, and the node it stands over
// (the main layer for the main screen's parts).
struct PartArgs {
    plat::Size size;
    plat::Node* host = nullptr;
    // What the part shows, by ids (a march's queue id and its ends, ...).
    plat::Record data = plat::Record::object();
};

using PartMaker = std::function<std::shared_ptr<plat::Node>(const PartArgs& args)>;

// A second maker under a taken name is refused with an error line.
struct PartRegistration {
    PartRegistration(std::string name, PartMaker make);
};

// The named part, or null (logged) when no feature registered the name.
std::shared_ptr<plat::Node> makePart(std::string_view name, const PartArgs& args = {});

// A feature's way in from the main scene: a button it declares for one of
// the main screen's side columns, in its own files. The column makes every
// button declared for it, by `order` (then name), from its start on (the
// right top column's top, the left bottom one's foot above the alliance
// activity button), so that a feature adds its button without an edit of
// the main screen; the column's name for it is the registration's, by which
// tests and journeys find it. Static, as the other registrations; one a test
// makes ends with its scope.
namespace sidecolumn {
inline constexpr std::string_view kRightTop = "side_right_top";
inline constexpr std::string_view kLeftBottom = "side_left_bottom";
}  // namespace sidecolumn

// The room a declared button takes along its column (0: the column's own
// step) and the scale it stands at.
struct SideButtonPlace {
    float step = 0;
    float scale = 1;
};

class SideButtonRegistration {
public:
    SideButtonRegistration(std::string_view column, int order, std::string name, PartMaker make,
                           SideButtonPlace place = {});
    ~SideButtonRegistration();
    SideButtonRegistration(const SideButtonRegistration&) = delete;
    SideButtonRegistration& operator=(const SideButtonRegistration&) = delete;

private:
    uint64_t id_;
};

struct MadeSideButton {
    std::shared_ptr<plat::Node> node;
    SideButtonPlace place;
};

// The buttons declared for `column`, made in their order and named after
// their registration; a maker that makes nothing is left out, logged.
std::vector<MadeSideButton> makeSideButtons(std::string_view column, const PartArgs& args);

}  // namespace varo
