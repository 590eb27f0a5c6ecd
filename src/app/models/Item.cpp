/*
 * Both ids are read from the record, 0 standing for an absent one; default construction passes an
 * empty record.
 */
#include "app/models/Item.h"
#include "platform/core/Record.h"

namespace varo {

Item::Item() : Item(plat::Record::object()) {}

Item::Item(const plat::Record& properties)
    : Manager(properties),
      ObjectID_(plat::field<int64_t>(properties, "ObjectID", 0)),
      PrivateID_(plat::field<int64_t>(properties, "PrivateID", 0)) {}

}  // namespace varo
