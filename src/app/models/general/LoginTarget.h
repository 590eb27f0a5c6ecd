#pragma once
// The server and account a login goes to, kept between logins.
#include <cstdint>
#include <string>

namespace varo {

struct LoginTarget {
    std::string server;  // address
    int port = 0;
    std::string ipserver;  // alternative address
    int64_t svrzoneid = 0;
    std::string account;
    std::string proof;  // never logged
};

}  // namespace varo
