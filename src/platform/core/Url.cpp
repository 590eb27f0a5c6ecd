/*
 * Escapes a text byte by byte, "/" and "&" included, so pass it single values and not whole URLs.
 */
#include "platform/core/Url.h"

namespace plat {

std::string urlEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned keeps the shifted index within 0 to 15: UTF-8 "é" (C3 A9) becomes "%C3%A9".
    for (unsigned char ch : text) {
        const bool unreserved = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                                ch == '-' || ch == '_' || ch == '.' || ch == '~';
        if (unreserved) {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 0x0F];
        }
    }
    return out;
}

}  // namespace plat
