#pragma once
// The city rules tests: a fresh registry with the English texts (the lookup
// tests' fixture), a current city of the test's making (buildings at their
// levels, block states and running work, heroes in the posts, resources and
// held items), bonuses bound per hero, and the tips recorded.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/config/lookups/LookupFixture.h"
#include "app/login/model/LoginTestSupport.h"

namespace varo {
class CityItem;
}

namespace cityrules {

class CityRulesFixture : public lookups::LookupFixture {
public:
    // An empty current city 1.
    void resetCity();
    void noCity();
    varo::CityItem& city();
    // A building with its level, block state and running work (a time
    // record with that much left, ending at endTime).
    void stand(int64_t type, int64_t instance, int64_t level, int64_t blockState = 0, int64_t remaining = 0,
               const std::string& endTime = {});
    // A turret whose repair runs under that timer id.
    void standTurret(int64_t type, int64_t instance, int64_t level, int64_t repairTimeID);
    void setBuildingGold(int64_t type, int64_t instance, int64_t amount);
    void setResource(int64_t id, double amount);
    // Exactly `count` of an item held.
    void hold(int64_t item, int64_t count);
    // Hero 10001 in the Vindicator post adds 0.10 construction, hero 10002 in
    // the Aediles post 0.05 construction and `production` to every resource
    // output.
    void appointWithConstructionBonus(double production = 0);
    std::vector<std::string> tipTexts() const;

protected:
    CityRulesFixture();
    ~CityRulesFixture() override;

    logintest::RecordingTips tips;
};

}  // namespace cityrules
