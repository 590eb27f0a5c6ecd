#pragma once
// What test_app_art finds wrong with a list of picture names against the
// pictures the engine finds: a name not shipping in a way it is asked for,
// and an excuse that no longer holds.
#include <string>
#include <vector>

#include "app/support/ArtNames.h"

namespace artcheck {

struct Counts {
    size_t interfaceNames = 0, objectNames = 0, excused = 0;
    size_t interfaceMissing = 0, objectMissing = 0;
};

// One line per fault, naming the picture: names of the list of kind
// interface (and object, with `objects`) that do not ship in a way they are
// asked for, unless excused; excuses of a name that ships in every way, or
// that the list does not hold, or that give no reason.
std::vector<std::string> faults(const artnames::List& list, const artnames::Excuses& excuses, bool objects,
                                Counts* counts = nullptr);

}  // namespace artcheck
