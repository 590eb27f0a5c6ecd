#pragma once
// The tracked steps of the tutorial: each guide with a record hands out
// step tokens (its prefix followed by 1, 2, ...) as the tutorial's step
// table asks for them; the usage reporter checks a token against them.
// Guides without a record get no token, so their steps are not tracked.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace varo {

class GuideRecord {
public:
    static GuideRecord& shared();

    // The next token of the guide; none for a guide without a record.
    std::optional<std::string> setStep(int64_t guideId);
    // Marks the last token of every guide (the tutorial, once its table is built).
    void setStepEnd();
    // Hands out, for each guide, the tokens `from` handed out that this
    // record has not yet: a table built once brings its tokens to a record
    // reset since.
    void takeSteps(const GuideRecord& from);
    bool hasToken(int64_t guideId, const std::string& token) const;
    // The token prefix of a guide ("" when it has none).
    std::string keyStr(int64_t guideId) const;
    // The label a token stands for ("_end" appended to the last one).
    std::optional<std::string> valueOf(int64_t guideId, const std::string& token) const;
    void reset();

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
