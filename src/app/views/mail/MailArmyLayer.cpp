#include "app/views/mail/MailArmyLayer.h"

#include <utility>

#include "app/config/ltable/DescriptionLT.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/mail/MailBodies.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
std::string armyNumber(int64_t n) { return functionCommon::convertNumberWithUnit(double(n)); }
}  // namespace

std::shared_ptr<MailArmyLayer> MailArmyLayer::create(const MailCmd::BattleArmy* army, bool, bool isSelf,
                                                     int sortIndex) {
    return plat::makeNode<MailArmyLayer>(plat::beforeInit([](MailArmyLayer& cell) { cell.setName("MailArmyLayer"); }),
                                         army, isSelf, sortIndex);
}

void MailArmyLayer::shift(const char* name, float dx, float dy) {
    if (auto* n = widgets_.get(name)) n->setPosition(n->getPositionX() + dx, n->getPositionY() + dy);
}

void MailArmyLayer::init(const MailCmd::BattleArmy* army, bool isSelf, int sortIndex) {
    auto loaded = ccs::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    setContentSize(loaded->root->getContentSize());
    addChild(loaded->root);
    const bool arabic = functionCommon::isArabLanguageVersion();
    if (!isSelf) {
        if (auto* bg = widgets_.get<plat::ui::ImageView>("img_bg")) bg->loadTexture("#img_mail_enemy.png");
        shift("panel_text", -kEnemyShift, 0);
        shift("img_bg", arabic ? kEnemyShift : kEnemyShift / 2, 0);
    }
    if (!army) {
        locked_ = true;
        auto lock = plat::Sprite::create(isSelf ? "#img_blue_lock.png" : "#img_yellow_lock.png");
        lock->setName("img_lock");
        lock->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(lock, 10);
        return;
    }
    const auto& a = *army;
    setText(widgets_, "lab_army", i18nText("mail_army"));
    setText(widgets_, "lab_injury", i18nText("mail_injury"));
    setText(widgets_, "lab_destroyed", i18nText("mail_destroyed"));
    setText(widgets_, "lab_live", i18nText("mail_live"));
    setText(widgets_, "lab_tittle_hero", i18nText("str_Commander"));
    const bool main = sortIndex <= 1;
    if (main) {
        setText(widgets_, "lab_tittle_exp", i18nText("mail_getexp", {{"value", ""}}));
        setText(widgets_, "lab_exp", armyNumber(a.exp));
        shift("panel_text", 0, kMainShift);
        shift("img_bg", 0, -kMainShift);
    } else {
        if (auto* mark = widgets_.get("lab_allianceName")) mark->setVisible(true);
        setText(widgets_, "lab_allianceName", i18nText("mail_allianceHelp"));
        setText(widgets_, "lab_tittle_exp", "");
        setText(widgets_, "lab_exp", "");
        shift("panel_text", 0, -kHelpShift);
        shift("img_bg", 0, kHelpShift);
    }
    if (arabic) {
        const float more = isSelf ? 20 : 0;
        shift("panel_text", kHelpShift + more, 0);
        shift("img_bg", -kHelpShift - more, 0);
    }
    setText(widgets_, "lab_army_count", armyNumber(a.totalArmy.total));
    setText(widgets_, "lab_injury_count", armyNumber(a.totalArmy.wounded));
    setText(widgets_, "lab_destroyed_count", armyNumber(a.totalArmy.death));
    setText(widgets_, "lab_live_count", armyNumber(a.totalArmy.survive));
    setText(widgets_, "lab_hero_name", a.name.empty() ? i18nText("troop_lab_no_strongvs") : a.name);
    // Each value a gap after its caption, however long the caption.
    for (auto [caption, value] :
         {std::pair{"lab_tittle_hero", "lab_hero_name"}, std::pair{"lab_tittle_exp", "lab_exp"},
          std::pair{"lab_army", "lab_army_count"}, std::pair{"lab_injury", "lab_injury_count"},
          std::pair{"lab_destroyed", "lab_destroyed_count"}, std::pair{"lab_live", "lab_live_count"}})
        if (auto* c = widgets_.get<plat::ui::Text>(caption))
            if (auto* v = widgets_.get<plat::ui::Text>(value)) mailview::placeAfterCaption(*c, *v);

    auto* titan = widgets_.get<plat::ui::Text>("lab_taitan");
    float lineY = titan ? titan->getPositionY() : 0;
    if (a.titanID.ObjectID != 0) {
        setText(widgets_, "lab_taitan", DescriptionLT::GetName(a.titanID.ObjectID));
        setText(widgets_, "lab_taitan_hp", i18nText("str_hp_format", {{"value", "-" + armyNumber(a.lostHP)}}));
        setText(widgets_, "lab_taitan_lv", "Lv." + std::to_string(a.titanLv));
        if (auto* lv = widgets_.get<plat::ui::Text>("lab_taitan_lv"); lv && titan) {
            const float width = titan->getContentSize().width;
            lv->setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
            lv->setPosition(arabic ? titan->getPositionX() - width - 5 : titan->getPositionX() + width + 13,
                            lv->getPositionY());
        }
        lineY -= kLine;
    } else {
        for (const char* name : {"lab_taitan", "lab_taitan_hp", "lab_taitan_lv"}) setText(widgets_, name, "");
    }
    auto* expCaption = widgets_.get<plat::ui::Text>("lab_tittle_exp");
    for (size_t i = 0; i < kBatteriesShown; ++i) {
        const std::string n = std::to_string(i + 1);
        auto* name = widgets_.get<plat::ui::Text>("lab_battery_name_" + n);
        auto* hp = widgets_.get<plat::ui::Text>("lab_battery_hp_" + n);
        if (!name || !hp) continue;
        name->setString("");
        hp->setString("");
        if (i >= a.batteryDetailPB.size()) continue;
        const auto& b = a.batteryDetailPB[i];
        name->setString(DescriptionLT::GetName(b.batteryID));
        hp->setString(i18nText("battery_str_hp_format", {{"value", "-" + std::to_string(b.lostHP)}}));
        name->setPosition(expCaption ? expCaption->getPositionX() : name->getPositionX(), lineY);
        const float width = name->getContentSize().width;
        hp->setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
        hp->setPosition(arabic ? name->getPositionX() - width - 5 : name->getPositionX() + width + 5, lineY);
        lineY -= kLine;
    }
}

}  // namespace varo
