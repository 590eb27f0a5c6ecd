#include "platform/core/Model.h"

namespace plat {

Model::Model(const Record& properties) : id_(textField(properties, "id")) {}

}  // namespace plat
