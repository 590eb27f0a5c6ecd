#pragma once
// One battle report: the outcome with its frames and, a second later, its
// sound; the mail owner's side and the opposing side; the resources moved;
// the armies of both sides row by row; the two sides' details, the battle
// record's replay and the share into alliance chat.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/mail/MailItem.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class UIListView;
class UIPushButton;

class MailBattleResultController : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "sheng_li_shibai.json";
    static constexpr const char* kSheets = "mailbattletp";
    static constexpr float kRowWidth = 620, kRowHeight = 245, kTopHeight = 101, kNameWidth = 175;
    static constexpr double kFrameSeconds = 0.2, kSoundDelay = 1, kRecordWait = 10, kSlide = 0.2;
    // The army rows are built as the list comes near them: this many at
    // the opening (more than a screen shows), as many again each time the
    // list is scrolled to its end.
    static constexpr size_t kArmyRowsAtOnce = 8;
    static constexpr int kFrames = 7;

    // `sharer` names who shared a fetched copy (0: the own mailbox or the
    // campaign's record); a shared or campaign report offers no share.
    struct Opening {
        std::shared_ptr<MailItem> mail;
        int64_t sharer = 0;
        bool shared = false;
        bool campaign = false;
    };
    static std::shared_ptr<MailBattleResultController> create(Opening opening);
    // What an opener's arguments name: {mailID}, {mailID, sharer, isShared}
    // or the campaign's {data, shared, campaign}; none when no report is.
    static std::optional<Opening> openingOf(const plat::Record& args);
    // Hands the mail's battle record to the replay.
    static void showBattle(const MailItem& mail);

    void loadView() override;
    void translateWidget() override;

    void btnRecordClick();
    void btnShareClick();
    void btnOwnDetailClick();
    void btnEnemyDetailClick();

    const MailItem& mail() const { return *opening_.mail; }
    bool shareOffered() const { return share_ != nullptr; }
    UIPushButton* shareButton() const { return share_; }
    size_t armyRows() const { return armyRows_; }
    size_t builtArmyRows() const { return builtArmyRows_; }
    // The list scrolled to its end: the next army rows are built.
    void onScrolledToBottom();
    size_t resourceRows() const { return resourceRows_; }
    bool soundPending() const { return sound_.active(); }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    MailBattleResultController() : SimpleControllerBase("MailBattleResultController") {}
    void showSides();
    void showPanel(const MailCmd::BattleSide& side, const char* suffix, bool own);
    void showOutcome();
    void addResources();
    void addArmies();
    void addArmyRows(size_t count);
    void addButtons();
    void recordIn(int64_t mailID, int64_t sharer);
    void playerIn(int64_t playerID);
    void openDetail(bool own);
    std::optional<int64_t> detailAvatar(bool own, bool& npc) const;

    Opening opening_;
    std::shared_ptr<UIListView> list_;
    UIPushButton* share_ = nullptr;
    UIPushButton* record_ = nullptr;
    size_t armyRows_ = 0, resourceRows_ = 0, builtArmyRows_ = 0;
    int armyRowsFrom_ = 0;  // the list position of the first army row
    plat::Subscription sound_;
    plat::Subscription recordBack_;
    plat::Subscription playerBack_;
};

}  // namespace varo
