#pragma once
// The record type by name only (nlohmann's forward header), for headers that
// pass records by reference or declare functions over them; a file that
// builds, reads or copies a record includes platform/core/Record.h.
#include <nlohmann/json_fwd.hpp>

namespace plat {

using Record = nlohmann::json;

}  // namespace plat
