#pragma once
// One mail written by another player: the sender's name, the title and the
// text, with reply, delete, the sender's profile and the translation (and
// back to the text as written).
#include <cstdint>
#include <memory>

#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class UIListView;

class MailMessageController : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "mail_message.json";
    static constexpr float kTopHeight = 101;
    static constexpr float kTitleWidth = 570;
    static constexpr float kContentWidth = 545;
    // A line's text stays between these.
    static constexpr float kMargin = 20, kLineEnd = 620;
    static constexpr double kTranslateWait = 2;

    static std::shared_ptr<MailMessageController> create(int64_t mailID);

    void loadView() override;
    void translateWidget() override;

    void btnDeleteClick();
    void btnReplyClick();
    void btnInfoClick();
    void btnTranslateClick();

    int64_t mailID() const { return mailID_; }
    bool translationShown() const { return translationShown_; }
    bool awaitsTranslation() const { return translating_.active(); }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    MailMessageController() : SimpleControllerBase("MailMessageController") {}
    void showContent();
    void translationIn(int64_t mailID);
    void closeIfGone(const std::vector<int64_t>& removed);

    int64_t mailID_ = 0;
    int64_t sender_ = 0;
    bool translationShown_ = false;
    std::shared_ptr<UIListView> list_;
    plat::Subscription translating_;
    plat::Subscription removals_;
};

}  // namespace varo
