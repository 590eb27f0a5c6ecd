#include "app/kit/troops/MarchHeroCell.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/whole/Heroes.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/troops/TroopRowParts.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
const char* postKey(int64_t post) {
    switch (post) {
        case WholeDefine::City_Position::Commander:
            return "position_commander";
        case WholeDefine::City_Position::Aediles:
            return "position_aediles";
        case WholeDefine::City_Position::Vindicator:
            return "position_vindicator";
        default:
            return "position_civilian";
    }
}
}  // namespace

std::shared_ptr<MarchHeroCell> MarchHeroCell::create(const HeroItem* hero, Callback callback, bool selected) {
    return plat::makeNode<MarchHeroCell>(hero, std::move(callback), selected);
}

void MarchHeroCell::init(const HeroItem* hero, Callback callback, bool selected) {
    setContentSize({640, kHeight});
    if (!hero || !callback) return;
    hero_ = hero;
    callback_ = std::move(callback);
    selected_ = selected;
    if (!troopRow::loadRow(*this, "MarchHeroCell", kLayout, widgets_)) return;
    widgets_.require<plat::ui::Text>("lab_hero_name").setString(mgr<HeroMgr>().GetHeroName(hero->id()).value_or(""));
    widgets_.require<plat::ui::Text>("lab_hero_level").setString("LV." + std::to_string(hero->lv_));
    if (auto* avatar = widgets_.get<plat::ui::ImageView>("img_hero")) {
        DescriptionLT::IconParams params;
        params.prefix = "avatar_";
        if (auto icon = DescriptionLT::GetIcon(hero->ObjectID_, params)) avatar->loadTexture(*icon);
    }
    widgets_.require<plat::ui::Text>("lab_hero_pos")
        .setString(i18nText("prison_position", {{"name", i18nText(postKey(hero->GetPosition()))}}));
    widgets_.require("img_select").setVisible(selected_);
    // The layout ships no right-to-left file: in Arabic the picture stands
    // at the right, the name, level and post read from it, the tick at the
    // left.
    functionCommon::setAraVersionbPosition(widgets_, {"img_hero", "img_select"},
                                           {"lab_hero_name", "lab_hero_level", "lab_hero_pos"});
    functionCommon::bindButton(selectButton(), this, &MarchHeroCell::tapped);
}

UIPushButton* MarchHeroCell::selectButton() const { return hero_ ? widgets_.get<UIPushButton>("btn_select") : nullptr; }

void MarchHeroCell::tapped() {
    if (!hero_ || !callback_) return;
    selected_ = !selected_;
    widgets_.require("img_select").setVisible(selected_);
    // The owner may replace the list that holds this row.
    auto keep = shared_from_this();
    callback_(*this);
}

}  // namespace varo
