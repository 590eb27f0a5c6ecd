/*
 * Runs the server list manager against a test HTTP server, from the request through the sorted
 * list to the cache text, the announcement and the alert. A test scripts the replies with serve(),
 * calls ReqServerList and then steps frames until the traffic ends. What is checked before the
 * first step can come only from the cache. The cache lives in the shared settings, so it carries
 * the list and the last-login mark from one manager to the next.
 */
#include <memory>

#include "app/httpnet/HttpNetFixture.h"

#include "platform/bridge/RC4Encrypt.h"
#include "platform/core/Log.h"

namespace {

using nlohmann::json;
using testutil::stepUntil;
using varo::ServerRecord;

json serverEntry(int64_t id, int64_t status, int64_t loginHistory = 0, std::string name = "") {
    if (name.empty()) name = "Server " + std::to_string(id);
    return {{"Name", name},
            {"ID", id},
            {"IP", "10.0.0." + std::to_string(id)},
            {"Port", 9000 + id},
            {"DN", "s" + std::to_string(id) + ".example.com"},
            {"Status", status},
            {"LoginHistory", loginHistory},
            {"LoginTime", "t" + std::to_string(id)}};
}

// Statuses 5, 6, 1, 3, 2, 4 and an unknown 7, servers 11 to 17.
json mixedList() {
    return json::array({serverEntry(11, 5), serverEntry(12, 6), serverEntry(13, 1), serverEntry(14, 3),
                        serverEntry(15, 2), serverEntry(16, 4), serverEntry(17, 7)});
}

// Keeps the order of the list and any duplicates, so comparing the result checks the sorting as
// well as the members.
std::vector<int64_t> idsOf(const std::vector<ServerRecord>& list) {
    std::vector<int64_t> out;
    for (const auto& r : list) out.push_back(r.ID);
    return out;
}

// Beta has the better status rank and the last-login mark 2, so it comes first although it is
// stored second. The ports 8021 and 8022 differ from the 9021 and 9022 of serverEntry, which shows
// whether an address is cached or fresh. Tests also compare the stored text with this one to see
// that nothing rewrote it.
std::string cachedTwo() {
    return varo::encodeServerCache({{"Alpha", 21, "10.0.0.21", 8021, "alpha.example.com", 5, 0, "a"},
                                    {"Beta", 22, "10.0.0.22", 8022, "beta.example.com", 6, 2, "b"}});
}

// Marks by id as the cache holds them now.
std::map<int64_t, int64_t> cachedMarks(const std::string& text) {
    std::string why;
    auto records = varo::decodeServerCache(text, why);
    EXPECT_TRUE(records) << why;
    std::map<int64_t, int64_t> marks;
    // EXPECT_TRUE notes a failure but does not leave the function, so without this check a cache
    // that fails to decode would be dereferenced.
    if (records)
        for (const auto& r : *records) marks[r.ID] = r.LoginHistory;
    return marks;
}

using ServerMgrTest = testutil::HttpNetFixture;

TEST_F(ServerMgrTest, ListIsFetchedSortedCachedAndAnnounced) {
    serve({listRoute({{{"json", mixedList()}}})});
    serverMgr().ReqServerList("acc&1 x");
    // No frame has been stepped yet, so a reply cannot have been handled here.
    EXPECT_EQ(listEvents_, 0) << "no cache: nothing to announce before the reply";
    ASSERT_TRUE(stepUntilIdle());

    // By status this is the order 6, 1, 5, 4, 2, 3. Server 17 with the unknown status 7 is gone.
    EXPECT_EQ(idsOf(serverMgr().GetServerList()), (std::vector<int64_t>{12, 13, 11, 16, 15, 14}));
    EXPECT_EQ(listEvents_, 1);
    EXPECT_EQ(serverMgr().failedRequests(), 0);
    EXPECT_EQ(serverMgr().GetDefaultServer()->ID, 12) << "no last login: the recommended server";
    const auto marks = cachedMarks(cacheText());
    // Six and not seven: the entry with the unknown status is left out of the cache too.
    EXPECT_EQ(marks.size(), 6u);
    for (const auto& [id, mark] : marks) EXPECT_EQ(mark, 0) << id;

    const auto request = server_->received().at(0);
    EXPECT_EQ(request.method, "POST");
    // The parameters travel in the query even though the method is POST. The "&" and the space in
    // the account must be escaped there, or openID would end at "acc".
    EXPECT_EQ(request.body, "");
    const std::pair<const char*, std::string> query[] = {
        {"cmd", "0x1001"},
        {"action", "0x01"},
        {"appID", "700"},
        {"openID", "acc&1 x"},
        {"plattype", plat::bridge::kChannelIdDefault},
        {"lan", "en"},
        {"isGMAccount", "0"},
    };
    for (const auto& [key, value] : query) EXPECT_EQ(request.value(key), value) << key;
}

TEST_F(ServerMgrTest, AccountFallsBackToTheStoredOpenId) {
    serve({listRoute({{{"json", mixedList()}}})});
    // Has to be stored before the call below, which passes no account and so makes the manager
    // look here.
    plat::Settings::shared().setString(varo::ServerMgr::kOpenIdKey, "stored-account");
    serverMgr().ReqServerList();
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(server_->received().at(0).value("openID"), "stored-account");
}

TEST_F(ServerMgrTest, CachedListIsAnnouncedBeforeTheRequestAndKeepsTheLastLogin) {
    plat::Settings::shared().setString(varo::ServerMgr::kCacheKey, cachedTwo());
    // None of these entries carries a login mark, so a mark found after the reply can only come
    // from the cache.
    serve({listRoute({{{"json", json::array({serverEntry(21, 5), serverEntry(22, 6), serverEntry(23, 1)})}}})});
    serverMgr().ReqServerList("acc1");
    // The announcement comes from inside ReqServerList, before a frame is stepped.
    EXPECT_EQ(listEvents_, 1);
    EXPECT_EQ(idsOf(serverMgr().GetServerList()), (std::vector<int64_t>{22, 21}));
    ASSERT_TRUE(serverMgr().GetDefaultServer());
    EXPECT_EQ(serverMgr().GetDefaultServer()->Name, "Beta");

    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(listEvents_, 1) << "the screens went on with the cached list already";
    EXPECT_EQ(idsOf(serverMgr().GetServerList()), (std::vector<int64_t>{22, 23, 21}));
    EXPECT_EQ(serverMgr().GetDefaultServer()->ID, 22) << "a reply without a mark keeps the cached last login";
    // The cache said 8022. Only the mark is carried over; the rest of the record is taken from the
    // reply.
    EXPECT_EQ(serverMgr().GetDefaultServer()->Port, 9022) << "at the address the fresh list gives it";
    // Server 22 also heads the sorted list, so it is the mark 2 in this text that proves the last
    // login was kept.
    EXPECT_EQ(cachedMarks(cacheText()), (std::map<int64_t, int64_t>{{21, 0}, {22, 2}, {23, 0}}))
        << "the rewritten cache still marks the last login";
}

TEST_F(ServerMgrTest, ReplyMarkBecomesTheLastLogin) {
    // Both servers have status 5 and 31 comes first, so 32 can become the default only through its
    // LoginHistory of 2.
    serve({listRoute({{{"json", json::array({serverEntry(31, 5), serverEntry(32, 5, 2)})}}})});
    serverMgr().ReqServerList("acc1");
    ASSERT_TRUE(stepUntilIdle());
    ASSERT_TRUE(serverMgr().lastLogin());
    EXPECT_EQ(serverMgr().GetDefaultServer()->ID, 32);
    EXPECT_EQ(cachedMarks(cacheText()), (std::map<int64_t, int64_t>{{31, 0}, {32, 2}}));
}

TEST_F(ServerMgrTest, ChosenServerReportCarriesIdAndProofAndMarksTheCache) {
    serve({listRoute({{{"json", mixedList()}}}), reportRoute()});
    varo::global().openid = "acc1";
    serverMgr().ReqServerList("acc1");
    ASSERT_TRUE(stepUntilIdle());

    plat::LogCapture log;
    // WriteDefaultServer works on the server chosen here, so this call has to come first.
    serverMgr().SetCurrentServerID(13);
    serverMgr().WriteDefaultServer();
    // Read before another frame is stepped, because the proof checked below contains this time in
    // whole seconds.
    const auto sentAt = static_cast<int64_t>(plat::FrameLoop::shared().wallTime());
    EXPECT_EQ(varo::global().DN, "s13.example.com");
    EXPECT_EQ(varo::global().IP, "10.0.0.13");
    EXPECT_EQ(varo::global().Port, 9013);
    // The mark is in the cache at once, without waiting for an answer to the report. Exactly one
    // server holds it.
    EXPECT_EQ(cachedMarks(cacheText()),
              (std::map<int64_t, int64_t>{{11, 0}, {12, 0}, {13, 2}, {14, 0}, {15, 0}, {16, 0}}));

    // The list request counts as the first, so the report is the second, at index 1 below.
    ASSERT_TRUE(stepUntilRequests(2));
    ASSERT_TRUE(stepUntilIdle());
    const auto report = server_->received().at(1);
    EXPECT_EQ(report.path, "/ServerList");
    EXPECT_EQ(report.value("cmd"), "0x1001");
    EXPECT_EQ(report.value("action"), "0x03");
    EXPECT_EQ(report.value("appID"), "700");
    EXPECT_EQ(report.value("openID"), "acc1");
    EXPECT_EQ(report.value("szID"), "13");
    const std::string nss = report.value("nss");
    // An empty proof has to stop the test here: an empty text is found in any log, so the log
    // check below would mean nothing.
    ASSERT_FALSE(nss.empty());
    // The plain text is the app id, the account, the server id and the time with nothing between
    // them: "700", "acc1" and "13" give "700acc113", then the seconds.
    EXPECT_EQ(plat::RC4Encrypt::shared().Decrypt(nss), "700acc113" + std::to_string(sentAt));
    EXPECT_FALSE(log.contains(nss)) << "the proof never reaches the log";

    // The cache read on the next run marks that server.
    // Held as the registry holds a manager: its completions reach it weakly.
    auto nextRunHeld = std::make_shared<varo::ServerMgr>(plat::Record{{"id", "ServerMgr"}});
    auto& nextRun = *nextRunHeld;
    nextRun.ReqServerList("acc1");
    // No frame is stepped after the request, so 13 is known from the cache and not from a new
    // reply.
    ASSERT_TRUE(nextRun.GetDefaultServer());
    EXPECT_EQ(nextRun.GetDefaultServer()->ID, 13);
}

TEST_F(ServerMgrTest, ReportForAServerNotInTheListDoesNothing) {
    plat::Settings::shared().setString(varo::ServerMgr::kCacheKey, cachedTwo());
    // The failed reply leaves servers 21 and 22 of the cache as the list, so 99 is unknown to it.
    serve({listRoute({{{"status", 500}}}), reportRoute()});
    serverMgr().ReqServerList("acc1");
    ASSERT_TRUE(stepUntilIdle());
    serverMgr().SetCurrentServerID(99);
    serverMgr().WriteDefaultServer();
    // Gives a report the time to go out, so that the count below would show it. The one request is
    // the one for the list.
    clock_.stepFrames(5);
    EXPECT_EQ(server_->received().size(), 1u);
    EXPECT_EQ(plat::HttpClient::shared().pending(), 0u);
    EXPECT_FALSE(varo::global().DN);
    // Comparing the whole text shows that the mark has not moved from Beta either.
    EXPECT_EQ(cacheText(), cachedTwo());
}

// A reply the client cannot use is a failed request: it is retried with a
// back-off, never reported as a success, and once the retries are spent the
// cached list stays (no alert over a list that still leads somewhere).
TEST_F(ServerMgrTest, BadRepliesAreRetriedAndTheCachedListStays) {
    // Status 299 lies in the 2xx range and is refused all the same. The last body is kMaxListBytes
    // spaces in brackets: two bytes over the cap but still a valid empty array, so only the size
    // check can turn it down.
    const struct {
        const char* what;
        json reply;
        const char* logFragment;
    } cases[] = {
        {"HTTP 500", {{"status", 500}, {"body", "Internal error"}}, "HTTP status 500"},
        {"unknown HTTP status", {{"status", 299}, {"body", "?"}}, "HTTP status 299"},
        {"not JSON", {{"status", 200}, {"body", "<html>oops</html>"}}, "not JSON"},
        {"truncated JSON", {{"status", 200}, {"body", "[{\"Name\":\"x\""}}, "not JSON"},
        {"JSON object", {{"json", {{"servers", json::array()}}}}, "not a JSON array"},
        {"a list over the size cap",
         {{"status", 200}, {"body", "[" + std::string(varo::ServerMgr::kMaxListBytes, ' ') + "]"}},
         "the body is longer than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case expects exactly six failures, so the count must not carry over from the case
        // before.
        freshRegistry();
        plat::Settings::shared().setString(varo::ServerMgr::kCacheKey, cachedTwo());
        alerts_.clear();
        serve({listRoute({c.reply})});
        plat::LogCapture log;
        serverMgr().ReqServerList("acc1");
        // The counts below hold only once the last retry has failed, so this has to wait through
        // the back-off pauses as well.
        ASSERT_TRUE(stepUntilSettled());
        EXPECT_TRUE(log.contains(c.logFragment));
        EXPECT_EQ(idsOf(serverMgr().GetServerList()), (std::vector<int64_t>{22, 21}));
        EXPECT_EQ(cacheText(), cachedTwo());
        EXPECT_EQ(server_->received().size(), 6u) << "the request and five retries";
        EXPECT_EQ(serverMgr().failedRequests(), 6);
        EXPECT_FALSE(log.contains("req serverlist success"));
        // One less than the failures: the sixth has no retry to announce and logs the line about
        // the cached servers instead.
        EXPECT_EQ(log.count("req serverlist failed"), 5u);
        EXPECT_TRUE(log.contains("no fresh server list; the 2 servers of the cache stay"));
        // The same six failures do alert when the list is empty, as
        // SixFailuresInARowAlertAndTheAlertRetries shows.
        EXPECT_TRUE(alerts_.empty());
    }
}

// One bad entry costs only itself: the good server 41 is still listed and cached.
TEST_F(ServerMgrTest, BadRecordsAreSkippedWithALogLine) {
    json list = json::array({serverEntry(41, 5)});
    json noPort = serverEntry(42, 5);
    noPort.erase("Port");
    json noName = serverEntry(43, 5);
    noName.erase("Name");
    json badIp = serverEntry(44, 5);
    badIp["IP"] = "not a host!";
    json badDn = serverEntry(45, 5);
    badDn["DN"] = "evil.com/../x";
    for (const auto& e : {noPort, noName, badIp, badDn}) list.push_back(e);
    list.push_back("just a text");
    serve({listRoute({{{"json", list}}})});
    plat::LogCapture log;
    serverMgr().ReqServerList("acc1");
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(idsOf(serverMgr().GetServerList()), (std::vector<int64_t>{41}));
    // The four damaged objects and the plain text, which is not an object at all.
    EXPECT_EQ(log.count("skipping a server list entry"), 5u);
    EXPECT_TRUE(log.contains("\"Port\""));
    EXPECT_TRUE(log.contains("IP is not a host name"));
    EXPECT_EQ(cachedMarks(cacheText()), (std::map<int64_t, int64_t>{{41, 0}}));
}

TEST_F(ServerMgrTest, CacheKeepsNamesWithSeparatorsAcrossRuns) {
    // The names hold the field separator "***", the record separator "@@" and the escape sign "%".
    // Unescaped, they would split the cache in the wrong places.
    serve({listRoute({{{"json", json::array({serverEntry(51, 5, 0, "East***1"), serverEntry(52, 6, 0, "West@@2"),
                                             serverEntry(53, 1, 0, "50%*@")})}}})});
    serverMgr().ReqServerList("acc1");
    ASSERT_TRUE(stepUntilIdle());
    const auto fetched = serverMgr().GetServerList();

    auto nextRunHeld = std::make_shared<varo::ServerMgr>(plat::Record{{"id", "ServerMgr"}});
    auto& nextRun = *nextRunHeld;
    nextRun.ReqServerList("acc1");
    // Compared before a frame is stepped, so this list was read from the cache. Whole records are
    // compared, in order.
    EXPECT_EQ(nextRun.GetServerList(), fetched);
    EXPECT_EQ(nextRun.GetServerList().at(0).Name, "West@@2");
}

TEST_F(ServerMgrTest, CacheThatDoesNotParseIsDroppedWithALogLine) {
    // The first text has a single field, the second has seven of the eight, and the third has all
    // eight but "x y" is no host name.
    for (const char* damaged : {"garbage", "A***1***10.0.0.1***0***t***80***5", "A***1***x y***0***t***80***5***a.b"}) {
        SCOPED_TRACE(damaged);
        plat::Settings::shared().setString(varo::ServerMgr::kCacheKey, damaged);
        serve({listRoute({{{"json", json::array({serverEntry(61, 5)})}}})});
        plat::LogCapture log;
        auto mgrHeld = std::make_shared<varo::ServerMgr>(plat::Record{{"id", "ServerMgr"}});
        auto& mgr = *mgrHeld;
        // This manager is not the registry's: its own announcements count.
        auto hearing = mgr.addEventListener<varo::ServerMgr::ServerListSuccess>([this] { ++listEvents_; });
        // The counter runs on through the loop, so each pass compares with its own starting value.
        const int eventsBefore = listEvents_;
        mgr.ReqServerList("acc1");
        EXPECT_TRUE(log.contains("dropping the server list cache \"ServerInfo\""));
        EXPECT_EQ(listEvents_, eventsBefore) << "nothing to announce from a dropped cache";
        EXPECT_TRUE(mgr.GetServerList().empty());
        // The damaged text is removed right away, not just overwritten when a fresh list arrives.
        EXPECT_FALSE(plat::Settings::shared().has(varo::ServerMgr::kCacheKey));
        ASSERT_TRUE(stepUntil(clock_, [&] { return !mgr.GetServerList().empty(); }));
        EXPECT_EQ(listEvents_, eventsBefore + 1) << "the fresh list is announced: the cache was empty";
        EXPECT_EQ(cachedMarks(cacheText()), (std::map<int64_t, int64_t>{{61, 0}}));
    }
}

TEST_F(ServerMgrTest, SixFailuresInARowAlertAndTheAlertRetries) {
    // Seven time-outs, then the list.
    json replies = json::array();
    // Six time-outs lead to the first alert and the seventh answers the retry from that alert. The
    // list is then the reply to the retry from the second alert.
    for (int i = 0; i < 7; ++i) replies.push_back({{"delay", 3}});
    replies.push_back({{"json", mixedList()}});
    serve({listRoute(replies.get<std::vector<json>>())});
    plat::LogCapture log;
    serverMgr().ReqServerList("acc1");
    ASSERT_TRUE(stepThroughRetries([&] { return !alerts_.empty(); }));
    EXPECT_EQ(server_->received().size(), 6u) << "one request and five retries";
    EXPECT_EQ(log.count("req serverlist failed"), 5u);
    // Each retry waits twice as long as the one before.
    for (const char* wait : {"again in 1 s", "again in 2 s", "again in 4 s", "again in 8 s", "again in 16 s"})
        EXPECT_EQ(log.count(wait), 1u) << wait;
    // The waits alone add up to 1 + 2 + 4 + 8 + 16 = 31 seconds; the time-outs come on top.
    EXPECT_GE(clock_.now(), 31.0);
    EXPECT_EQ(log.count("try req serverlist 5 times failed"), 1u);
    EXPECT_EQ(serverMgr().failedRequests(), 6);
    EXPECT_EQ(plat::HttpClient::shared().pending(), 0u) << "the alert waits for the player";
    EXPECT_FALSE(serverMgr().retryPending());
    // A copy, because alerts_ grows below while the handlers of this first alert are still needed,
    // one of them at the very end.
    const auto alert = alerts_.back();
    // No catalogue is loaded here, so each text shows its key.
    EXPECT_EQ(alert.title, "update_err_title");
    EXPECT_EQ(alert.message, "tip_error_login_server_fail");
    EXPECT_EQ(alert.firstButton, "str_exit");
    EXPECT_EQ(alert.secondButton, "update_err_OK");
    EXPECT_TRUE(log.contains("alert shown: tip_error_login_server_fail"));

    // A further failure alerts again at once.
    alert.onSecond();
    ASSERT_TRUE(stepUntil(clock_, [&] { return alerts_.size() == 2; }));
    // A single new request: the retry from an alert does not start another round of five.
    EXPECT_EQ(server_->received().size(), 7u);

    alerts_.back().onSecond();
    ASSERT_TRUE(stepUntil(clock_, [&] { return !serverMgr().GetServerList().empty(); }));
    EXPECT_EQ(serverMgr().failedRequests(), 0) << "a success resets the count";
    EXPECT_EQ(alerts_.size(), 2u);

    // Neither retry has left the game; only the first button does.
    EXPECT_EQ(exits_, 0);
    alert.onFirst();
    EXPECT_EQ(exits_, 1);
}

TEST_F(ServerMgrTest, LookupsOverTheList) {
    plat::Settings::shared().setString(varo::ServerMgr::kCacheKey,
                                       varo::encodeServerCache({{"A", 12, "10.0.0.1", 80, "a.b", 5, 0, ""},
                                                                {"B", 13, "10.0.0.2", 81, "b.b", 1, 0, ""}}));
    serve({listRoute({{{"status", 500}}})});
    auto& mgr = serverMgr();
    // The cache is already stored, but it is ReqServerList that loads it.
    EXPECT_FALSE(mgr.GetRecommendServer()) << "an empty list has none";
    mgr.ReqServerList("acc1");
    // B is stored second, but its status 1 ranks before the 5 of A.
    EXPECT_EQ(mgr.GetRecommendServer()->ID, 13) << "no new_default: the first of the sorted list";
    EXPECT_EQ(mgr.GetServerInfoByID(std::string_view("12"))->Name, "A");
    EXPECT_EQ(mgr.GetServerInfoByID(12)->Name, "A");
    // The whole text has to be a number; the leading 12 is not enough.
    EXPECT_FALSE(mgr.GetServerInfoByID(std::string_view("12x")));
    EXPECT_FALSE(mgr.GetServerInfoByID(99));
    // Neither cached record carries a login mark.
    EXPECT_TRUE(mgr.IsFirstLogin());
    EXPECT_EQ(mgr.GetCurrentServerID(), 0);
    // The checks above needed only the cache. This lets the request finish before the test ends.
    ASSERT_TRUE(stepUntilIdle());
}

}  // namespace
