#pragma once
// The parts of one feature's views that another feature's screen holds (the
// buff list in the castle's third tab, the talent bar's button in the main
// screen's side column): the owner registers the part's maker in its own
// file under a name, the holder makes it by that name, and neither includes
// the other. A part is no screen: nothing opens it on its own and
// --list-screens does not name it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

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

}  // namespace varo
