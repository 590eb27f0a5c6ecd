/*
 * Shows one side of a battle report in detail: its players, troops and monsters, with the hero
 * skills and bonuses after the first row. create() turns the report into plain row data and
 * loadView() builds the list from it, a first batch at once and more whenever the list is scrolled
 * to its end. shown_ counts the rows already built and is the only record of progress.
 * BattleDetailItem fills one shared layout in three ways by row kind, and a player row may correct
 * its hero name later, when HeroMgr answers.
 */
#include "app/views/mail/BattleDetailController.h"

#include <algorithm>

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/whole/Mail.h"
#include "app/constant/whole/Throne.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/images/UpdateCustomAvatar.h"
#include "app/kit/tables/NewStyleTable.h"
#include "app/models/gViewEvent.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Text.h"
#include "app/views/mail/MailBodies.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
namespace BT = WholeDefine::BattleType;
namespace Th = WholeDefine::Thorne;
using Row = reportrules::DetailRow;
constexpr plat::Color kSkillColour{76, 219, 207, 255};
constexpr plat::Color kBonusGreen{80, 220, 90, 255};
constexpr float kDetailLevelFont = 30, kSkillNameFont = 22, kBonusTableWidth = 640, kBonusRowBg = 625;

// Shortens the name to the width of its label. The names shown first and those that arrive later
// both pass through here by way of showHeroName().
std::string cutHeroName(const std::string& name) {
    return functionCommon::convertOmissionText(BattleDetailItem::kHeroNameWidth, name, BattleDetailItem::kHeroNameFont)
        .text;
}

// Where a monster's picture stands in its row (left-to-right), by the id
// its placement goes by; scale 0 keeps the picture's own.
struct MonsterPlace {
    float x, y, scale;
};
// The order of the tests matters: 30508, 30509 and the ranges above them have to come before the
// wide test for ids over 30506, which would swallow them. 30510 is left out of that test on
// purpose and ends at {97, 124, 0.9}, with the ids below 30505. What remains, from 300000 up, gets
// the negative scale.
MonsterPlace monsterPlace(int64_t id) {
    if (id >= 30511 && id <= 30513) return {97, 122, 0};
    if (id >= 30912 && id <= 30915) return {97, 115, 0};
    if (id == 30508) return {87, 87, 0.7f};
    if (id == 30509) return {96, 90, 0.7f};
    if (id > 30506 && id < 300000 && id != 30510) return {87, 94, 0};
    if (id == 30506) return {90, 88, 0.9f};
    if (id == 30505) return {98, 97, 0};
    if (id >= 30151 && id <= 30154) return {98, 70, 0};
    if (id == 30150) return {108, 70, 0.9f};
    if (id < 30505 || id == 30510) return {97, 124, 0.9f};
    return {87, 74, -1};  // scaled to 130 high
}
}  // namespace

// ---- the rows ----

std::shared_ptr<BattleDetailItem> BattleDetailItem::create(const Row& row, bool isMine, int64_t battleType) {
    std::shared_ptr<BattleDetailItem> item(new BattleDetailItem());
    item->setName("BattleDetailItem");
    auto loaded = factory::loadLayer(kLayout, &item->widgets_);
    // If the layout can't be loaded the caller gets an empty item, not null, so it can be put into
    // the list without a check.
    if (!loaded) return item;
    // Set before the row is filled, because playerRow() and monsterRow() place things by this
    // size.
    item->setContentSize(loaded->root->getContentSize());
    item->addChild(loaded->root);
    switch (row.kind) {
        case Row::Kind::Player:
            item->playerRow(row, isMine, battleType);
            break;
        case Row::Kind::Troop:
            item->troopRow(row);
            break;
        case Row::Kind::Monster:
            item->monsterRow(row, battleType);
            break;
    }
    return item;
}

void BattleDetailItem::showHeroName(const std::string& name) { setText(widgets_, "lab_live", cutHeroName(name)); }

void BattleDetailItem::playerRow(const Row& row, bool isMine, int64_t battleType) {
    auto& heroes = mgr<HeroMgr>();
    const int64_t own = mgr<PlayerMgr>().GetPlayerid();
    // Both are needed: the row is on the player's own side and is the player's own, not an ally's.
    // Only then does the hero's name come from the own hero list.
    const bool ownHero = isMine && row.id == own;
    if (!ownHero && row.heroID.ObjectID != 0) {
        heroes.ReqOtherHeroInfo(row.id, row.heroID.ObjectID, row.heroID.PrivateID);
        const int64_t player = row.id, hero = row.heroID.ObjectID;
        // The event is sent for whichever hero was asked about, and several rows may be waiting,
        // so the player and the hero are both compared. An empty name leaves the one already
        // shown.
        heroName_ = heroes.addEventListener([this, player, hero](const HeroMgr::OtherNameSuccess& e) {
            if (e.playerID == player && e.ObjectID == hero && !e.heroName.empty()) showHeroName(e.heroName);
        });
    }
    setText(widgets_, "lab_army_name", row.name);
    setText(widgets_, "lab_injury_count", "");
    auto* frame = widgets_.get<plat::ui::ImageView>("img_army");
    if (frame) {
        frame->loadTexture("#frame_blue_1.png");
        frame->setScale(1);
    }
    std::shared_ptr<plat::ui::ImageView> picture;
    if (row.heroID.ObjectID > 0 || row.heroID.PrivateID > 0) {
        std::string name;
        if (ownHero) {
            name = heroes.GetHeroName(row.heroID).value_or(DescriptionLT::GetName(row.heroID.ObjectID));
        } else {
            // Shows the best name known now: the one held for that player's hero, or else the
            // general name from the description table. The listener above replaces it once the
            // answer is there.
            const auto cached = heroes.GetOtherPlayerHeroList(row.id, row.heroID);
            name = cached && !cached->empty() ? heroes.GetOtherHeroName(row.id, row.heroID.ObjectID)
                                                    .value_or(DescriptionLT::GetName(row.heroID.ObjectID))
                                              : DescriptionLT::GetName(row.heroID.ObjectID);
        }
        showHeroName(name);
        setText(widgets_, "lab_destroyed", "Lv." + std::to_string(row.lv));
    }
    // With no hero the name reads "--", the level is blank and the player's own picture takes the
    // place of the hero's.
    if (row.heroID.ObjectID == 0) {
        setText(widgets_, "lab_live", "--");
        setText(widgets_, "lab_destroyed", "");
        // Fortress battles use the row's icon as it is; in others the player's icon goes first and
        // the row's is the fallback.
        const int64_t index = battleType == BT::Fortress ? row.icon : row.playerIcon.value_or(row.icon);
        picture = factory::newImageView(PlayerLT::GetIcon(index));
        UpdateCustomAvatar::updateIcon(picture, index, row.id);
        const float w = picture->getContentSize().width;
        // Pictures wider than 105 are brought to 100: one of 200 gets a scale of 0.5. Smaller ones
        // keep their size.
        if (w > 105) picture->setScale(100 / w);
    } else {
        picture =
            factory::newImageView(DescriptionLT::GetIcon(row.heroID.ObjectID, {false, "avatar_", ""}).value_or(""));
        picture->setScaleX(0.57f);
        picture->setScaleY(0.55f);
    }
    picture->setName("img_picture");
    if (frame) {
        const plat::Size size = frame->getContentSize();
        picture->setPosition(size.width / 2 - 7, size.height / 2 + 1);
        frame->addChild(picture);
    }
    if (!row.isHost) {
        // A joined army: its player's name in a short row.
        setText(widgets_, "lab_live", "");
        setText(widgets_, "lab_destroyed", "");
        // The picture is a child of the frame, so hiding the frame hides both.
        if (frame) frame->setVisible(false);
        const plat::Size size = getContentSize();
        setContentSize({size.width, kCompactHeight});
        if (auto* bg = widgets_.get("img_bg")) {
            bg->setContentSize({bg->getContentSize().width, kCompactHeight});
            bg->setPosition(size.width / 2, kCompactHeight / 2);
            bg->setVisible(false);
        }
        if (auto* name = widgets_.get<plat::ui::Text>("lab_army_name")) {
            const bool arabic = functionCommon::isArabLanguageVersion();
            name->setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
            name->setPosition(arabic ? 600 : 20, kCompactHeight / 2);
        }
        // The loaded layout is a child with a size of its own and has to follow the new height. It
        // reads the size set above, so it comes after that.
        for (auto& child : getChildren())
            if (child->getName() == "battle_detail_item") child->setContentSize(getContentSize());
    }
}

void BattleDetailItem::troopRow(const Row& row) {
    auto count = [](int64_t n) { return functionCommon::convertNumberWithUnit(double(n)); };
    setText(widgets_, "lab_injury_count", i18nText("battleDetail_injury", {{"value", count(row.totals.wounded)}}));
    setText(widgets_, "lab_destroyed", i18nText("battleDetail_dead", {{"value", count(row.totals.death)}}));
    setText(widgets_, "lab_live", i18nText("battleDetail_live", {{"value", count(row.totals.survive)}}));
    setText(widgets_, "lab_army_name", DescriptionLT::GetName(row.troopID));
    if (auto* name = widgets_.get<plat::ui::Text>("lab_army_name"); name && name->getParent()) {
        // A missing level, or one below 1, is shown as 1.
        const int64_t level = std::max<int64_t>(1, row.totals.level.value_or(1));
        auto label =
            factory::newLabel(i18nText("troopLevel", {{"level", level}}), kDetailLevelFont, name->getTextColor());
        label->setName("lab_level");
        const bool arabic = functionCommon::isArabLanguageVersion();
        // Measured after the name is set, since the level stands 5 beyond its end: a name at x =
        // 200 and 120 wide puts the level at 325. This counts on the name being anchored at its
        // left edge, or at its right edge in Arabic, where the level goes to the left.
        const float width = name->getContentSize().width;
        label->setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
        label->setPosition(arabic ? name->getPositionX() - width - 5 : name->getPositionX() + width + 5,
                           name->getPositionY());
        name->getParent()->addChild(label);
    }
    if (auto* frame = widgets_.get<plat::ui::ImageView>("img_army")) {
        // The icon is added to the frame and so shrinks with it to 0.6.
        frame->setScale(0.6f);
        auto icon = plat::Sprite::create("#" + TroopLT::getTroopSmallIcon(row.troopID));
        icon->setName("img_picture");
        icon->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
        frame->addChild(icon);
    }
}

// Picks a picture, a scale and a name in layers, each able to replace the one before: the throne's
// special ids or the monster's own icon, then a fortress, then a turret. A row that is both a
// fortress and a turret ends up as a turret.
void BattleDetailItem::monsterRow(const Row& row, int64_t battleType) {
    const int64_t id = row.id;
    std::string name = DescriptionLT::GetName(id);
    for (const char* n : {"lab_live", "lab_destroyed", "lab_injury_count"}) setText(widgets_, n, "");
    // The picture goes on the row itself, not in the frame, so the frame can be made invisible
    // without hiding it.
    if (auto* frame = widgets_.get("img_army")) frame->setOpacity(0);
    std::string picture;
    float scale = 1;
    bool ownIcon = false;
    if (id == Th::NorthGuardian || id == Th::SouthGuardian || id == Th::WestGuardian || id == Th::EastGuardian) {
        picture = "NPC.png";
        scale = 0.7f;
    } else if (id == Th::EastBarrack || id == Th::WestBarrack || id == Th::SouthBarrack || id == Th::NorthBarrack) {
        picture = "campsite.png";
        scale = 0.8f;
    } else if (id == Th::Throne) {
        picture = "hrone.png";
    } else {
        picture = DescriptionLT::GetIcon(id).value_or("");
        ownIcon = true;
    }
    const bool fortress = row.fortressSite;
    const bool turret = battleType == BT::TurretNPC;
    if (fortress) {
        picture = "fortress.png";
        scale = 0.25f;
        name = i18nText("fortress");
    }
    if (turret) {
        picture = "59010.png";
        scale = 0.4f;
        name = i18nText("alliance_turret");
    }
    setText(widgets_, "lab_army_name", name);
    auto sprite = plat::Sprite::create(picture);
    sprite->setName("img_picture");
    int64_t placeID = id;
    // Monsters that borrow the picture of another id are placed by that picture. One with id
    // 400000 and icon 30508 gets {87, 87, 0.7}, not the general case for high ids. This holds only
    // while the monster's own icon is shown.
    if (ownIcon && !fortress && !turret)
        if (auto icon = DescriptionLT::GetIconID(id); icon && *icon >= 30500 && *icon <= 30513) placeID = *icon;
    const bool arabic = functionCommon::isArabLanguageVersion();
    MonsterPlace place = monsterPlace(placeID);
    sprite->setScale(scale);
    // A positive scale from the table replaces the one chosen above and 0 leaves it. A negative
    // one fits the picture to a height of 130, so 260 high gives 0.5; the check on h avoids
    // dividing by zero.
    if (place.scale > 0) sprite->setScale(place.scale);
    if (place.scale < 0) {
        const float h = sprite->getContentSize().height;
        if (h > 0) sprite->setScale(130 / h);
    }
    // Has to follow the scaling above, which goes by the monster's id and would give the
    // building's picture the wrong size.
    if (fortress) place = {95, 80, 0.25f}, sprite->setScale(0.25f);
    if (turret) place = {95, 80, 0.4f}, sprite->setScale(0.4f);
    const float width = getContentSize().width;
    float x = arabic ? width - place.x : place.x;
    // Fortress and turret have fixed places in Arabic instead of the mirrored x, and the turret's
    // again goes last.
    if (arabic && fortress && !turret) x = 535;
    if (arabic && turret) x = 545;
    sprite->setPosition(x, place.y);
    addChild(sprite, 2);
}

void BattleDetailItem::onCleanup() {
    // The listener holds a bare this and must not outlive the row.
    heroName_.cancel();
    Layout::onCleanup();
}

std::shared_ptr<MailHeroSkillItem> MailHeroSkillItem::create(int64_t skillKey) {
    std::shared_ptr<MailHeroSkillItem> item(new MailHeroSkillItem());
    item->setName("MailHeroSkillItem");
    const float width = plat::Director::shared().getWinSize().width;
    item->setContentSize({width, kHeight});
    auto bg = factory::newImageView({"#alliance_pay_bk.png", true, {}, plat::Size{640, kHeight}});
    bg->setPosition(width / 2, kHeight / 2);
    item->addChild(bg);
    const bool arabic = functionCommon::isArabLanguageVersion();
    // Mirrored across the window's width for Arabic, as is the name at 150. The background keeps
    // its width of 640 and is centred.
    const float iconX = arabic ? width - 80 : 80;
    auto frame = plat::Sprite::create("#frame_blue_small_1.png");
    frame->setScale(0.6f);
    frame->setPosition(iconX, kHeight / 2);
    item->addChild(frame);
    auto icon = plat::Sprite::create(DescriptionLT::GetIcon(skillKey).value_or(""));
    icon->setName("img_skill");
    icon->setScale(0.7f);
    icon->setPosition(iconX, kHeight / 2);
    item->addChild(icon);
    auto name = factory::newLabel(DescriptionLT::GetName(skillKey), kSkillNameFont, kSkillColour);
    name->setName("lab_skill");
    name->setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
    name->setPosition(arabic ? width - 150 : 150, kHeight / 2);
    item->addChild(name);
    return item;
}

// ---- the screen ----

std::shared_ptr<BattleDetailController> BattleDetailController::create(Params params) {
    std::shared_ptr<BattleDetailController> screen(new BattleDetailController());
    screen->setName("BattleDetailController");
    // b refers to the report held by params.mail, and the sides in s are read through pointers, so
    // params can be moved only after the last use of them.
    const auto& b = params.mail->battleResult_;
    const auto s = reportrules::sidesOf(b);
    screen->battleType_ = b.battleType;
    screen->rows_ = reportrules::detailRows(params.own ? *s.ownArmies : *s.enemyArmies, params.isNPC, params.avatar);
    const auto& sites = params.mail->FortressID;
    // The binary search needs FortressID to be sorted in ascending order; unsorted, it would miss
    // sites. Only monster rows can be marked, so a player whose id equals a site's is not taken
    // for one.
    for (auto& row : screen->rows_)
        row.fortressSite = row.kind == Row::Kind::Monster && std::binary_search(sites.begin(), sites.end(), row.id);
    screen->bonus_ = reportrules::bonusOf(params.own ? *s.own : *s.enemy, params.attacking);
    screen->params_ = std::move(params);
    return screen;
}

void BattleDetailController::translateWidget() { setTitle(i18nText(params_.own ? "army_of_us" : "army_of_enemy")); }

void BattleDetailController::loadView() {
    // A second call leaves the list as it is; without this the rows would be added to a new one
    // from where shown_ stands.
    if (list_) return;
    list_ = mailview::addScreenList(*this, kTopHeight, "list_detail");
    list_->setBounceEnabled(true);
    list_->onTouch(plat::weakly(this, [](BattleDetailController& self, const ListViewEvent& e) {
        if (e.name == "scrollToBottomEnd") self.onScrolledToBottom();
    }));
    appendRows(reportrules::kDetailFirst);
}

void BattleDetailController::onScrolledToBottom() {
    // Once the rows are all built, reaching the end again does not reload the list.
    if (shown_ >= rows_.size()) return;
    appendRows(reportrules::kDetailStep);
}

void BattleDetailController::appendRows(size_t count) {
    // The last batch may be shorter: with 12 rows, 10 shown and 5 asked for, end is 12 and two are
    // added.
    const size_t end = std::min(rows_.size(), shown_ + count);
    for (; shown_ < end; ++shown_) {
        list_->insertCustomItem(BattleDetailItem::create(rows_[shown_], params_.own, battleType_));
        // True for the first row alone, so the bonuses stand right under it and are added once. A
        // side without rows shows none.
        if (shown_ == 0) addBonus();
    }
    // One reload after the whole batch, not one for each item.
    list_->reload();
}

void BattleDetailController::addBonus() {
    for (int64_t skill : bonus_.skills) list_->insertCustomItem(MailHeroSkillItem::create(skill));
    // Skills may stand without a table; an empty one is not added.
    if (bonus_.lines.empty()) return;
    NewStyleTableParam t;
    t.tableWidth = kBonusTableWidth;
    t.isDrawLine = true;
    t.rowBgWidth = kBonusRowBg;
    t.isArab = functionCommon::isArabLanguageVersion();
    // A line with a key has its own translated text; without one, the name is looked up by the
    // property's id.
    for (const auto& line : bonus_.lines)
        t.tData.push_back({line.key.empty() ? DescriptionLT::GetName(line.propertyID) : i18nText(line.key),
                           reportrules::percentText(line.value)});
    auto table = NewStyleTable::create(t);
    table->setName("table_bonus");
    table->setListColor({plat::Color{255, 255, 255, 255}, kBonusGreen});
    list_->insertCustomItem(table);
}

namespace {
// args: {mailID, own} of the own mailbox (the report screen pushes it with
// the report it shows).
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "BattleDetailController", ScreenKind::Screen,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        auto mail = mgr<MailMgr>().GetMailItem(integerArg(args, "mailID").value_or(0));
        // create() reads the battle result at once, so a missing mail or one of another kind has
        // to be turned away here.
        if (!mail || mail->messageType_ != WholeDefine::MessageType::MAIL_BATTLE_RESULT) {
            plat::logInfo("BattleDetail: no battle report is held for these arguments");
            return nullptr;
        }
        BattleDetailController::Params p;
        p.mail = mail;
        p.own = plat::field<bool>(args, "own", true);
        const auto s = reportrules::sidesOf(mail->battleResult_);
        // The flag describes the enemy, so the own side is never treated as an NPC.
        p.isNPC = p.own ? false : mail->battleResult_.isNPC;
        // One side attacks and the other defends: if the own side attacked, the enemy's page gets
        // false, and the other way round. The bonuses shown are picked by it.
        p.attacking = p.own ? s.ownAttacked : !s.ownAttacked;
        return BattleDetailController::create(std::move(p));
    },
    ScreenOptions().demo(R"({"mailID": 20062, "own": false})").delay(3)};
}  // namespace

}  // namespace varo
