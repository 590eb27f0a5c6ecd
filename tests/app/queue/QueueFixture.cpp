/*
 * Surrounds a queue test with English texts, recorders in place of the shown tips and feedback,
 * and helpers that build entries and a current city. The constructor registers the recorders and
 * the destructor withdraws them, so they record for the whole test. Queue events are collected
 * only once listenToQueues has been called; earlier ones are not in the events list.
 */
#include "app/queue/QueueFixture.h"

#include <ostream>

#include "app/Mgr.h"
#include "app/constant/Build_Cate.h"
#include "app/models/ErrHandle.h"
#include "app/models/city/CityMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/Localize.h"
#include "app/util/functionCommon/Language.h"

namespace queues {

std::ostream& operator<<(std::ostream& os, const QueueEvent& e) {
    return os << e.type << " type " << e.queueType << " timer " << e.timeID;
}

QueueFixture::QueueFixture() {
    // Every time: the screen tests of this binary empty the catalogue.
    varo::localize::registerStringTables();
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
    varo::ErrHandle::setTipWindow(&tips);
    varo::Feedback::setHost(&feedback);
}

// The body runs before the members are destroyed, so both registrations are gone before the
// recorders they point to.
QueueFixture::~QueueFixture() {
    varo::Feedback::setHost(nullptr);
    varo::ErrHandle::setTipWindow(nullptr);
}

void QueueFixture::listenToQueues() {
    // The callback writes to this fixture's events, so its subscription is kept in subs, which
    // TearDown clears while the fixture still exists.
    subs += varo::mgr<varo::TimeQueueMgr>().addModuleEventListener([this](const varo::TimeQueueMgr::QueueChanged& e) {
        events.push_back({e.op, e.queueType, e.timeID});
    });
}

void QueueFixture::enterCity(int64_t cityID, int64_t castleLevel) {
    varo::CityItem city(cityID);
    city.setBuilding(varo::Build_Cate::Build_Castle, 1, castleLevel);
    varo::mgr<varo::CityMgr>().SetCurrentCityItem(std::move(city));
}

varo::QueueEntry queueEntry(int64_t timeID, int64_t queueType, int64_t remaining, const std::string& beginTime,
                            int64_t cityID) {
    varo::QueueEntry e;
    e.timeInfo->timeID = timeID;
    e.timeInfo->queueCate = queueType;
    e.timeInfo->remaining = remaining;
    e.timeInfo->interval = remaining * 2;
    e.timeInfo->beginTime = beginTime;
    e.cityID = cityID;
    return e;
}

::testing::AssertionResult QueueFixture::waitForStops(int count) {
    // The count is compared with the recorder's running total, not with the stops since the last
    // call: to wait for a second reply, pass 2.
    auto waited = stepUntil([&] { return feedback.waitingStopped >= count; });
    if (!waited) waited << "; the waiting view stopped " << feedback.waitingStopped << " of " << count << " times";
    return waited;
}

std::vector<std::string> QueueFixture::tipTexts() const {
    std::vector<std::string> texts;
    for (const auto& tip : tips.tips) texts.push_back(tip.content);
    return texts;
}

}  // namespace queues
