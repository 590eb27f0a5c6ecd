#pragma once
// One own hero's talents: its portrait, name, stars and pieces with the
// star-up (or unlock) and get-pieces buttons, its five talents learned or
// locked, and the bonuses the hero lends its post.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class TalentItem;
class UIListView;

// One talent row: icon, name, description, and "learned" or the lock with
// the star at which it is learned.
class HeroTalentCell : public plat::Node {
public:
    static constexpr const char* kLayout = "heroTalentCell.csb";
    static constexpr float kDesWidth = 280;
    static std::shared_ptr<HeroTalentCell> create(const TalentItem& talent);
    void refreshView(const TalentItem& talent);
    int64_t talentID() const { return talentID_; }
    const WidgetStore& widgets() const { return widgets_; }

private:
    HeroTalentCell() = default;
    WidgetStore widgets_{"HeroTalentCell"};
    plat::Node* root_ = nullptr;
    float baseHeight_ = 0;
    int64_t talentID_ = 0;
};

class HeroTalentDetailController : public SimpleControllerBase {
public:
    static constexpr float kTitleHeight = 108;
    static constexpr float kNameWidth = 240;
    static constexpr float kNameFont = 30;
    static constexpr double kBonusDelay = 0.1;
    static std::shared_ptr<HeroTalentDetailController> create(ObjectIdPair hero);

    void loadView() override;
    void translateWidget() override;

    // The star-up (or unlock) button and the get-pieces button.
    void starUp();
    void getPieces();

    const WidgetStore& base() const { return base_; }
    const std::vector<HeroTalentCell*>& cells() const { return cells_; }
    // The bonus block's rows (empty before it is built or without bonuses).
    size_t bonusRows() const { return bonusRows_; }
    plat::Node* bonusBlock() const { return bonusBlock_; }
    UIListView* list() const { return list_; }

protected:
    void onCleanup() override;

private:
    HeroTalentDetailController() = default;
    void redrawBase();
    void redrawTalents();
    void buildBonusBlock();
    plat::Node::Ptr talentsBlock();

    ObjectIdPair hero_;
    WidgetStore base_{"HeroTalentDetailController"};
    UIListView* list_ = nullptr;
    std::vector<HeroTalentCell*> cells_;
    plat::Node* bonusBlock_ = nullptr;
    size_t bonusRows_ = 0;
    plat::Subscription bonusTimer_;
};

}  // namespace varo
