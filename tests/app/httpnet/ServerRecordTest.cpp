/*
 * Checks the functions beneath the server list by calling them directly, without a server or a
 * manager instance: the status sort, the host name check, the reader of reply entries, the cache
 * text in both directions and the status images. The two readers return an empty result on bad
 * input and put the reason in a string passed by the caller. The reply reader judges one entry at
 * a time, while the cache reader takes or refuses the text as a whole.
 */
#include <gtest/gtest.h>

#include "platform/core/Record.h"

#include "app/models/httpnet/ServerMgr.h"
#include "app/models/httpnet/ServerRecord.h"

namespace {

using varo::ServerRecord;

// The id goes into the name and the port: id 3 gives "S3" and 9003.
ServerRecord server(int64_t id, int64_t status, std::string name = "S") {
    return ServerRecord{name + std::to_string(id), id, "10.0.0.1", 9000 + id, "s.example.com", status, 0, ""};
}

std::vector<int64_t> statusesOf(const std::vector<ServerRecord>& list) {
    std::vector<int64_t> out;
    for (const auto& r : list) out.push_back(r.Status);
    return out;
}

TEST(ServerRecordTest, SortGroupsByStatusRankKeepingOrderAndDropsUnknownStatuses) {
    std::vector<ServerRecord> list;
    for (int64_t status : {5, 6, 1, 3, 2, 4, 7}) list.push_back(server(status * 10, status));
    // Seven go in and six come out, since status 7 has no rank. The rank does not follow the
    // number: 6 is first and 3 is last.
    EXPECT_EQ(statusesOf(varo::sortServerList(list)), (std::vector<int64_t>{6, 1, 5, 4, 2, 3}));

    // Within a group the received order holds.
    const std::vector<ServerRecord> same{server(3, 5), server(1, 5), server(2, 6), server(9, 5)};
    std::vector<int64_t> ids;
    for (const auto& r : varo::sortServerList(same)) ids.push_back(r.ID);
    // Servers 3, 1 and 9 share status 5 and stay in that order, behind server 2 with status 6.
    // Sorting by id as well would give 1, 3, 9.
    EXPECT_EQ(ids, (std::vector<int64_t>{2, 3, 1, 9}));
}

TEST(ServerRecordTest, HostNameCheck) {
    for (const char* good : {"127.0.0.1", "s1.example.com", "localhost", "a-b.c0", "X"})
        EXPECT_TRUE(varo::isHostName(good)) << good;
    // Empty labels, hyphens at the edge of a label, underscores and non-ASCII letters are refused,
    // and so is anything that belongs to a URL around the host, such as a scheme, port or path.
    for (const char* bad : {"", "has space.com", "a..b", ".lead", "trail.", "-x.com", "x-.com", "a_b.com", "host:80",
                            "http://x", "a/b", "é.com"})
        EXPECT_FALSE(varo::isHostName(bad)) << bad;
    // One label of 64 characters, one more than DNS allows.
    EXPECT_FALSE(varo::isHostName(std::string(64, 'a')));
}

TEST(ServerRecordTest, ReplyEntriesNeedEveryFieldAndHostAddresses) {
    const auto good = nlohmann::json::parse(
        R"({"Name":"One","ID":"12","IP":"10.0.0.1","Port":8080,"DN":"one.example.com","Status":6})");
    std::string why;
    auto r = varo::serverRecordFromJson(good, why);
    ASSERT_TRUE(r) << why;
    EXPECT_EQ(r->ID, 12) << "an id given as decimal text is read as a number";
    // The entry has neither login field. These two are optional and fall back to 0 and an empty
    // text.
    EXPECT_EQ(r->LoginHistory, 0);
    EXPECT_EQ(r->LoginTime, "");

    // Each text has one defect, and the second value is what the reason has to mention. Port 70000
    // is above 65535. A number is not taken as a Name, though decimal text is taken as an ID.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"ID":1,"IP":"10.0.0.1","Port":1,"DN":"d.com","Status":1})", "Name"},
        {R"({"Name":"a","IP":"10.0.0.1","Port":1,"DN":"d.com","Status":1})", "ID"},
        {R"({"Name":"a","ID":"x1","IP":"10.0.0.1","Port":1,"DN":"d.com","Status":1})", "ID"},
        {R"({"Name":"a","ID":1,"IP":"10.0.0.1","DN":"d.com","Status":1})", "Port"},
        {R"({"Name":"a","ID":1,"IP":"10.0.0.1","Port":1,"Status":1})", "DN"},
        {R"({"Name":"a","ID":1,"IP":"10.0.0.1","Port":1,"DN":"d.com"})", "Status"},
        {R"({"Name":"a","ID":1,"IP":"not a host!","Port":1,"DN":"d.com","Status":1})", "IP"},
        {R"({"Name":"a","ID":1,"IP":"10.0.0.1","Port":1,"DN":"d.com/x","Status":1})", "DN"},
        {R"({"Name":"a","ID":1,"IP":"10.0.0.1","Port":70000,"DN":"d.com","Status":1})", "Port"},
        {R"({"Name":5,"ID":1,"IP":"10.0.0.1","Port":1,"DN":"d.com","Status":1})", "Name"},
        {R"([1,2])", "object"},
    };
    for (const auto& [text, fragment] : bad) {
        std::string reason;
        EXPECT_FALSE(varo::serverRecordFromJson(nlohmann::json::parse(text), reason)) << text;
        EXPECT_NE(reason.find(fragment), std::string::npos) << text << " -> " << reason;
    }
}

TEST(ServerRecordTest, CacheTextOfTwoRecordsAndBack) {
    const std::vector<ServerRecord> two{
        {"Alpha", 12, "10.0.0.1", 8080, "alpha.example.com", 6, 2, "2026-01-01"},
        {"Beta", 13, "10.0.0.2", 8081, "beta.example.com", 1, 0, ""},
    };
    const std::string text = varo::encodeServerCache(two);
    // The order in the text differs from the order in the struct: the login fields come before
    // Port, Status and DN. The empty LoginTime of Beta shows as six asterisks, two separators with
    // nothing between them.
    EXPECT_EQ(text,
              "Alpha***12***10.0.0.1***2***2026-01-01***8080***6***alpha.example.com"
              "@@Beta***13***10.0.0.2***0******8081***1***beta.example.com");
    std::string why;
    EXPECT_EQ(varo::decodeServerCache(text, why), two) << why;
}

TEST(ServerRecordTest, CacheSurvivesSeparatorsInTexts) {
    // A lone "*" or "@" matters too, as it would merge with the separator beside it. Names such as
    // "100%2A*@%" already look escaped and must come back as they were, so "%" needs escaping
    // itself. An empty name is valid here.
    const std::vector<ServerRecord> tricky{
        {"A***B", 1, "10.0.0.1", 80, "a.example.com", 5, 0, "*"},
        {"C@@D", 2, "10.0.0.2", 81, "c.example.com", 5, 2, "@"},
        {"100%2A*@%", 3, "10.0.0.3", 82, "e.example.com", 6, 0, "%40"},
        {"", 4, "10.0.0.4", 83, "f.example.com", 1, 0, ""},
    };
    std::string why;
    EXPECT_EQ(varo::decodeServerCache(varo::encodeServerCache(tricky), why), tricky) << why;
}

TEST(ServerRecordTest, DamagedCacheDoesNotParse) {
    // The last text holds one complete record before the stray separator and is still refused
    // entirely.
    const char* damaged[] = {
        "garbage",
        "Alpha***12***10.0.0.1***2***t***8080***6",                     // seven fields
        "Alpha***x12***10.0.0.1***2***t***8080***6***a.example.com",    // ID not a number
        "Alpha***12***10.0.0.1***2***t***80.5***6***a.example.com",     // Port not whole
        "Alpha***12***not an ip***2***t***8080***6***a.example.com",    // IP no host
        "Al%zzpha***12***10.0.0.1***2***t***8080***6***a.example.com",  // bad escape
        "Alpha***12***10.0.0.1***2***t***8080***6***a.example.com@@",   // empty record
    };
    for (const char* text : damaged) {
        // New for each text, so that a reason left from the one before cannot pass the check.
        std::string why;
        EXPECT_FALSE(varo::decodeServerCache(text, why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

TEST(ServerRecordTest, StatusImages) {
    using Image = varo::ServerMgr::StatusImage;
    // Statuses 5, 4 and 2 share the crowd icon, and only 3 has the disabled background.
    const std::pair<int64_t, Image> table[] = {
        {6, {"icon_normal.png", "#select_server_item_normal.png"}},
        {1, {"icon_normal.png", "#select_server_item_normal.png"}},
        {5, {"icon_crowd.png", "#select_server_item_normal.png"}},
        {4, {"icon_crowd.png", "#select_server_item_normal.png"}},
        {2, {"icon_crowd.png", "#select_server_item_normal.png"}},
        {3, {"icon_repair.png", "#select_server_item_disabled.png"}},
    };
    for (const auto& [status, image] : table) {
        auto got = varo::ServerMgr::GetServerStatusImage(status);
        ASSERT_TRUE(got) << status;
        EXPECT_EQ(got->icon, image.icon) << status;
        EXPECT_EQ(got->background, image.background) << status;
    }
    // The status that the sort drops has no image either.
    EXPECT_FALSE(varo::ServerMgr::GetServerStatusImage(7));
}

}  // namespace
