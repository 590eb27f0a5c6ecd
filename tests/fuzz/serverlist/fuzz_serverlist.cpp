// The user centre's server-list reply and the cache text kept in the
// settings, each input taken as both: every record a reply gives survives
// the cache text unchanged, and a cache text that decodes decodes the same
// after one more round.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/models/httpnet/HttpCmd.h"
#include "app/models/httpnet/ServerRecord.h"

namespace {

void cacheKeepsEveryRecord(const std::vector<varo::ServerRecord>& records) {
    std::string why;
    const std::string text = varo::encodeServerCache(records);
    auto back = varo::decodeServerCache(text, why);
    if (!back) std::fprintf(stderr, "the cache of a checked list does not decode: %s\n", why.c_str());
    FUZZ_CHECK(back && *back == records);
}

void reply(std::string_view body) {
    plat::HttpResponse event;
    event.event = plat::HttpResponse::Event::Completed;
    event.status = 200;
    event.body = std::string(body);
    const varo::HttpCmd::Response response = varo::HttpCmd::response(event);
    if (!response.json || !response.json->is_array()) return;
    std::vector<varo::ServerRecord> records;
    for (const plat::Record& entry : *response.json) {
        std::string why;
        if (auto r = varo::serverRecordFromJson(entry, why)) {
            FUZZ_CHECK(varo::isHostName(r->IP) && varo::isHostName(r->DN) && r->Port >= 1 && r->Port <= 65535);
            records.push_back(std::move(*r));
        } else {
            FUZZ_CHECK(!why.empty());
        }
    }
    const std::vector<varo::ServerRecord> sorted = varo::sortServerList(records);
    for (size_t i = 1; i < sorted.size(); ++i)
        FUZZ_CHECK(*varo::statusRank(sorted[i - 1].Status) <= *varo::statusRank(sorted[i].Status));
    cacheKeepsEveryRecord(records);
    cacheKeepsEveryRecord(sorted);
}

void cacheText(std::string_view text) {
    std::string why;
    auto records = varo::decodeServerCache(text, why);
    if (!records) {
        FUZZ_CHECK(!why.empty());
        return;
    }
    cacheKeepsEveryRecord(*records);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::string_view bytes = fuzz::bytesOf(data, size);
    reply(bytes);
    cacheText(bytes);
    return 0;
}
