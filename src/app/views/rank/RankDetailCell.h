#pragma once
// One row of a ranking list: the rank (a medal for the first three), the
// avatar of a player or the heraldry of an alliance, the name with its tag
// or head count, the kingdom, the city position and the value; a tap on the
// name opens the player or alliance card, a tap on the arrow goes to the
// city on the world map. The row lets touches through so the table scrolls.
#include <memory>

#include "app/views/rank/RankRules.h"
#include "platform/engine/Node.h"

namespace plat {
class DrawNode;
class Label;
class Sprite;
}  // namespace plat
namespace plat::ui {
class ImageView;
class Text;
class Button;
}  // namespace plat::ui

namespace varo {

class RankDetailCell : public plat::Node {
    friend plat::NodeMaker;

public:
    static constexpr float kWidth = 620;
    static std::shared_ptr<RankDetailCell> create(const rank::RowParam& param);

    void setCellValue(const rank::RowParam& param);
    void initData();
    void resetData(const rank::RowParam& param);
    void infoCallBack();
    void arrowCallBack();
    void reDrawLine();

    const rank::RowParam& param() const { return param_; }
    bool allianceRow() const { return alliance_; }
    plat::ui::Text* nameLabel() const { return name_; }
    plat::Label* extraLabel() const { return extra_; }
    plat::Label* positionLabel() const { return position_; }
    plat::Label* rankLabel() const { return rank_; }
    plat::Label* valueLabel() const { return value_; }
    plat::Label* kingdomLabel() const { return kingdom_; }
    plat::ui::ImageView* medal() const { return medal_; }
    plat::ui::ImageView* avatar() const { return avatar_; }
    plat::ui::ImageView* badge() const { return badge_; }
    plat::ui::Button* arrow() const { return arrow_; }

private:
    RankDetailCell() = default;
    void init();

    rank::RowParam param_;
    bool alliance_ = false;
    plat::ui::Text* name_ = nullptr;
    plat::Label *extra_ = nullptr, *position_ = nullptr, *rank_ = nullptr, *value_ = nullptr, *kingdom_ = nullptr;
    plat::ui::ImageView *medal_ = nullptr, *avatar_ = nullptr, *badge_ = nullptr;
    plat::ui::Button* arrow_ = nullptr;
    plat::DrawNode* line_ = nullptr;
};

}  // namespace varo
