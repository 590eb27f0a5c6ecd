#pragma once
// The tracked steps of the tutorial: each guide with a record hands out
// step tokens (its prefix followed by 1, 2, ...) as the tutorial's step
// table asks for them; the usage reporter checks a token against them.
// Guides without a record get no token, so their steps are not tracked.
// There is no process-wide one: the tutorial's table keeps the record its
// build filled, and each guide manager starts from a copy of it, so what
// one session (or one fuzz input) rebuilt is never seen by the next.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace varo {

class GuideRecord {
public:
    // The next token of the guide; none for a guide without a record.
    std::optional<std::string> setStep(int64_t guideId);
    // Marks the last token of every guide (the tutorial, once its table is built).
    void setStepEnd();
    bool hasToken(int64_t guideId, const std::string& token) const;
    // The token prefix of a guide ("" when it has none).
    std::string keyStr(int64_t guideId) const;
    // The label a token stands for ("_end" appended to the last one).
    std::optional<std::string> valueOf(int64_t guideId, const std::string& token) const;

private:
    struct Guide {
        std::string keyStr;
        std::string valueStr;
        int step = 0;
        std::map<std::string, std::string> tokens;
    };
    void init();
    bool isInit_ = false;
    std::map<int64_t, Guide> guides_;
};

}  // namespace varo
