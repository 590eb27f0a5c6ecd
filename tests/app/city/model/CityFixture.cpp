/*
 * Brings a test to a loaded city and writes down what happens to it afterwards. A test calls
 * loadCity, which connects and waits for the library data and a current city, and then, if it
 * wants events, listen, so that those of the load itself are not recorded. Pushed messages are
 * handled before pushAndWait returns.
 */
#include "app/city/model/CityFixture.h"

#include "app/Mgr.h"
#include "app/models/ErrHandle.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/Localize.h"
#include "app/util/functionCommon/Language.h"

namespace citytest {

using plat::Record;

varo::CityMgr& CityFixture::city() { return varo::mgr<varo::CityMgr>(); }

// A failed assertion here leaves only this function, not the calling test. The bare city() call
// fetches the manager before the request goes out.
void CityFixture::loadCity(const Record& scenario) {
    connectTo(scenario);
    auto& center = varo::mgr<varo::ItemCenter>();
    city();
    center.ReqInitGameData();
    ASSERT_TRUE(stepUntil([&] { return center.libdataready() && city().GetCurrentCityItem() != nullptr; }));
}

void CityFixture::listen() {
    subs += varo::mgr<varo::TimeQueueMgr>().addModuleEventListener([this](const varo::TimeQueueMgr::QueueChanged& e) {
        queueEvents.push_back(e.op + " " + std::to_string(e.queueType) + " " + std::to_string(e.timeID));
    });
    subs += city().addModuleEventListener([this](const varo::CityMgr::BuildingChanged& e) {
        cityEvents.push_back(e.op + " " + std::to_string(e.id.ObjectID) + " " + std::to_string(e.id.PrivateID));
    });
}

void CityFixture::pushAndWait(const Record& message) {
    push(message);
    ASSERT_TRUE(handleRepliesSoFar());
}

std::vector<std::string> CityFixture::tipTexts() const {
    std::vector<std::string> texts;
    for (const auto& tip : tips.tips) texts.push_back(tip.content);
    return texts;
}

// A timer that has just started: interval equals remaining.
Record timeRecord(int64_t timeID, int64_t remaining, int64_t queueCate) {
    return {{"timeID", timeID}, {"remaining", remaining}, {"interval", remaining}, {"queueCate", queueCate}};
}

}  // namespace citytest
