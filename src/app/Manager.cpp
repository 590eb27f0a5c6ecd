#include "app/Manager.h"

#include "platform/core/Record.h"

namespace varo {

// Out of line, so that the header needs the record's name only: a call with
// a record weighs the model's other constructors, which needs the whole type.
Manager::Manager(const plat::Record& properties) : plat::Model(properties) {}

}  // namespace varo
