#pragma once
// The login fixture with the game's web service on loopback: the bind
// e-mail and invite services answer RC4-ciphered commands with the answers
// each test sets (and keep the plain commands they read); any other path
// answers the Kakao binding with bindStatus and bindReply.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "app/ModuleMgr.h"
#include "app/launcher/Launcher.h"
#include "app/login/screens/LoginScreensFixture.h"
#include "app/models/ErrHandle.h"
#include "app/models/general/GameTop.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/login/ScreenLoginViews.h"
#include "platform/bridge/AccountBridge.h"
#include "platform/bridge/KakaoBridge.h"
#include "platform/bridge/RC4Encrypt.h"
#include "platform/store/Settings.h"

namespace loginscreens {

// Counts what the game asks of the platform account.
struct RecordingAccounts : plat::bridge::AccountController {
    void login(bool) override { ++logins; }
    void logout(bool) override { ++logouts; }
    bool isGuest() const override { return false; }
    void hideFloatBar() override { ++floatBarHidden; }
    int logins = 0, logouts = 0, floatBarHidden = 0;
};

// The registry and the screens without the game server, and a web service on
// loopback whose answers each test sets.
class WebServicesTest : public LoginScreensTest {
protected:
    WebServicesTest() {
        web.addHandler([this](const testserver::HttpReceived& r) -> std::optional<testserver::HttpReply> {
            std::lock_guard lock(mutex);
            received.push_back(r);
            testserver::HttpReply reply;
            if (r.path == "/gamephp/getbind.php") {
                const std::string command = plat::RC4Encrypt::shared().Decrypt(r.value("data")).value_or("?");
                commands.push_back(command);
                reply.body = command.rfind("1_get_", 0) == 0 ? dataReply : claimReply;
                reply.contentType = "application/json";
            } else if (r.path == "/gamephp/getcode.php") {
                // The invite service: answered by the command's first word.
                const std::string command = plat::RC4Encrypt::shared().Decrypt(r.value("data")).value_or("?");
                commands.push_back(command);
                auto answer = inviteReplies.find(command.substr(0, command.find('_')));
                reply.status = inviteStatus;
                reply.body = answer == inviteReplies.end() ? "{}" : answer->second;
                reply.contentType = "application/json";
            } else {
                reply.status = bindStatus;
                reply.body = bindReply;
            }
            return reply;
        });
        web.start(0);
        plat::Settings::shared().setString(varo::Launcher::kDefaultDomainKey, web.hostAndPort());
        varo::Launcher::setCurrent(varo::Launcher::fromSettings());
        plat::bridge::setAccountController(accounts);
        plat::bridge::resetKakaoServices();
    }
    ~WebServicesTest() override {
        web.stop();
        plat::bridge::setAccountController(nullptr);
        plat::bridge::resetKakaoServices();
        varo::functionCommon::setPlatformInfo({});
    }
    // The registry as the game starts it, with the player 5001 on server 2.
    void initGame() {
        auto& registry = varo::gModuleMgr();
        registry.provide<varo::GameTopViews>(&varo::screenLoginViews());
        registry.init();
        varo::ErrHandle::setTipWindow(&tips);
        registry.mgr<varo::PlayerMgr>().SetPayerid(5001);
        registry.mgr<varo::ServerMgr>().SetCurrentServerID(2);
    }
    void answers(std::string data, std::string claim = "{}") {
        std::lock_guard lock(mutex);
        dataReply = std::move(data);
        claimReply = std::move(claim);
    }
    std::vector<std::string> sentCommands() {
        std::lock_guard lock(mutex);
        return commands;
    }
    std::vector<testserver::HttpReceived> requests() {
        std::lock_guard lock(mutex);
        return received;
    }
    // The invite service's answer to a command word ("get", "send",
    // "receive") and the HTTP status of all its answers.
    void inviteAnswer(const std::string& word, std::string body) {
        std::lock_guard lock(mutex);
        inviteReplies[word] = std::move(body);
    }
    void inviteAnswerStatus(int status) {
        std::lock_guard lock(mutex);
        inviteStatus = status;
    }

    std::shared_ptr<RecordingAccounts> accounts = std::make_shared<RecordingAccounts>();
    testserver::HttpTestServer web{nlohmann::json{{"routes", nlohmann::json::array()}}};
    std::mutex mutex;
    std::vector<testserver::HttpReceived> received;
    std::vector<std::string> commands;
    std::string dataReply = "{}", claimReply = "{}";
    std::map<std::string, std::string> inviteReplies;
    int inviteStatus = 200;
    int bindStatus = 200;
    std::string bindReply = "1";
};

}  // namespace loginscreens
