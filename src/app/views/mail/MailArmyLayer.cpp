/*
 * Fills the cell of one army in a battle report and then sets its texts out by hand. Creation
 * loads the layout and, for an empty slot, stops after putting a lock over the ground; for an army
 * it goes on to write the captions, totals, titan and batteries. The placing comes last because it
 * measures what was written: the widths decide the scale, and an empty value is left out of its
 * line. Both steps find their widgets by name in one store, so the names here must match those of
 * the layout.
 */
#include "app/views/mail/MailArmyLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/config/ltable/DescriptionLT.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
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

void MailArmyLayer::init(const MailCmd::BattleArmy* army, bool isSelf, int sortIndex) {
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    // Without its layout the cell stays empty and takes no size here, and locked() stays false.
    if (!loaded) return;
    setContentSize(loaded->root->getContentSize());
    addChild(loaded->root);
    // The ground stays centred on its cell on either side and in every
    // language; the texts keep to a column inside it (see placeLines).
    if (!isSelf)
        if (auto* bg = widgets_.get<plat::ui::ImageView>("img_bg")) bg->loadTexture("#img_mail_enemy.png");
    // An empty slot returns before a text is written, so the layout's own texts stay as they are,
    // with the lock above them.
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
    // The index counts from 1, so only the first army of a side is the main one; indexes 2 and up
    // are allies and show a mark instead of experience.
    const bool main = sortIndex <= 1;
    if (main) {
        setText(widgets_, "lab_tittle_exp", i18nText("mail_getexp", {{"value", ""}}));
        setText(widgets_, "lab_exp", armyNumber(a.exp));
    } else {
        if (auto* mark = widgets_.get("lab_allianceName")) mark->setVisible(true);
        setText(widgets_, "lab_allianceName", i18nText("mail_allianceHelp"));
        setText(widgets_, "lab_tittle_exp", "");
        setText(widgets_, "lab_exp", "");
    }
    setText(widgets_, "lab_army_count", armyNumber(a.totalArmy.total));
    setText(widgets_, "lab_injury_count", armyNumber(a.totalArmy.wounded));
    setText(widgets_, "lab_destroyed_count", armyNumber(a.totalArmy.death));
    setText(widgets_, "lab_live_count", armyNumber(a.totalArmy.survive));
    // An unnamed commander gets a fallback text, so that the caption doesn't stand without a
    // value.
    setText(widgets_, "lab_hero_name", a.name.empty() ? i18nText("troop_lab_no_strongvs") : a.name);
    const bool titan = a.titanID.ObjectID != 0;
    if (titan) {
        setText(widgets_, "lab_taitan", DescriptionLT::GetName(a.titanID.ObjectID));
        setText(widgets_, "lab_taitan_hp", i18nText("str_hp_format", {{"value", "-" + armyNumber(a.lostHP)}}));
        setText(widgets_, "lab_taitan_lv", "Lv." + std::to_string(a.titanLv));
    } else {
        // The titan's texts are blanked because placeLines gives them no line without a titan and
        // they would keep what the layout holds.
        for (const char* name : {"lab_taitan", "lab_taitan_hp", "lab_taitan_lv"}) setText(widgets_, name, "");
    }
    // Both slots are cleared first, then filled as far as the report goes. With one battery, slot
    // 1 is filled, slot 2 stays blank and the count passed on is 1; entries past kBatteriesShown
    // are not shown.
    size_t batteries = 0;
    for (size_t i = 0; i < kBatteriesShown; ++i) {
        const std::string n = std::to_string(i + 1);
        setText(widgets_, "lab_battery_name_" + n, "");
        setText(widgets_, "lab_battery_hp_" + n, "");
        if (i >= a.batteryDetailPB.size()) continue;
        const auto& b = a.batteryDetailPB[i];
        setText(widgets_, "lab_battery_name_" + n, DescriptionLT::GetName(b.batteryID));
        // The minus sign is part of the text and the number is written in full: lostHP 12500 gives
        // -12500.
        setText(widgets_, "lab_battery_hp_" + n,
                i18nText("battery_str_hp_format", {{"value", "-" + std::to_string(b.lostHP)}}));
        ++batteries;
    }
    placeLines(main, titan, batteries);
}

void MailArmyLayer::placeLines(bool main, bool titan, size_t batteries) {
    auto* bg = widgets_.get("img_bg");
    auto text = [this](const std::string& name) { return widgets_.get<plat::ui::Text>(name); };
    if (!bg) return;
    // The lines in reading order, each a caption or name and what follows
    // it `gap` after its end; an allied army's mark takes the line its
    // missing experience leaves, so nine lines at most on either kind.
    struct Line {
        plat::ui::Text* lead;
        plat::ui::Text* after;
        float gap = kCaptionGap;
    };
    std::vector<Line> lines;
    // The order of these pushes is the order on screen.
    if (!main) lines.push_back({text("lab_allianceName"), nullptr});
    lines.push_back({text("lab_tittle_hero"), text("lab_hero_name")});
    if (main) lines.push_back({text("lab_tittle_exp"), text("lab_exp")});
    for (const char* caption : {"lab_army", "lab_injury", "lab_destroyed", "lab_live"})
        lines.push_back({text(caption), text(std::string(caption) + "_count")});
    const bool arabic = functionCommon::isArabLanguageVersion();
    if (titan) lines.push_back({text("lab_taitan"), text("lab_taitan_lv"), arabic ? 5.f : 13.f});
    for (size_t i = 0; i < batteries; ++i)
        lines.push_back(
            {text("lab_battery_name_" + std::to_string(i + 1)), text("lab_battery_hp_" + std::to_string(i + 1)), 5});

    // The ground's position is taken for its centre, so its anchor has to stay in the middle for
    // these edges to hold.
    const float groundLeft = bg->getPositionX() - bg->getContentSize().width / 2;
    const float groundBottom = bg->getPositionY() - bg->getContentSize().height / 2;
    // Lines begin at the reading edge, the right one in Arabic. A ground 300 wide leaves room for
    // 264 between the insets.
    const float start = arabic ? groundLeft + bg->getContentSize().width - kInset : groundLeft + kInset;
    const float room = bg->getContentSize().width - 2 * kInset;
    float lineHeight = 0;
    for (const Line& l : lines)
        if (l.lead) lineHeight = std::max(lineHeight, l.lead->getContentSize().height);
    // From the ground's top down, a line apart, closer when they would
    // run past its bottom.
    const float top = groundBottom + bg->getContentSize().height - kInset / 2 - lineHeight / 2;
    const float bottom = groundBottom + kInset / 2 + lineHeight / 2;
    // With a ground 220 high and lines of 24, top and bottom lie 178 apart: nine lines get 178 / 8
    // = 22.25 each, while six could have 35.6 and are held to 26. A single line would divide by
    // zero, hence the size check.
    const float pitch = lines.size() > 1 ? std::min(kLine, (top - bottom) / float(lines.size() - 1)) : kLine;
    // The titan's lost health stands at the column's far end.
    auto* titanHp = titan ? text("lab_taitan_hp") : nullptr;
    float y = top;
    for (const Line& l : lines) {
        if (!l.lead) continue;
        // The allied mark stands alone in the middle, so it takes neither the reading edge nor a
        // value.
        if (l.lead == text("lab_allianceName")) {
            l.lead->setPosition(groundLeft + bg->getContentSize().width / 2, y);
            shrinkToWidth(*l.lead, room);
            y -= pitch;
            continue;
        }
        // An empty value is dropped here, so its gap doesn't count towards the width.
        plat::ui::Text* after = l.after && !l.after->getString().empty() ? l.after : nullptr;
        plat::ui::Text* farEnd = titanHp && l.lead == text("lab_taitan") ? titanHp : nullptr;
        // A line longer than the column is drawn smaller as a whole.
        float width = l.lead->getContentSize().width;
        if (after) width += l.gap + after->getContentSize().width;
        if (farEnd) width += kGap + farEnd->getContentSize().width;
        // A caption of 150, the gap of 14 and a value of 130 make 294; in a room of 264 all parts
        // are drawn at about 0.9. Short lines are not enlarged.
        const float scale = width > room ? room / width : 1.f;
        l.lead->setScale(scale);
        l.lead->setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
        l.lead->setPosition(start, y);
        const float toward = arabic ? -1.f : 1.f;
        if (after) {
            after->setScale(scale);
            after->setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
            // Content sizes are unscaled, so the caption and the gap are scaled together: at 0.9,
            // a caption of 100 puts the value 102.6 from the start.
            after->setPosition(start + toward * scale * (l.lead->getContentSize().width + l.gap), y);
        }
        if (farEnd) {
            farEnd->setScale(scale);
            // Anchored at its outer edge, the lost health grows back towards the name and stays
            // inside the column.
            farEnd->setAnchorPoint({arabic ? 0.0f : 1.0f, 0.5f});
            farEnd->setPosition(start + toward * room, y);
        }
        y -= pitch;
    }
}

}  // namespace varo
