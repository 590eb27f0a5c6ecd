#pragma once
// Each lookup test starts from a fresh registry with the managers the rules
// ask (items, city, barracks, player, alliance, view events), the English
// texts, an empty miss log and no screen opened yet. The lookups read the
// shipped tables.
#include <gtest/gtest.h>

#include <set>

#include <cmath>
#include <memory>
#include <string>

#include "app/ModuleMgr.h"
#include "app/config/ltable/LookupSupport.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/Localize.h"
#include "app/util/functionCommon/Language.h"
#include "platform/core/Log.h"

namespace lookups {

class LookupFixture : public ::testing::Test {
protected:
    LookupFixture() {
        varo::resetModuleMgrForTests();
        // The managers come from their own files' registrations.
        static const int tables = varo::localize::registerStringTables();
        (void)tables;
        varo::functionCommon::setPlatformInfo({});
        varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
        varo::functionCommon::setMultiLanguagePostfix();
        varo::ltable::resetMissLog();
        varo::ScreenRegistry::global().clearOpened();
    }
    ~LookupFixture() override { varo::resetModuleMgrForTests(); }

    template <class T>
    T& mgr() {
        return varo::mgr<T>();
    }

    plat::LogCapture log;
};

// Doubles compared to a few ulps of rounding.
inline bool near(double a, double b) { return std::fabs(a - b) < 1e-9 * std::max(1.0, std::fabs(b)); }

}  // namespace lookups
