/*
 * Turns doubles into text through snprintf in fixed stack buffers; a negative count of decimals is
 * treated as 0.
 */
#include "app/util/functionCommon/NumberText.h"

#include <cstdio>

namespace varo::functionCommon {

std::string plainNumberText(double n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14g", n);
    return buf;
}

std::string fixedText(double n, int decimals) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals < 0 ? 0 : decimals, n);
    return buf;
}

}  // namespace varo::functionCommon
