#pragma once
// The panels that end a campaign battle: the win panel pops in the stars
// earned one by one over the booty, the lose panel lists where the player can
// grow stronger. Closing either (a button, a row, a tap on the base) runs the
// end-of-battle step once and removes the panel.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/command/campaign/PVECmd.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Record.h"
#include "platform/ui/Layout.h"

namespace varo {

class UIPushButton;

// A campaign battle's result as its battle mail reports it.
using CampaignResult = PVECmd::ZoneBattleResult;

class BattleResultBase : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static constexpr const char* kLayout = "battle_result.json";
    static constexpr double kGrowTime = 0.3, kSettleTime = 0.1;

    void close();
    void openReport();
    const WidgetStore& widgets() const { return widgets_; }
    plat::Node* panel() const { return panel_; }
    size_t rowCount() const { return rows_.size(); }
    plat::Node* row(size_t i) const { return i < rows_.size() ? rows_[i] : nullptr; }

protected:
    BattleResultBase() = default;
    void init(std::function<void()> callback, CampaignResult data);
    virtual void initScroll() {}
    virtual void initView() {}
    virtual void actionFinish() {}
    void addRow(const plat::Node::Ptr& row);
    void onCleanup() override;

    CampaignResult data_;
    WidgetStore widgets_{"BattleResultBase"};
    plat::Node* panel_ = nullptr;
    plat::Node* list_ = nullptr;
    std::vector<plat::Node*> rows_;
    float rowsHeight_ = 0;

private:
    void startAction();
    std::function<void()> callback_;
    bool closed_ = false;
};

class BattleResultWin : public BattleResultBase {
    friend plat::NodeMaker;

public:
    static constexpr float ACTION_OFFSET = 20;
    static constexpr double ACTION_TIME = 0.2;
    static constexpr double kPause = 0.05;
    static std::shared_ptr<BattleResultWin> create(std::function<void()> callback, CampaignResult data);
    // The stars the panel pops in: a win reported with none counts three.
    int64_t shownStars() const;
    std::vector<plat::Node*> stars() const { return stars_; }
    int landed() const { return landed_; }

protected:
    void initScroll() override;
    void initView() override;
    void actionFinish() override;

private:
    BattleResultWin() = default;
    void popStar(size_t index);
    std::vector<plat::Node*> stars_;
    int landed_ = 0;
};

class BattleResultLose : public BattleResultBase {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<BattleResultLose> create(std::function<void()> callback, CampaignResult data);

protected:
    void initScroll() override;
    void initView() override;

private:
    BattleResultLose() = default;
};

class FailedCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "failed_cell.json";
    static constexpr float kWrap = 253;
    static std::shared_ptr<FailedCell> create(const std::string& describe, const std::string& imgName,
                                              std::function<void()> callback);
    void tap();
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    FailedCell() = default;
    void init(const std::string& describe, const std::string& imgName, std::function<void()> callback);
    WidgetStore widgets_{"FailedCell"};
    std::function<void()> callback_;
};

}  // namespace varo
