/*
 * Prepares the scenario the login tests run against and cuts the connection for them on demand.
 * The constructor and editServerList change only the scenario data, so they count for a test
 * before start(), while connectionLostWhileAway needs a client already connected.
 */
#include "app/login/screens/LoginScreensFixture.h"

#include <chrono>

#include "app/models/general/GameTop.h"
#include "platform/net/LNetCenter.h"

namespace loginscreens {

LoginScreensTest::LoginScreensTest() {
    // Before the demo's own login rules: Kingdom 3 is under repair, and the
    // account "trio" has three roles.
    auto& rules = scenario["rules"];
    rules.insert(
        rules.begin(),
        plat::Record::parse(
            R"({"cmd": "CMD_GAME_LOGIN", "action": "CTS_ACTION_LOGIN", "send": [{"cmd": "CMD_GAME_LOGIN", "action": "STC_ACTION_LOGIN_BACK", "pbtype": "NCLogin.LoginPB", "record": {"errorcode": 0, "accountid": "$request.record.accountid", "thissvrzoneid": "$request.record.thissvrzoneid", "rsprolelist": [{"roleid": 5001, "validatekey": 7355001, "svrzonename": "Kingdom 2"}, {"roleid": 5002, "validatekey": 7355002, "svrzonename": "Kingdom 2"}, {"roleid": 5003, "validatekey": 7355003, "svrzonename": "Kingdom 2"}]}}], "when": {"record.accountid": "trio", "record.proof": "desktop-demo-proof"}})"));
    // Inserted last, so it stands at index 0, the three-role rule at 1 and the demo's first rule
    // at 2, which the index copy below relies on.
    rules.insert(
        rules.begin(),
        plat::Record::parse(
            R"({"cmd": "CMD_GAME_LOGIN", "action": "CTS_ACTION_LOGIN", "send": [{"cmd": "CMD_GAME_LOGIN", "action": "STC_ACTION_LOGIN_BACK", "pbtype": "NCLogin.LoginPB", "record": {"errorcode": 2, "accountid": "$request.record.accountid", "thissvrzoneid": "$request.record.thissvrzoneid", "rsprolelist": []}}], "when": {"record.thissvrzoneid": 3}})"));
    // The first rule of the pair says how the requests are read.
    rules[0]["request"] = rules[2]["request"];
    // The default account; a test that needs another calls platform() again before start().
    platform("demo", false);
}

void LoginScreensTest::editServerList(const std::function<void(plat::Record& list)>& edit) {
    // Runs the edit on the first reply of each matching route; routes without a match are passed
    // over.
    for (auto& route : scenario["http"]["routes"])
        if (route.contains("match") && route["match"].value("action", "") == "0x01") edit(route["replies"][0]["json"]);
}

bool LoginScreensTest::connectionLostWhileAway() {
    server->dropConnections();
    // Wall time, since no frame moves the game clock here.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (varo::gametop().CheckLNState() && std::chrono::steady_clock::now() < deadline)
        plat::sharedLNetCenter().waitForEvents(kFrameWait);
    // Asked afresh, so a loss noticed in the last wait still counts after the deadline.
    return !varo::gametop().CheckLNState();
}

}  // namespace loginscreens
