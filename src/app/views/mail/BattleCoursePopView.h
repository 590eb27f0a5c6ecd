#pragma once
// The banner of a newly pushed battle report: one line naming the battle,
// over whatever screen shows, for three seconds. Tapped, when both sides
// had troops, it fetches the battle record and replays it; any record that
// arrives closes it.
#include <cstdint>
#include <memory>

#include "app/kit/main/MainScreen.h"
#include "app/models/mail/MailItem.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class Text;
}

namespace varo {

class BattleCoursePopView : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    // Over the main screen's recommended-task strip the banner hid it for
    // its three seconds: it stands above the strip and its badge instead.
    static constexpr float kY = mainscreen::kTaskStripY + mainscreen::kTaskStripReach;
    static constexpr float kWidth = 640, kHeight = 150, kLine = 72, kTextWidth = 400, kTextHeight = 110;
    static constexpr float kFontSize = 25;
    static constexpr double kRecordWait = 10;

    static std::shared_ptr<BattleCoursePopView> create(std::shared_ptr<MailItem> data, bool showBattle);

    void onTapped();
    void closeView();
    const MailItem& data() const { return *data_; }
    bool closed() const { return closed_; }
    plat::ui::Text* text() const { return text_; }

protected:
    void onCleanup() override;

private:
    BattleCoursePopView() = default;
    void init();
    void battleReplayCallBack(int64_t mailID, int64_t sharer);

    std::shared_ptr<MailItem> data_;
    bool showBattle_ = false;
    bool closed_ = false;
    plat::ui::Text* text_ = nullptr;
    plat::Subscription handleRecordDataBack;
    plat::Subscription closing_;
};

}  // namespace varo
