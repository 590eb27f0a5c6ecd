/*
 * Connects a test to a scripted server, loads the city through the game's own start request, and
 * turns manager events into short strings. Tests load first and listen afterwards when they want
 * only the events of their own pushes, which then gather in queueEvents and cityEvents in the
 * order heard.
 */
#include "app/city/CityFixture.h"

#include "app/ModuleMgr.h"
#include "app/models/ErrHandle.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/Localize.h"
#include "app/util/functionCommon/Language.h"

namespace citytest {

using plat::Record;

varo::CityMgr& CityFixture::city() { return varo::mgr<varo::CityMgr>(); }

void CityFixture::loadCity(const Record& scenario) {
    connectTo(scenario);
    auto& center = varo::mgr<varo::ItemCenter>();
    city();
    center.ReqInitGameData();
    // Both conditions are needed, since the tests dereference the current city. A failed ASSERT
    // leaves only this function, not the calling test.
    ASSERT_TRUE(stepUntil([&] { return center.libdataready() && city().GetCurrentCityItem() != nullptr; }));
}

void CityFixture::listen() {
    // A queue event becomes its type, queue type and timer id, such as "ADD 1 8300". A missing
    // number reads as 0.
    subs += varo::mgr<varo::TimeQueueMgr>().addModuleEventListener([this](plat::Event& e) {
        queueEvents.push_back(plat::textField(e.data, "type") + " " +
                              std::to_string(plat::field<int64_t>(e.data, "queueType", 0)) + " " +
                              std::to_string(plat::field<int64_t>(e.data, "timeID", 0)));
    });
    subs += city().addModuleEventListener([this](plat::Event& e) {
        cityEvents.push_back(plat::textField(e.data, "type") + " " +
                             std::to_string(plat::field<int64_t>(e.data, "ObjectID", 0)) + " " +
                             std::to_string(plat::field<int64_t>(e.data, "PrivateID", 0)));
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

Record timeRecord(int64_t timeID, int64_t remaining, int64_t queueCate) {
    return {{"timeID", timeID}, {"remaining", remaining}, {"interval", remaining}, {"queueCate", queueCate}};
}

}  // namespace citytest
