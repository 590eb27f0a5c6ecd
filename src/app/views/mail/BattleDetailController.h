#pragma once
// One side of a battle report in detail: a head row per army (its player
// and commander, or the monster or site of a non-player side), a row per
// troop kind with its wounded, dead and surviving troops, and after the
// first head row the side's bonuses: the active skills that fired and a
// table of percentages. Rows are made as the list reaches them.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/mail/MailItem.h"
#include "app/views/mail/ReportRules.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class UIListView;

// A head or troop row of the detail.
class BattleDetailItem : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "battle_detail_item.json";
    static constexpr float kHeroNameWidth = 160, kHeroNameFont = 18, kCompactHeight = 70;
    static std::shared_ptr<BattleDetailItem> create(const reportrules::DetailRow& row, bool isMine, int64_t battleType);
    const WidgetStore& widgets() const { return widgets_; }
    // A head row waiting for a hero's own name.
    bool asksHeroName() const { return heroName_.active(); }

protected:
    void onCleanup() override;

private:
    BattleDetailItem() = default;
    void playerRow(const reportrules::DetailRow& row, bool isMine, int64_t battleType);
    void troopRow(const reportrules::DetailRow& row);
    void monsterRow(const reportrules::DetailRow& row, int64_t battleType);
    void showHeroName(const std::string& name);
    WidgetStore widgets_{"BattleDetailItem"};
    plat::Subscription heroName_;
};

// A skill that took effect: its icon and name.
class MailHeroSkillItem : public plat::ui::Layout {
public:
    static constexpr float kHeight = 100;
    static std::shared_ptr<MailHeroSkillItem> create(int64_t skillKey);
};

class BattleDetailController : public SimpleControllerBase {
public:
    static constexpr float kTopHeight = 101;
    struct Params {
        std::shared_ptr<MailItem> mail;
        bool own = true;
        bool isNPC = false;
        std::optional<int64_t> avatar;
        bool attacking = true;
    };
    static std::shared_ptr<BattleDetailController> create(Params params);

    void loadView() override;
    void translateWidget() override;
    // The list reached its end: the next rows join.
    void onScrolledToBottom();

    const std::vector<reportrules::DetailRow>& rows() const { return rows_; }
    size_t shownRows() const { return shown_; }
    const reportrules::Bonus& bonus() const { return bonus_; }
    UIListView* list() const { return list_.get(); }

private:
    BattleDetailController() = default;
    void appendRows(size_t count);
    void addBonus();

    Params params_;
    std::vector<reportrules::DetailRow> rows_;
    reportrules::Bonus bonus_;
    int64_t battleType_ = 0;
    size_t shown_ = 0;
    std::shared_ptr<UIListView> list_;
};

}  // namespace varo
