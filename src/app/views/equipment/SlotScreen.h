#pragma once
// The hero slot screen: every piece of the player that fits one slot of one
// hero, the chosen piece's name, level against the hero's, the post it suits
// and its properties against the worn piece; it puts the piece on or takes
// it off, and leads to the piece's gem sockets and to the gem list.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/command/ObjectIdPair.h"
#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class Text;
}  // namespace plat::ui

namespace varo {

class EquipCompareLayer;
class HeroEquipScrollLayer;
class UIPushButton;

namespace slotscreen {
// 146 below 960 design units of display height, else 0.
float adjustHeight(float displayHeight);
// The post icon of a post number; empty for another.
std::string postIcon(int64_t post);
}  // namespace slotscreen

class EquipInfoViewController : public SimpleControllerBase {
public:
    struct Params {
        std::optional<ObjectIdPair> equipid;
        ObjectIdPair heroid;
        int64_t slot = 1;
    };
    static std::shared_ptr<EquipInfoViewController> create(const Params& params);

    void loadView() override;
    void bindWidget() override;
    void translateWidget() override;
    void viewDidLoad() override;

    void loadEquipInfoLayer(const std::optional<ObjectIdPair>& equipid);
    void cellButtonCallBack(const ObjectIdPair& objectid);
    void checkEquipButton();
    void equipButtonCallBack();
    void settingGemsButtonCallBack();
    void viewGemsButtonCallBack();
    void helpButtonCallBack();

    const std::optional<ObjectIdPair>& selection() const { return select_; }
    bool isEquiped() const { return isEquiped_; }
    std::string text(const std::string& name) const;
    plat::Color levelColour() const;
    HeroEquipScrollLayer* equipList() const { return list_.get(); }
    EquipCompareLayer* compare() const { return compare_.get(); }
    UIPushButton* equipButton() const { return equip_; }

protected:
    void onCleanup() override;

private:
    EquipInfoViewController() = default;
    void buildList(float bottom);
    void bagEventCallBack();

    Params params_;
    float adjustHeight_ = 0;
    std::optional<ObjectIdPair> select_;
    bool isEquiped_ = false;
    std::shared_ptr<HeroEquipScrollLayer> list_;
    std::shared_ptr<EquipCompareLayer> compare_;
    plat::Node* info_ = nullptr;
    plat::ui::Text* name_ = nullptr;
    plat::ui::Text* level_ = nullptr;
    plat::ui::Text* cate_ = nullptr;
    plat::Node* cateIcon_ = nullptr;
    UIPushButton* equip_ = nullptr;
    UIPushButton* insert_ = nullptr;
    UIPushButton* gem_ = nullptr;
    UIPushButton* help_ = nullptr;
    plat::Subscription bag_;
};

}  // namespace varo
