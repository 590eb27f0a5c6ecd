#pragma once
// The developer login: a user-name box and a button that log in to the
// developer build's test server, a test button shown once the game started
// (both buttons then show), and a state label. The server's address and
// the proof are settings of a developer build, empty in every other build;
// while either is empty the button logs in nowhere. No screen of the game
// opens it (the screen registry can, in a developer build only).
#include <cstdint>
#include <memory>

#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace varo {

class TotalController : public plat::Node {
public:
    static constexpr const char* kHostKey = "DeveloperLoginHost";
    static constexpr const char* kProofKey = "DeveloperLoginProof";
    static constexpr int kPort = 12000;
    static constexpr const char* kDefaultUser = "username7";

    static std::shared_ptr<TotalController> create();
    // The stored user name (the game-state record's "username").
    static std::string userName();
    // Logs in with the stored name; false (and the state label says why)
    // when the build has no test server or proof.
    bool startLogin();
    // The test button, shown once the game started: trains kTestTroopCount
    // troops of kTestTroopType in the current city.
    bool startTest();
    static constexpr int64_t kTestTroopType = 80000;
    static constexpr int kTestTroopCount = 5;
    // Bought once the main shop's goods arrive.
    static constexpr int64_t kTestGoods = 120000;

private:
    friend plat::NodeMaker;
    TotalController();
    void init();

    plat::Subscription cityChanges_;
};

}  // namespace varo
