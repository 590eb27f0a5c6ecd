#pragma once
// One message of an alliance's message board: its author (with the author's
// alliance tag and badge), the text and its age. The board that lists the
// rows opens a message's details through the row's listener.
#include <functional>
#include <memory>

#include "app/command/alliance/AllianceLogicCmd.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat {
class Label;
}
namespace plat::ui {
class Layout;
}

namespace varo {

class AllianceReviewCell : public plat::Node {
public:
    using Message = AllianceLogicCmd::BoardMessage;
    using DetailsListener = std::function<void(const Message&)>;
    static constexpr float kWidth = 620, kHeight = 200;
    // The text wraps at this width; a text taller than kTallText is drawn
    // in kTallFontSize.
    static constexpr float kTextWidth = 360, kTallText = 158, kTallFontSize = 18;

    static std::shared_ptr<AllianceReviewCell> create(const Message& message);
    void addDetailsEventListener(DetailsListener listener) { details_ = std::move(listener); }
    // A tap on the row: its listener gets the whole message (none: nothing).
    void discussWindow();
    void refreshPlayerInfo(int64_t pid);

    const Message& message() const { return message_; }
    plat::Label* nameLabel() const { return name_; }
    plat::Label* messageLabel() const { return text_; }
    plat::Label* daysLabel() const { return days_; }
    plat::Node* badgePanel() const { return badge_; }
    plat::ui::Layout* tapArea() const { return panel_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceReviewCell() = default;
    void init(const Message& message);
    void refreshView();

    Message message_;
    DetailsListener details_;
    plat::ui::Layout* panel_ = nullptr;
    plat::Label *name_ = nullptr, *text_ = nullptr, *days_ = nullptr;
    plat::Node* badge_ = nullptr;
    plat::Subscription handlePlayer_;
};

}  // namespace varo
