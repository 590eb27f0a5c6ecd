#pragma once
// The tutorial tests: a fresh registry on the screen kit's manual clock with
// the shipped texts, the guide overlays on the kit's scene (no main layer,
// so everything goes on the running scene), and the requests the client
// sends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/command/cmdbase.h"
#include "app/models/guide/GuideMgr.h"
#include "platform/core/Record.h"
#include "platform/engine/Node.h"
#include "platform/net/CommandMessage.h"
#include "platform/testkit/ScreenKit.h"

namespace guidetest {

struct FreshRegistry {
    FreshRegistry();
};

// A step of that kind with no other field.
inline varo::GuideStep stepOf(int type) {
    varo::GuideStep s;
    s.type = type;
    return s;
}

class GuideFixture : public ::testing::Test, private FreshRegistry {
protected:
    GuideFixture();
    ~GuideFixture() override;

    varo::GuideMgr& guides();
    // A fresh registry with its guide manager, as the next session (or the
    // next fuzz input) in the same process makes it.
    void newManagerSet();
    // A widget on the scene at the centre point with the size.
    std::shared_ptr<plat::Node> target(plat::Vec2 centre, plat::Size size = {100, 60});
    // The overlay of that name on the scene, or null.
    plat::Node* overlay(const std::string& name) const;
    // The guide ids of the finish messages sent since the last call.
    std::vector<int64_t> finishesSent();
    // The server's finish list.
    void serverList(const std::vector<std::pair<int64_t, bool>>& states);

    plat::testkit::ScreenKit kit;
    std::vector<plat::CommandMessage> sent;
    varo::CommandSinkFn sink{[this](const plat::CommandMessage& m) { sent.push_back(m); }};

private:
    void setUpManagers();
};

}  // namespace guidetest
