#pragma once
// The achievement pop-up: the finished achievement's name, icon and a line
// by its star level with its diamond reward, in the congratulation frame;
// its button claims the reward. After a claim it shows the next finished
// achievement, or closes when none is left. At most one is open at a time
// (`AchievementInfoController`, the registered name that opens it).
#include <cstdint>
#include <memory>
#include <string>

#include "app/kit/frames/FrameCommonBase.h"

namespace plat {
class Label;
}
namespace plat::ui {
class ImageView;
}

namespace varo {

class AchievementInfo : public FrameCommonBig {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<AchievementInfo> create(int64_t achiID);
    // Whether a pop-up is open now (the opener's flag).
    static bool isOpen();
    // The text key of the line by star level.
    static const char* infoKey(int64_t star);

    int64_t shownID() const { return achiID_; }
    void claim();

private:
    AchievementInfo() = default;
    void init();
    void drawContent();
    void onTaskChanged(const std::string& info);
    void onCleanup() override;

    int64_t achiID_ = 0;
    plat::Label* name_ = nullptr;
    plat::Label* info_ = nullptr;
    plat::ui::ImageView* icon_ = nullptr;
};

}  // namespace varo
