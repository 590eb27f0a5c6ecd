/*
 * Gives each city test its texts, a recorder for tip windows and one for sent commands, and takes
 * the global hooks away again afterwards. The constructor hands pointers to the fixture's own
 * members to `ErrHandle` and `CmdPB`, so commands land in `sent` and windows in `tips`. A test
 * calls `enterCity` when it needs a current city and reads the result through `sentActions`.
 */
#include "app/city/ring/CityViewsFixture.h"

#include "app/command/CmdPB.h"
#include "app/command/cmdbase.h"
#include "app/kit/screen/BackKey.h"
#include "app/util/Localize.h"
#include "app/util/TextCatalogue.h"

namespace citywidgets {

CityViewsTest::CityViewsTest() {
    varo::localize::registerStringTables();
    varo::TextCatalogue::shared().registerLocale("en_us", {{"tip_cancle_title", "Cancel"},
                                                           {"tip_build_cancle_content", "Cancel this building?"},
                                                           {"power_change_add", "Power +%{power}"},
                                                           {"power_change", "Power: %{power}"}});
    varo::ErrHandle::setTipWindow(&tips);
    sink = std::make_unique<varo::CommandSinkFn>([this](const plat::CommandMessage& m) { sent.push_back(m); });
    varo::CmdPB::setSvrConn(sink.get());
    varo::BackKey::attachTo(kit.scene());
}

// The body runs before the members are destroyed, so the global hooks are cleared while `tips` and
// `sink` still exist.
CityViewsTest::~CityViewsTest() {
    varo::CmdPB::reset();
    varo::ErrHandle::setTipWindow(nullptr);
}

void CityViewsTest::enterCity(const std::vector<std::tuple<int64_t, int64_t, int64_t>>& buildings) {
    varo::CityItem city(varo::ObjectIdPair{30001, 1});
    // The castle goes in first, at level 10, even when the list is empty.
    city.setBuilding(20000, 1, 10);
    for (auto [type, instance, level] : buildings) city.setBuilding(type, instance, level);
    varo::mgr<varo::CityMgr>().SetCurrentCityItem(city);
}

std::vector<uint32_t> CityViewsTest::sentActions() const {
    std::vector<uint32_t> out;
    for (const auto& m : sent) out.push_back(m.Action());
    return out;
}

}  // namespace citywidgets
