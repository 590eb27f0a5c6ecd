#pragma once
// The daily login bonus: one row a day of the cycle, from the next day to
// take round to the last one taken; today's row, while it is not taken,
// claims the day's rewards. The server keeps the cycle; the rows are built
// again from every new bonus record, and a refused claim gives its row back.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/player/PlayerMgr.h"
#include "app/widgets/WidgetStore.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class BonusCell : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static constexpr float kWidth = 640, kHeight = 220;
    static std::shared_ptr<BonusCell> create(int64_t day, const PlayerMgr::DailyLoginInfo& data);
    int64_t day() const { return m_day; }
    bool claimable() const;
    bool claimSent() const { return sent_; }
    size_t rewardIcons() const { return icons_; }
    // The row's tap: sends the claim once, for today's row only.
    void tapRow();
    // The claim was refused: the row takes taps again.
    void giveBack() { sent_ = false; }

private:
    BonusCell() = default;
    void init(const PlayerMgr::DailyLoginInfo& data);
    int64_t m_day = 0;
    int64_t days_ = 0;
    bool m_checked = false;
    bool sent_ = false;
    size_t icons_ = 0;
    WidgetStore widgets_{"BonusCell"};
};

class BonusController : public SimpleControllerBase {
public:
    static std::shared_ptr<BonusController> create();
    const std::vector<BonusCell*>& rows() const { return rows_; }
    size_t featuredRewards() const { return featured_; }
    int descriptionFontSize() const { return descriptionSize_; }
    void buildRows();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    BonusController() = default;
    void init();
    void readData();
    void buildHeader(float top);

    PlayerMgr::DailyLoginInfo data_;
    int64_t maxDay_ = 0;
    plat::ui::ListView* list_ = nullptr;
    std::vector<BonusCell*> rows_;
    size_t featured_ = 0;
    int descriptionSize_ = 0;
    bool sheet_ = false;
};

}  // namespace varo
