#pragma once
// The window that tells the player one of their officers rose a level: the
// officer's name under the level-up title. The main layer shows one at a
// time (tag 314159, z 104, over the bars and the screen stack).
#include <cstdint>
#include <memory>

#include "app/views/WindowView/WindowWithALabel.h"

namespace varo {

class HeroLevelUpInfo : public WindowWithALabel {
public:
    static constexpr const char* kName = "HeroLevelUpInfo";
    static std::shared_ptr<HeroLevelUpInfo> create(int64_t heroObjectID);
    int64_t heroID() const { return heroID_; }

private:
    HeroLevelUpInfo() = default;
    int64_t heroID_ = 0;
};

}  // namespace varo
