// Replies and pushes through the connection's dispatch into the handlers that
// the managers register after the login (the first-data managers that the
// module controller creates), a few commands an input, each followed by a
// second of frames so that what the handlers schedule runs too.
#include <utility>
#include <vector>

#include "Descriptors.h"
#include "FuzzSupport.h"
#include "platform/net/CommandMessage.h"
#include "replies/AfterLogin.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::quietProtobuf();
    FUZZ_CHECK(!fuzz::registerEveryDescriptorSet().empty());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::shared_ptr<varo::Svrconn> conn = fuzz::afterLogin();
    const std::vector<std::pair<int, int>> keys = conn->callbackKeys();
    FUZZ_CHECK(!keys.empty());
    fuzz::Input in(data, size);
    {
        plat::ManualClock clock;
        for (int n = 0; n < 4 && in.remaining() > 0; ++n) {
            const auto [cmd, action] = keys[in.choose(keys.size())];
            plat::CommandMessage message;
            message.PutCmd(static_cast<uint32_t>(cmd));
            message.PutAction(static_cast<uint32_t>(action));
            const size_t length = n == 3 ? in.remaining() : in.choose(in.remaining() + 1);
            message.setBody(std::string(in.take(length)));
            conn->dispatch(message);
            clock.advance(1.0);
        }
    }
    fuzz::leaveGame();
    return 0;
}
