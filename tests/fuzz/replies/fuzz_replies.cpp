// Replies and pushes through the connection's dispatch into the handlers that
// the managers register after the login (the first-data managers that the
// module controller creates), a few commands an input, each followed by a
// second of frames so that what the handlers schedule runs too.
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "replies/AfterLogin.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::shared_ptr<varo::Svrconn> conn = fuzz::afterLogin();
    const std::vector<std::pair<int, int>> keys = conn->callbackKeys();
    FUZZ_CHECK(!keys.empty());
    fuzz::Input in(data, size);
    fuzz::feedReplies(*conn, keys, in);
    fuzz::leaveGame();
    return 0;
}
