#pragma once
// An alliance's battle statistics and ranking places as the server last
// reported them: 0 until the answer, redrawn on every answer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/command/alliance/AllianceLogicCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Color.h"

namespace plat {
class Label;
}

namespace varo {

class UIListView;

class AlianceStaAndPropertyController : public SimpleControllerBase {
public:
    using BattleInfo = AllianceLogicCmd::BattleInfo;
    static constexpr float kWidth = 640, kSectionHeight = 70, kSectionGap = 6, kRowHeight = 31;
    // A red light enough to read on the dark rows.
    static constexpr plat::Color kLossRed{255, 110, 110};
    // One row: its text key, its value and, for the ratio, the losses after
    // a colon (in red, as the losses row).
    struct Row {
        std::string key;
        int64_t value = 0;
        bool red = false;
        bool ratio = false;
        int64_t losses = 0;
    };
    // The five battle rows, then the six ranking places.
    static std::vector<Row> battleRows(const BattleInfo& info);
    static std::vector<Row> rankRows(const BattleInfo& info);

    // `aid` 0: the own alliance.
    static std::shared_ptr<AlianceStaAndPropertyController> create(int64_t aid = 0);
    void translateWidget() override;
    void viewDidLoad() override;
    void refreshView();

    int64_t aid() const { return aid_; }
    // The value labels in order, and the ratio's losses.
    const std::vector<plat::Label*>& values() const { return values_; }
    plat::Label* ratioLosses() const { return losses_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AlianceStaAndPropertyController() = default;
    void init(int64_t aid);
    void addSection(const std::string& titleKey, const std::vector<Row>& rows);

    int64_t aid_ = 0;
    std::shared_ptr<UIListView> list_;
    std::vector<plat::Label*> values_;
    plat::Label* losses_ = nullptr;
    plat::Subscription listener_;
};

}  // namespace varo
