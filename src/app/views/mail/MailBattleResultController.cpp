/*
 * Shows one battle report as a single list: the outcome with the two sides' panels, the resources,
 * the armies in pairs and the buttons. The arguments are first turned into an opening that holds
 * the report, and loadView builds the rows from it in order; further army rows are put in above
 * the buttons as the list reaches its end. Two events may come later for the same report: a
 * player's record, which redraws the panels, and the battle record, which is handed on to the
 * fight. The listeners, the sound timer and the sheets taken while loading are given back in
 * onCleanup.
 */
#include "app/views/mail/MailBattleResultController.h"

#include <algorithm>
#include <cstdio>

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/constant/whole/Sound.h"
#include "app/constant/whole/Throne.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/mail/BattleDetailController.h"
#include "app/views/mail/MailArmyLayer.h"
#include "app/views/mail/MailBodies.h"
#include "app/views/mail/MailReportScreens.h"
#include "app/views/mail/ReportRows.h"
#include "app/views/mail/ReportRules.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
namespace BT = WholeDefine::BattleType;
namespace Th = WholeDefine::Thorne;
// A player's portrait wider than kSideAvatarMax is scaled down to kSideAvatarWidth; the opacity is
// on the scale of 0 to 255.
constexpr float kPanelSlide = 400, kPanelHeadOpacity = 100, kSideAvatarMax = 135, kSideAvatarWidth = 100;
// The right cell stands as far in from the right as the left one from the left:
// each cell's ground stays on its own half of the row.
constexpr float kEnemyInset = 5;
constexpr float kReportButtonRow = 110, kLostAdPlacement = 2;
constexpr plat::Color kLostRed{230, 60, 60, 255};
constexpr float kOutcomeFont = 34, kOutcomeGap = 16;

// The throne and its four barracks. When one of them is a side of a battle between players, or our
// own side, its panel keeps the layout's picture.
bool battleThroneSite(int64_t id) {
    return id == Th::EastBarrack || id == Th::WestBarrack || id == Th::SouthBarrack || id == Th::NorthBarrack ||
           id == Th::Throne;
}
bool battleGuardian(int64_t id) {
    return id == Th::EastGuardian || id == Th::WestGuardian || id == Th::SouthGuardian || id == Th::NorthGuardian;
}

// Only shrinks: with a limit of 200, a label 250 wide is scaled to 0.8 and one of 180 is left
// alone. The text must be set before, as its width is read here.
void capNameWidth(plat::Node* label, float width) {
    if (!label) return;
    const float w = label->getContentSize().width;
    if (w > width) label->setScale(width / w);
}

// The row needs its size before this call, since the button is centred on its height. The row
// holds the button, so the pointer returned is good only as long as the row keeps it.
UIPushButton* addReportButton(plat::Node& row, const char* name, const std::string& title, float x) {
    factory::ButtonParams p;
    p.normal = p.pressed = "#button_confirm_normal_mid_1.png";
    p.disabled = "#button_confirm_normal_disable_mid_1.png";
    p.text = title;
    p.fontSize = 22;
    auto button = factory::newButton(p);
    button->setName(name);
    button->setButtonSize(180, 64);
    button->setPosition(x, row.getContentSize().height / 2);
    row.addChild(button);
    return button.get();
}
}  // namespace

// The opening must hold a mail, as later methods use it without a check; openingOf gives no
// opening without one.
std::shared_ptr<MailBattleResultController> MailBattleResultController::create(Opening opening) {
    std::shared_ptr<MailBattleResultController> screen(new MailBattleResultController());
    screen->setName("MailBattleResultController");
    screen->opening_ = std::move(opening);
    return screen;
}

// Takes two forms of arguments: a whole result mail under "data", or the number of a mail that
// MailMgr holds. Nothing is returned if the number is missing or no such report is held.
std::optional<MailBattleResultController::Opening> MailBattleResultController::openingOf(const plat::Record& args) {
    Opening o;
    if (args.is_object() && args.contains("data") && args["data"].is_object()) {
        // The campaign's result mail, with its record: nothing to ask for.
        const MailCmd::Mail m = MailCmd::mailOf(args["data"]);
        o.mail = std::make_shared<MailItem>(m);
        // Marks the record as already in, so the record button shows the battle at once instead of
        // waiting for an answer.
        o.mail->battleRecordDataBack_ = true;
        o.mail->setExtProperty();
        o.shared = plat::field<bool>(args, "shared", false);
        o.campaign = plat::field<bool>(args, "campaign", false);
        return o;
    }
    const auto id = integerArg(args, "mailID");
    if (!id) return std::nullopt;
    // A report of one's own goes under sharer 0. The same number is used later to ask for the
    // battle record.
    o.sharer = integerArg(args, "sharer").value_or(0);
    o.shared = plat::field<bool>(args, "isShared", false);
    auto& mails = mgr<MailMgr>();
    o.mail = mails.reportOf(o.sharer, *id);
    if (!o.mail) return std::nullopt;
    o.mail->setExtProperty();
    return o;
}

// The record list has to be in the mail by now; callers come here only for a campaign mail, with
// the flag set or from the record's event.
void MailBattleResultController::showBattle(const MailItem& mail) {
    mgr<FightMgr>().InitArmyData(mail.battleResult_.allBattleRecordList);
}

void MailBattleResultController::translateWidget() { setTitle(i18nText("mail_battleresult")); }

void MailBattleResultController::loadView() {
    // A second call would add every row again and load the sheets twice, while onCleanup unloads
    // them once.
    if (list_) return;
    mgr<ResLoadMgr>().loadUITexturePacker(kSheets);
    list_ = mailview::addScreenList(*this, kTopHeight, "list_battle");
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    // If the layout fails to load, the resources, armies and buttons still follow; the code for
    // the panels checks its widgets one by one.
    if (loaded) list_->insertCustomItem(loaded->root);
    // The handler holds a bare pointer to the screen, so recordBack_ must be cancelled before the
    // screen goes.
    recordBack_ = mgr<MailMgr>().addEventListener(
        [this](const MailMgr::BattleRecordDataBack& e) { recordIn(e.mailID, e.sharer); });
    // The two panels slide in, then the VS mark fades in.
    for (const char* head : {"img_head_my", "img_head_other"})
        if (auto* h = widgets_.get(head)) h->setOpacity(uint8_t(kPanelHeadOpacity));
    auto* vs = widgets_.get("img_vs");
    if (vs) vs->setOpacity(0);
    if (auto* own = widgets_.get("panel_att")) {
        // The panel is first moved 400 to the left and then slides 400 back, so it ends exactly
        // where the layout put it. The other panel does the same from the right.
        own->setPosition(own->getPositionX() - kPanelSlide, own->getPositionY());
        own->runAction(plat::MoveBy::create(kSlide, {kPanelSlide, 0}));
    }
    if (auto* other = widgets_.get("panel_def")) {
        other->setPosition(other->getPositionX() + kPanelSlide, other->getPositionY());
        // The VS mark was made transparent above and fades in only after this slide ends. The
        // callback is weak because the screen may be closed in the meantime.
        other->runAction(plat::Sequence::create(
            {plat::MoveBy::create(kSlide, {-kPanelSlide, 0}), plat::CallFunc::create(plat::weakly(this, [](auto& self) {
                 if (auto* v = self.widgets_.get("img_vs")) v->runAction(plat::FadeIn::create(0.5));
             }))}));
    }
    showOutcome();
    showSides();
    // A side's portrait is the player's cached record, asked for when the
    // report was composed: it is drawn when the record comes.
    playerBack_ =
        mgr<OtherMgr>().addModuleEventListener([this](const OtherMgr::PlayerChanged& e) { playerIn(e.PlayerID); });
    // Rows are appended, so these three calls set the order on screen. addArmies also counts the
    // rows before it to know where later armies belong, so nothing may be put in above them
    // afterwards.
    addResources();
    addArmies();
    addButtons();
    list_->reload();
    // The result is copied so that the delayed sound doesn't need the screen or its mail.
    const bool win_ = mail().battleResult_.win;
    sound_ = scheduleOnce(
        [win_] { Feedback::playSound(win_ ? WholeDefine::Sound::Victory : WholeDefine::Sound::Lose); }, kSoundDelay);
}

void MailBattleResultController::showOutcome() {
    const bool win = mail().battleResult_.win;
    if (auto* result = widgets_.get("img_result")) {
        plat::Animation frames;
        frames.delayPerUnit = kFrameSeconds;
        for (int i = 0; i < kFrames; ++i) {
            // The buffer fits any int: 5 letters, at most 11 characters of number, 4 of suffix and
            // the closing zero make 21.
            char name[24];
            std::snprintf(name, sizeof name, win ? "win_%04d.png" : "lost_%04d.png", i);
            frames.frames.push_back(name);
        }
        // Takes the first frame as the still picture, so kFrames must be at least 1. The sprite's
        // name takes a leading "#", the animation's names do not.
        auto sprite = plat::Sprite::create("#" + frames.frames.front());
        sprite->setName("img_result_frames");
        sprite->setPosition(result->getContentSize().width / 2, result->getContentSize().height / 2);
        result->addChild(sprite);
        sprite->runAction(plat::RepeatForever::create(plat::Animate::create(frames)));
        // The outcome in words beside its mark (the art holds no words): the
        // two stand together in the band's middle, the mark first in the
        // reading direction.
        if (plat::Node* band = result->getParent()) {
            auto word = plat::ui::Text::create(mail().tabTitle_, {}, kOutcomeFont);
            word->setName("lab_result");
            widgets_.put("lab_result", *word);
            word->setTextColor(win ? look::kGold : kLostRed);
            // The mark's height is taken for its width as well, as if the mark were square.
            const float mark = result->getContentSize().height;
            // Half of the gap and the word together. With a word 144 wide the shift is 80: a mark
            // of 100 then spans -130 to -30 around the old middle and the word -14 to 130, so the
            // pair is centred. In Arabic the same is mirrored.
            const float shift = (kOutcomeGap + word->getContentSize().width) / 2;
            const bool rtl = functionCommon::isArabLanguageVersion();
            const float x = result->getPositionX() + (rtl ? shift : -shift);
            result->setPosition(x, result->getPositionY());
            word->setAnchorPoint({rtl ? 1.0f : 0.0f, 0.5f});
            word->setPosition(rtl ? x - mark / 2 - kOutcomeGap : x + mark / 2 + kOutcomeGap, result->getPositionY());
            band->addChild(word, result->getLocalZOrder() + 1);
        }
    }
    if (!win) mgr<DataAnalysisMgr>().showKoreanPlacement(int(kLostAdPlacement));
}

// Turns attacker and defender into ours and theirs. The sides must be passed on by reference into
// the mail's own result, because showPanel tells them apart by address.
void MailBattleResultController::showSides() {
    const auto s = reportrules::sidesOf(mail().battleResult_);
    showPanel(*s.own, "my", true);
    showPanel(*s.enemy, "other", false);
}

// Writes one side's texts and then picks its portrait: a hero comes first, then a player's icon,
// then the picture of a non-player enemy. playerIn causes it to run again, so it only sets things
// and adds no nodes.
void MailBattleResultController::showPanel(const MailCmd::BattleSide& side, const char* suffix, bool own) {
    const auto& b = mail().battleResult_;
    const std::string sfx = suffix;
    setText(widgets_, "lab_name_" + sfx, side.name);
    setText(widgets_, "lab_city_name_" + sfx, side.cityName);
    capNameWidth(widgets_.get("lab_name_" + sfx), kNameWidth);
    capNameWidth(widgets_.get("lab_city_name_" + sfx), kNameWidth);
    setText(widgets_, "lab_point_" + sfx,
            i18nText("mail_point", {{"k", side.pos.kingdom}, {"x", side.pos.x}, {"y", side.pos.y}}));
    setText(widgets_, "lab_power_" + sfx,
            i18nText("mail_power", {{"power", functionCommon::convertNumberWithUnit(double(side.power))}}));
    auto* head = widgets_.get<plat::ui::ImageView>("img_head_" + sfx);
    if (!head) return;
    // A portrait 200 wide is drawn at 0.5; one of 120 is under the limit and keeps its scale.
    auto avatar = [&](const std::string& image, float maxWidth, float toWidth) {
        head->loadTexture(image);
        const float w = head->getContentSize().width;
        if (w > maxWidth) head->setScale(toWidth / w);
    };
    // The search needs FortressID in ascending order; in an unsorted list a fortress could be
    // missed.
    const bool fortress = std::binary_search(mail().FortressID.begin(), mail().FortressID.end(), side.id);
    // The address shows which side this is, and so whose player records belong to it. A copy of
    // the side would be taken for the defender.
    const auto& records = &side == &b.atkInfo ? mail().atkRecords_ : mail().defRecords_;
    if (side.heroID.ObjectID > 0) {
        head->loadTexture(DescriptionLT::GetIcon(side.heroID.ObjectID, {false, "avatar_", ""}).value_or(""));
        return;
    }
    // A player's icon is drawn only once his record is held; until then the layout's picture stays
    // and playerIn redraws it. Our own side against a non-player enemy keeps the layout's picture
    // too, unless it has a hero.
    if (own || !b.isNPC) {
        if (battleThroneSite(side.id) || fortress) return;
        if (!b.isNPC && records.playerData)
            avatar(PlayerLT::GetIcon(records.playerData->icon), kSideAvatarMax, kSideAvatarWidth);
        return;
    }
    // Only a non-player enemy without a hero gets here. Each check below may replace the picture
    // chosen before it, so the last one that fits wins.
    std::string picture = DescriptionLT::GetIcon(side.id).value_or("");
    if (battleGuardian(side.id)) picture = "NPC.png";
    if (fortress) {
        picture = "fortress.png";
        setText(widgets_, "lab_name_" + sfx, i18nText("fortress"));
        setText(widgets_, "lab_city_name_" + sfx, i18nText("fortress"));
    }
    if (b.battleType == BT::TurretNPC) {
        picture = "59010.png";
        setText(widgets_, "lab_name_" + sfx, i18nText("alliance_turret"));
        setText(widgets_, "lab_city_name_" + sfx, i18nText("alliance_turret"));
    }
    head->loadTexture(picture);
    const float w = head->getContentSize().width;
    // Brings the picture to a width of 200: one of 400 is drawn at 0.5. Within the range of ids a
    // small one is enlarged as well, 100 being drawn at 2. The lower bound of 1 avoids a division
    // by zero when the picture has no width.
    if (w > 300 || (side.id >= 300000 && side.id <= 300191)) head->setScale(200 / std::max(w, 1.0f));
}

// The event comes for other players too, so both sides are compared with the id and sides without
// a city are passed over. The record is stored in the mail, where showPanel and detailAvatar look
// for it, and the panels are redrawn only if a side matched.
void MailBattleResultController::playerIn(int64_t playerID) {
    auto& m = *opening_.mail;
    bool shown = false;
    for (auto [side, records] :
         {std::pair{&m.battleResult_.atkInfo, &m.atkRecords_}, std::pair{&m.battleResult_.defInfo, &m.defRecords_}}) {
        if (side->id != playerID || !side->hasCity()) continue;
        records->playerData = mgr<OtherMgr>().GetPlayerDataNotRequest(playerID);
        shown = true;
    }
    if (shown) showSides();
}

void MailBattleResultController::addResources() {
    const auto rows = reportrules::resourceRows(mail().battleResult_);
    // With no resources in the report even the title row is left out.
    if (mail().battleResult_.resourceList.empty()) return;
    list_->insertCustomItem(TitleLayer::create({{}, i18nText("mail_getitem"), i18nText("mail_resourcecount"), false}));
    for (const auto& r : rows) {
        auto cell = MailResourceCell::create({r.key, r.amount});
        if (r.red) cell->setCountLabColor(kLostRed);
        list_->insertCustomItem(cell);
        ++resourceRows_;
    }
}

void MailBattleResultController::addArmies() {
    const auto s = reportrules::sidesOf(mail().battleResult_);
    // The longer side sets the number of rows: three armies against one give three rows, two of
    // them with a locked slot for the enemy.
    armyRows_ = std::max(s.ownArmies->size(), s.enemyArmies->size());
    // The place of the first army row counted from 1: after 4 rows in the list it is 5. It must be
    // taken before the armies and buttons are added.
    armyRowsFrom_ = int(list_->getItems().size()) + 1;
    list_->onTouch(plat::weakly(this, [](MailBattleResultController& self, const ListViewEvent& e) {
        if (e.name == "scrollToBottomEnd") self.onScrolledToBottom();
    }));
    addArmyRows(kArmyRowsAtOnce);
}

// Does nothing once all the rows are built, so reaching the end again is harmless to the list. The
// reload follows the new rows, as in loadView.
void MailBattleResultController::onScrolledToBottom() {
    if (builtArmyRows_ >= armyRows_) return;
    addArmyRows(kArmyRowsAtOnce);
    list_->reload();
}

// Builds the next rows from where the last batch stopped, and no more than are left. The first
// batch is simply appended, as the buttons aren't in yet; later batches are put in by place.
void MailBattleResultController::addArmyRows(size_t count) {
    const auto& b = mail().battleResult_;
    const auto s = reportrules::sidesOf(b);
    const size_t first = builtArmyRows_, end = std::min(armyRows_, first + count);
    for (size_t i = first; i < end; ++i) {
        auto row = factory::newLayer();
        row->setName("row_army");
        row->setContentSize({kRowWidth, kRowHeight});
        // A side with fewer armies gives null here, which MailArmyLayer shows as a locked slot.
        const auto* own = i < s.ownArmies->size() ? &(*s.ownArmies)[i] : nullptr;
        const auto* enemy = i < s.enemyArmies->size() ? &(*s.enemyArmies)[i] : nullptr;
        // Indexes start at 1 for the cell, so the first row holds the main army of each side.
        auto left = MailArmyLayer::create(own, false, true, int(i + 1));
        auto right = MailArmyLayer::create(enemy, enemy ? b.isNPC : false, false, int(i + 1));
        left->setName("army_own");
        right->setName("army_enemy");
        // A quarter of the row is the middle of its left half, and three quarters that of its
        // right half. In a row of 640, cells of 300 would end at 160 - 150 + 5 = 15 and at 480 -
        // 150 - 5 = 325.
        const float half = kRowWidth / 4;
        // Our side stands where the head shows it: at the left, at the
        // right in Arabic, which reads from there.
        const bool rtl = functionCommon::isArabLanguageVersion();
        plat::Node& atLeft = rtl ? *right : *left;
        plat::Node& atRight = rtl ? *left : *right;
        // Each cell slides in from its edge, a row after the one above it.
        atLeft.setPosition(-kRowWidth / 2, 0);
        atRight.setPosition(kRowWidth, 0);
        // The delay counts from the first row of this batch, so rows added on scrolling don't wait
        // for those already shown.
        const double delay = kSlide * double(i - first + 1);
        atLeft.runAction(
            plat::Sequence::create({plat::DelayTime::create(delay),
                                    plat::MoveTo::create(kSlide, {half - atLeft.getContentSize().width / 2 + 5, 0})}));
        atRight.runAction(plat::Sequence::create(
            {plat::DelayTime::create(delay),
             plat::MoveTo::create(kSlide, {3 * half - atRight.getContentSize().width / 2 - kEnemyInset, 0})}));
        row->addChild(left);
        row->addChild(right);
        // Before the buttons' rows, which follow the armies.
        list_->insertCustomItem(row, first == 0 ? std::nullopt : std::optional<int>(armyRowsFrom_ + int(i)));
    }
    // Moved on only after the loop, which uses the old value to tell the first batch from later
    // ones.
    builtArmyRows_ = end;
}

void MailBattleResultController::addButtons() {
    auto row = factory::newLayer();
    row->setName("row_buttons");
    row->setContentSize({getContentSize().width, kReportButtonRow});
    // The three buttons are 180 wide and 200 apart, which leaves 20 between them.
    auto* us = addReportButton(*row, "btn_army_of_us", i18nText("army_of_us"), 120);
    record_ = addReportButton(*row, "btn_army_data", i18nText("army_data"), 320);
    auto* enemy = addReportButton(*row, "btn_army_of_enemy", i18nText("army_of_enemy"), 520);
    functionCommon::bindButton(us, this, &MailBattleResultController::btnOwnDetailClick);
    functionCommon::bindButton(record_, this, &MailBattleResultController::btnRecordClick);
    functionCommon::bindButton(enemy, this, &MailBattleResultController::btnEnemyDetailClick);
    list_->insertCustomItem(row);
    // A shared copy or a campaign report can't be shared on, so it gets no share row.
    if (opening_.shared || opening_.campaign) return;
    auto shareRow = factory::newLayer();
    shareRow->setName("row_share");
    shareRow->setContentSize({getContentSize().width, kReportButtonRow});
    share_ = addReportButton(*shareRow, "btn_share", i18nText("share"), 320);
    // Sharing needs an alliance, and a battle of type TurretNPC is not shared at all. The button
    // stays visible but disabled.
    share_->setButtonEnabled(AllianceLogic::CheckCurrPlayerInAlliance() &&
                             mail().battleResult_.battleType != BT::TurretNPC);
    functionCommon::bindButton(share_, this, &MailBattleResultController::btnShareClick);
    list_->insertCustomItem(shareRow);
}

// A record already in is shown at once. Otherwise the request goes out here and the battle is
// shown by recordIn when the answer comes.
void MailBattleResultController::btnRecordClick() {
    if (opening_.campaign || mail().battleRecordDataBack_) {
        showBattle(mail());
        return;
    }
    // The waiting must start before the request: a held record is answered within the call, and
    // recordIn would then stop a waiting that had not begun.
    WaitingView::startWaiting(record_, kRecordWait);
    // A record held already is told at once; one asked for is not asked twice.
    mgr<MailMgr>().GetMailBattleRecord(mail().mailID_, opening_.sharer);
}

void MailBattleResultController::recordIn(int64_t mailID, int64_t sharer) {
    if (mailID != mail().mailID_ || opening_.campaign) return;
    auto& mails = mgr<MailMgr>();
    // The same mail number may exist under several sharers, so the report is looked up with the
    // event's sharer and must be the very object on this screen.
    if (mails.reportOf(sharer, mailID) != opening_.mail) return;
    WaitingView::stopWaiting();
    showBattle(mail());
}

void MailBattleResultController::btnShareClick() {
    const auto& b = mail().battleResult_;
    const auto s = reportrules::sidesOf(b);
    // Stays null against a non-player enemy, and also while the player's record isn't held;
    // shareFields decides whether the rest is enough.
    std::shared_ptr<OtherCmd::PlayerData> enemy;
    if (!b.isNPC) enemy = mgr<OtherMgr>().GetPlayerData(s.enemy->id);
    const auto fields = reportrules::shareFields(b, enemy.get());
    if (!fields) {
        // The cache has been asked: a later tap shares with his name.
        plat::logInfof("MailBattleResult: the share of mail {} waits for player {}", mail().mailID_, s.enemy->id);
        return;
    }
    mgr<MailMgr>().ShareMail(mail().mailID_, fields->result, fields->enemyID, fields->enemyName);
}

// Finds the player icon for the detail's head rows, or nothing where none is needed or held. It
// also sets npc, which tells the detail whether to treat this side as a non-player one.
std::optional<int64_t> MailBattleResultController::detailAvatar(bool own, bool& npc) const {
    const auto& b = mail().battleResult_;
    const auto s = reportrules::sidesOf(b);
    const auto& side = own ? *s.own : *s.enemy;
    const auto& armies = own ? *s.ownArmies : *s.enemyArmies;
    const auto& records = &side == &b.atkInfo ? mail().atkRecords_ : mail().defRecords_;
    npc = b.isNPC;
    // In a fortress battle an army without a hero doesn't count as heroless, so it doesn't call
    // for the player's icon by itself.
    auto heroless = [&](const MailCmd::BattleArmy& a) {
        return a.heroID.ObjectID == 0 && b.battleType != BT::Fortress;
    };
    if (own && b.isNPC) {
        // The owner's own armies are players' even against a monster.
        auto first =
            std::find_if(armies.begin(), armies.end(), [](const auto& a) { return reportrules::isPlayerID(a.id); });
        // Without a player's army on our side, npc stays true and the side is shown as a
        // non-player one.
        if (first == armies.end()) return std::nullopt;
        npc = false;
        if (heroless(*first) && records.playerData) return records.playerData->icon;
        return std::nullopt;
    }
    // Our side against a non-player enemy was dealt with above, so isNPC here means that the side
    // asked for is the enemy's.
    if (!records.playerData || b.isNPC) return std::nullopt;
    // One army without a hero or with an id that isn't a player's is enough to pass the icon on;
    // if all have heroes, none is given.
    const bool any = std::any_of(armies.begin(), armies.end(),
                                 [&](const auto& a) { return !reportrules::isPlayerID(a.id) || heroless(a); });
    if (any) return records.playerData->icon;
    return std::nullopt;
}

void MailBattleResultController::openDetail(bool own) {
    const auto& b = mail().battleResult_;
    const auto s = reportrules::sidesOf(b);
    BattleDetailController::Params p;
    p.mail = opening_.mail;
    p.own = own;
    // This call also fills p.isNPC through its reference, so it must come before the parameters
    // are passed on.
    p.avatar = detailAvatar(own, p.isNPC);
    // Only one side attacks, so the enemy's value is the opposite of ours.
    p.attacking = own ? s.ownAttacked : !s.ownAttacked;
    // Without a navigation stack the tap has no effect.
    if (auto stack = gNavigationController()) stack->pushViewController(BattleDetailController::create(p), true);
}

void MailBattleResultController::btnOwnDetailClick() { openDetail(true); }
void MailBattleResultController::btnEnemyDetailClick() { openDetail(false); }

// The sound and both listeners are stopped first, so that no event reaches a screen being taken
// down. The sheets are unloaded once, to match loadView, and the base class cleans up last.
void MailBattleResultController::onCleanup() {
    sound_.cancel();
    recordBack_.cancel();
    playerBack_.cancel();
    mgr<ResLoadMgr>().unloadUITexturePacker(kSheets);
    SimpleControllerBase::onCleanup();
}

namespace {
// args: {mailID}; a shared copy {mailID, sharer, isShared}; the campaign's
// {data: its result mail, shared, campaign}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "MailBattleResultController", ScreenKind::Screen,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        // A null node tells the caller that there is no report to show, so no screen is built
        // without a mail.
        auto opening = MailBattleResultController::openingOf(args);
        if (!opening) {
            plat::logInfo("MailBattleResult: no report is held for these arguments");
            return nullptr;
        }
        return MailBattleResultController::create(std::move(*opening));
    },
    ScreenOptions().demo(R"({"mailID": 20062})").delay(3).before(composeBeforeOpen)};
}  // namespace

}  // namespace varo
