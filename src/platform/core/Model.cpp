/*
 * Constructs models; an absent or non-text "id" property leaves id_ empty.
 */
#include "platform/core/Model.h"

#include "platform/core/Record.h"

namespace plat {

Model::Model() = default;

Model::Model(const Record& properties) : id_(textField(properties, "id")) {}

}  // namespace plat
