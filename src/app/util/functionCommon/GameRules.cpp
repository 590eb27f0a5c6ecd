/*
 * Holds small rules that work on records, on the settings and on one shared random generator. The
 * timed trigger is split in two: isTriggerEventDue only reads the stored second, stampTriggerEvent
 * writes it, and isTriggerEventWithTime does both when the event is due. The generator and its
 * seed live together for the whole run.
 */
#include "app/util/functionCommon/GameRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

#include "app/util/functionCommon/Format.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace varo::functionCommon {
namespace {

// A list that is no array, and entries without a "key", simply do not match.
bool hasKey(const plat::Record& list, const plat::Record& id) {
    if (!list.is_array()) return false;
    return std::any_of(list.begin(), list.end(), [&](const plat::Record& entry) {
        return entry.is_object() && entry.contains("key") && entry["key"] == id;
    });
}

long long nowSeconds() { return static_cast<long long>(std::floor(plat::FrameLoop::shared().wallTime())); }

}  // namespace

bool checkResult(const plat::Record& list, const plat::Record& id) { return hasKey(list, id); }

int checkResultWidthSort(const plat::Record& list, const plat::Record& id) { return hasKey(list, id) ? 1 : 2; }

bool isTriggerEventDue(const std::string& key, double seconds) {
    const std::string stored = plat::Settings::shared().getString(key);
    if (stored.empty()) return true;
    auto last = toNumber(stored);
    // The period must be exceeded: stamped at 1000 with 60 seconds, the event is not due at 1060
    // but is at 1061. A stored text that is no number is logged and counts as due, so the next
    // stamp replaces it.
    if (last && double(nowSeconds()) - *last <= seconds) return false;
    if (!last) plat::logErrorf("functionCommon.isTriggerEventWithTime: bad time {} under {}", stored, key);
    return true;
}

void stampTriggerEvent(const std::string& key) {
    auto& settings = plat::Settings::shared();
    settings.setString(key, std::to_string(nowSeconds()));
    settings.flush();
}

bool isTriggerEventWithTime(const std::string& key, double seconds) {
    if (!isTriggerEventDue(key, seconds)) return false;
    stampTriggerEvent(key);
    return true;
}

namespace {
struct Random {
    std::mt19937 generator;
    // Empty until setRandomSeed has run; until then the generator draws the fixed default sequence
    // of mt19937.
    std::optional<unsigned> seed;
};
Random& random() {
    static Random r;
    return r;
}
}  // namespace

unsigned setRandomSeed(std::optional<unsigned> seed) {
    Random& r = random();
    if (r.seed) {
        // One generator, seeded once: a second seed would replay draws.
        plat::logInfof("设置随机种子: already seeded with {}; kept", *r.seed);
        return *r.seed;
    }
    plat::logInfo("设置随机种子");
    unsigned value = 0;
    if (seed) {
        value = *seed;
    } else {
        std::string digits = std::to_string(nowSeconds());
        std::reverse(digits.begin(), digits.end());
        // Reversing puts the fastest-changing digits first, so starts a second apart get distant
        // seeds: 1700000123 becomes "3210000071" and gives 321000.
        value = static_cast<unsigned>(std::stoul(digits.substr(0, 6)));
    }
    r.generator.seed(value);
    r.seed = value;
    return value;
}

std::mt19937& randomGenerator() { return random().generator; }

void resetRandomSeedForTests() { random() = Random{}; }

std::optional<int> getOppositionArmy(int side) {
    if (side == ArmySide::AtkArmy) return ArmySide::DefArmy;
    if (side == ArmySide::DefArmy) return ArmySide::AtkArmy;
    return std::nullopt;
}

std::optional<plat::Record> getPbValue(const plat::Record& record, const std::string& key) {
    if (!record.is_object()) return std::nullopt;
    // A field that is present but null is reported as absent.
    auto it = record.find(key);
    if (it == record.end() || it->is_null()) return std::nullopt;
    return *it;
}

}  // namespace varo::functionCommon
