#include "app/constant/ErrDefine.h"

namespace varo::ErrDefine {

std::string textKey(int code) { return "tip_errdefine_" + std::to_string(code); }

}  // namespace varo::ErrDefine
