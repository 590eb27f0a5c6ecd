/*
 * Shows a player's profile as a full screen and as a small card, both fed by OtherMgr. The screen
 * builds its fixed frame once in buildFrame; viewDidLoad then fills it from the held record, and
 * runs again when PlayerChanged names this player, throwing away the parts it drew before. The
 * card waits: a tap on its info button asks for the record, and openProfileWhenHere opens the
 * screen once it has arrived. Widgets are found by name through lists of plain pointers, valid
 * while their parents keep them. Both classes drop their listeners in onCleanup.
 */
#include "app/views/player/PlayerInfoController.h"

#include <cmath>
#include <cstdio>

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/screen/OpenByName.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/gViewEvent.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/CommentMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/player/PlayerSocial.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/DrawNode.h"
#include "platform/engine/Label.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"

namespace varo {

namespace {

constexpr float kHeadHeight = 300;
constexpr float kStatsWidth = 640;
// The alliance's tag and name shrink to this width, the ID beside them.
constexpr float kAllianceWidth = 205;
// The space between the end of the alliance's name and the ID.
constexpr float kIdGap = 12;

// The head reads from the right in Arabic: a place given from the head's left
// edge, taken from its right edge there.
float headX(float x, float width) { return functionCommon::isArabLanguageVersion() ? width - x : x; }
// A text anchored at its start: its left edge, its right edge in Arabic.
float startAnchor() { return functionCommon::isArabLanguageVersion() ? 1.f : 0.f; }

// The screens' widgets made in code, by name; a miss is logged as every
// widget lookup's is.
template <class T>
T* findIn(const std::vector<std::pair<std::string, T*>>& list, std::string_view owner, const std::string& name) {
    // A linear search in which the first of two equal names wins. A miss reaches expectWidget as
    // null.
    T* found = nullptr;
    for (const auto& [key, value] : list)
        if (key == name) {
            found = value;
            break;
        }
    return plat::ui::expectWidget<T>(found, owner, name);
}

}  // namespace

// ---- rules ----

namespace profile {

// At most two decimals and no trailing zeros: 2.5 stays 2.5, 3 is written as 3.00 and trimmed to
// 3, and 0.126 becomes 0.13.
std::string ratioText(double ratio) {
    // Division by zero gives infinity or NaN, which have no digits to round or trim; both are
    // shown as 0.
    if (!std::isfinite(ratio)) ratio = 0;
    // Halves go up: 1.125 gives 112.5, plus 0.5 is 113, so the result is 1.13.
    const double rounded = std::floor(ratio * 100 + 0.5) / 100;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", rounded);
    // The format writes a decimal point, and that is what stops the trimming of zeros: 10.00
    // shrinks to "10." and then to 10, keeping the zero before the point.
    std::string out = text;
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
    return out == "-0" ? "0" : out;
}

// The order here is the order on the screen. The first half of a pair serves twice: as the key of
// the row's text and as the name by which statValue finds the value's label.
std::vector<std::pair<std::string, std::string>> statRows(const OtherCmd::PlayerData& d) {
    auto n = [](int64_t v) { return std::to_string(v); };
    return {{"player_info_battle_win", n(d.BattleWin)},
            {"player_info_battle_lost", n(d.BattleLost)},
            {"player_info_attack_win", n(d.AttackWin)},
            {"player_info_attack_lost", n(d.AttackLost)},
            {"player_info_defense_win", n(d.DefenseWin)},
            {"player_info_defense_lost", n(d.DefenseLost)},
            {"player_info_battle_ratio", ratioText(d.BattleRatio)},
            {"player_info_troops_skilled", n(d.TroopSkilled)},
            {"player_info_troops_lost", n(d.TroopsLost)},
            {"player_info_city_destroy", n(d.CityDestroy)},
            {"player_info_city_lost", n(d.CityLost)},
            {"player_info_kill_monster", n(d.KillMonster)}};
}

// The level is shown just while vipBuff is 1; a player who has a level but another vipBuff reads
// as having no VIP.
std::string vipText(const OtherCmd::PlayerData& d) {
    return d.vipBuff == 1 ? "VIP" + std::to_string(d.vipLv) : i18nText("player_info_no_vip");
}

}  // namespace profile

// ---- the profile ----

std::shared_ptr<PlayerInfoController> PlayerInfoController::create(int64_t playerID) {
    return plat::makeNode<PlayerInfoController>(playerID);
}

// Decides between the screen's two faces: the own profile counts new comments and offers a boost,
// another player's offers mail and has its heroes requested in advance.
bool PlayerInfoController::own() const { return playerID_ == mgr<PlayerMgr>().GetPlayerid(); }

void PlayerInfoController::translateWidget() { setTitle(i18nText("player_info_title")); }

void PlayerInfoController::init(int64_t playerID) {
    playerID_ = playerID;
    setName("PlayerInfoController");
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    // These two listeners hold the screen by plain pointer, so they must not outlive it; onCleanup
    // clears listening_ for that reason.
    listening_ += mgr<OtherMgr>().addModuleEventListener([this](const OtherMgr::PlayerChanged& e) {
        // The event also comes for other players, whose changes do not concern this screen.
        if (e.PlayerID == playerID_) viewDidLoad();
    });
    listening_ += mgr<CommentMgr>().addEventListener<CommentMgr::NewComment>([this] { updateBadge(); });
    // The frame comes before the request: viewDidLoad writes to head_ and stats_, which buildFrame
    // creates, and an answer can call it through the listener above.
    buildFrame();
    mgr<OtherMgr>().reqPlayerByID(playerID_, true);
    // Another player's heroes are asked for now, so its heroes button finds
    // them cached.
    if (!own()) mgr<HeroMgr>().ReqOtherHeroList(playerID_);
    // Draws the record if it is already held, or else the bare frame until the answer arrives.
    viewDidLoad();
}

// Builds what stays for the screen's life: the head with its labels and buttons, the section title
// and an empty layer for the statistics. Nothing here reads the player's record. Texts that depend
// on it start empty, while lab_alliance can begin with the ID, which is known from the start.
void PlayerInfoController::buildFrame() {
    const auto size = getContentSize();
    const bool mine = own();
    auto head = factory::newLayer();
    head->setContentSize({size.width, kHeadHeight});
    // Places the head directly under the title bar, measured down from the top of the screen.
    head->setPosition(0, size.height - look::kTitleBarHeight - kHeadHeight);
    head_ = head.get();
    addChild(head, 1);
    // The x is given from the head's left edge, and headX and startAnchor mirror it in Arabic. On
    // a head 640 wide, 170 becomes 470 there, and the text ends at that point instead of starting
    // from it.
    auto addLabel = [&](const std::string& name, const std::string& text, float x, float y, float fontSize) {
        auto label = factory::newLabel(text, fontSize);
        label->setName(name);
        label->setAnchorPoint({startAnchor(), 0.5f});
        label->setPosition(headX(x, size.width), y);
        labels_.emplace_back(name, label.get());
        head_->addChild(label, 1);
    };
    factory::ImageParams flag;
    flag.image = "icon_alliance_default.png";
    flag.size = plat::Size{110, 110};
    auto allianceFlag = factory::newImageView(flag);
    allianceFlag->setName("img_alliance");
    allianceFlag->setPosition(headX(90, size.width), kHeadHeight - 65);
    head_->addChild(allianceFlag);
    addLabel("lab_name", "", 170, kHeadHeight - 40, 30);
    addLabel("lab_alliance", "ID." + std::to_string(playerID_), 170, kHeadHeight - 85, 22);
    // In an alliance the ID stands beside the alliance's name, past its end.
    addLabel("lab_id", "", 170, kHeadHeight - 85, 22);
    const char* titles[4] = {"player_info_title_power", "player_info_title_kill", "player_info_title_vip",
                             "player_info_title_loyalty"};
    const char* values[4] = {"lab_power", "lab_kill", "lab_vip", "lab_loyalty"};
    for (int i = 0; i < 4; ++i) {
        // A grid of two by two: the titles stand at x 30 and 330 and at y 160 and 120 in the
        // 300-high head, with the value 150 further along than its title.
        const float x = 30 + float(i % 2) * 300;
        const float y = kHeadHeight - 140 - float(i / 2) * 40;
        addLabel(std::string(titles[i]), i18nText(titles[i]), x, y, 22);
        addLabel(values[i], "", x + 150, y, 22);
    }
    const std::vector<std::pair<const char*, std::string>> buttons = {
        {"btn_hero", i18nText("player_info_btn_hero")},
        {"btn_mail", i18nText(mine ? "boost" : "player_info_btn_mail")},
        {"btn_review", i18nText("player_info_btn_review")},
        {"btn_alliance", i18nText("player_info_btn_alliance")}};
    // The buttons get no position here: how many share the row depends on the alliance, so
    // viewDidLoad places them.
    for (const auto& [name, text] : buttons) {
        factory::ButtonParams b;
        b.normal = "button_confirm_normal_mid_1.png";
        b.text = text;
        b.fontSize = 22;
        // Up to four to a row across the head, each within its quarter.
        b.size = plat::Size(150, 56);
        auto button = factory::newButton(b);
        button->setName(name);
        // The handler keeps its own copy of the name, as the local list is gone by the time a tap
        // comes.
        const std::string key = name;
        functionCommon::registerButtonEvent(
            button.get(), plat::weakly(this, [key](PlayerInfoController& s, UIButton&) { s.tap(key); }));
        buttons_.emplace_back(name, button.get());
        head_->addChild(button, 1);
    }
    // The medal button: only a chosen wall medal shows it, on the own profile.
    factory::ButtonParams medal;
    medal.normal = "icon_medal_empty.png";
    auto medalButton = factory::newButton(medal);
    medalButton->setName("btn_medal");
    medalButton->setVisible(false);
    medalButton->setButtonEnabled(mine);
    medalButton->setPosition(headX(size.width - 70, size.width), kHeadHeight - 60);
    buttons_.emplace_back("btn_medal", medalButton.get());
    head_->addChild(medalButton, 1);

    auto section = factory::newLabel(i18nText("player_info_battle_data"), 26);
    section->setPosition(size.width / 2, size.height - look::kTitleBarHeight - kHeadHeight - 20);
    addChild(section, 1);
    // A layer of its own lets viewDidLoad empty and refill the statistics without touching the
    // frame.
    auto stats = factory::newLayer();
    stats_ = stats.get();
    addChild(stats, 1);
}

UIPushButton* PlayerInfoController::button(const std::string& name) const {
    return findIn(buttons_, "PlayerInfoController", name);
}

const plat::Label* PlayerInfoController::statValue(const std::string& key) const {
    return findIn(statLabels_, "PlayerInfoController", key);
}

const plat::Label* PlayerInfoController::label(const std::string& name) const {
    return findIn(labels_, "PlayerInfoController", name);
}

// May run many times over the same frame, so it first removes what an earlier run added: the
// statistics, the emblem and the post icon. The buttons are placed even without a record; the
// texts and statistics need one.
void PlayerInfoController::viewDidLoad() {
    stats_->removeAllChildren();
    // These pointers aim at labels that went with the children above, so the two must be cleared
    // together.
    statLabels_.clear();
    head_->removeChildByName("img_emblem");
    head_->removeChildByName("img_post");
    // Reads what is already held; the request itself was made in init.
    const auto data = mgr<OtherMgr>().GetPlayerDataNotRequest(playerID_);
    const auto size = getContentSize();
    const bool mine = own();
    bool inAlliance = false;
    // For the own player either source is enough: the alliance manager's ID or the record's aid.
    // Another player is judged by the record's own flag. Without a record inAlliance stays false,
    // which leaves three buttons.
    if (data) inAlliance = mine ? mgr<AllianceBaseMgr>().GetAllianceID() != 0 || data->aid != 0 : data->InAlliance;
    // The buttons: hero, mail, comments and, in an alliance, the alliance.
    const std::vector<std::string> row =
        inAlliance ? std::vector<std::string>{"btn_hero", "btn_mail", "btn_review", "btn_alliance"}
                   : std::vector<std::string>{"btn_hero", "btn_mail", "btn_review"};
    button("btn_alliance")->setVisible(inAlliance);
    // With four buttons on a width of 640 the step is 160 and the centres are 80, 240, 400 and
    // 560; with three the step is about 213.
    const float step = size.width / float(row.size());
    for (size_t i = 0; i < row.size(); ++i)
        button(row[i])->setPosition(step * (float(functionCommon::readingColumn(i, row.size())) + 0.5f), 40);
    updateBadge();
    // Without a record the texts keep what they had, and drawn_ tells that no profile has been
    // filled in.
    if (!data) {
        drawn_ = false;
        return;
    }
    drawn_ = true;
    auto setText = [this](const std::string& name, const std::string& text) {
        if (auto* l = findIn(labels_, "PlayerInfoController", name)) l->setString(text);
    };
    setText("lab_name", data->playerName);
    const std::string id = "ID." + std::to_string(playerID_);
    auto* defaultFlag = head_->getChildByName("img_alliance");
    // Hidden in an alliance to make room for the emblem, and shown again below if that emblem
    // turns out empty.
    if (defaultFlag) defaultFlag->setVisible(!inAlliance);
    auto* alliance = findIn(labels_, "PlayerInfoController", "lab_alliance");
    auto* idLabel = findIn(labels_, "PlayerInfoController", "lab_id");
    // An earlier run may have shrunk this label; a shorter name must get its full size back.
    if (alliance) alliance->setScale(1);
    if (idLabel) idLabel->setVisible(inAlliance);
    if (inAlliance) {
        setText("lab_alliance", "(" + data->allianceTay + ")" + data->allianceName);
        float end = 0;
        if (alliance) {
            const float width = alliance->getContentSize().width;
            // The content size does not include the scale, so the drawn width is their product. A
            // name 410 wide gets scale 0.5 and ends at 205, which puts the ID at 170 + 205 + 12 =
            // 387. A name 100 wide keeps scale 1, and the ID stands at 282.
            if (width > kAllianceWidth) alliance->setScale(kAllianceWidth / width);
            end = width * alliance->getScale();
        }
        setText("lab_id", id);
        if (idLabel) idLabel->setPosition(headX(170 + end + kIdGap, size.width), idLabel->getPositionY());
        // The alliance's own emblem stands where the default picture was.
        // (An emblem whose frames are not loaded is empty: the default stays.)
        auto emblem = AllianceLogic::getAllianceBadgeImage(data->AllHeraldryBottom, data->AllHeraldryTop).layer;
        if (emblem && !emblem->getChildren().empty()) {
            // The name is what lets the next run find this emblem and remove it; without it
            // emblems would pile up.
            emblem->setName("img_emblem");
            emblem->setScale(0.7f);
            emblem->setPosition(headX(90, size.width), kHeadHeight - 65);
            head_->addChild(emblem, 1);
        } else if (defaultFlag) {
            defaultFlag->setVisible(true);
        }
        // Member 1, elite 2, manager 3, president 4; no position shows nothing.
        if (data->alliancePost > 2508 && data->alliancePost <= 2512) {
            factory::ImageParams postImage;
            // The range check above keeps the number within 1 to 4: post 2510, for example, gives
            // roma_2.png.
            postImage.image = "roma_" + std::to_string(data->alliancePost - 2508) + ".png";
            postImage.size = plat::Size{36, 36};
            auto post = factory::newImageView(postImage);
            post->setName("img_post");
            post->setPosition(headX(140, size.width), kHeadHeight - 40);
            head_->addChild(post, 2);
        }
    } else {
        // Outside an alliance the ID takes the place of the alliance's name, and lab_id stays
        // hidden.
        setText("lab_alliance", id);
    }
    setText("lab_power", std::to_string(data->power));
    setText("lab_kill", std::to_string(data->kills));
    setText("lab_vip", profile::vipText(*data));
    setText("lab_loyalty", std::to_string(data->AllianceLoyalty));

    // The statistics: two columns of equal width, alternate rows shaded.
    const auto rows = profile::statRows(*data);
    const float top = size.height - look::kTitleBarHeight - kHeadHeight - 45;
    // The scroll view's lower edge is at 10, so this height brings its upper edge exactly to top.
    const float areaHeight = top - 10;
    auto scroll = factory::newScrollView({std::nullopt, {kStatsWidth, areaHeight}, std::nullopt});
    // At least the visible height: rows are placed downwards from inner, so a short list still
    // begins at the top of the view instead of sitting at its bottom.
    const float inner = std::max(areaHeight, float(rows.size()) * kRowHeight);
    scroll->setInnerContainerSize({kStatsWidth, inner});
    scroll->setPosition((size.width - kStatsWidth) / 2, 10);
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto lines = plat::DrawNode::create();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The row's lower edge, as y grows upwards: row 0 runs from inner - kRowHeight to inner,
        // and the next lies below it.
        const float y = inner - float(i + 1) * kRowHeight;
        if (i % 2 == 0) lines->drawSolidRect({0, y}, {kStatsWidth, y + kRowHeight}, plat::Color{255, 255, 255, 24});
        auto name = factory::newLabel(i18nText(rows[i].first), 22);
        name->setAnchorPoint({arabic ? 1.f : 0.f, 0.5f});
        // Names stand 20 in from the side where reading begins and values 20 in from the other
        // side; Arabic swaps the two, anchors included.
        name->setPosition(arabic ? kStatsWidth - 20 : 20, y + kRowHeight / 2);
        scroll->getInnerContainer().addChild(name, 1);
        auto value = factory::newLabel(rows[i].second, 22);
        value->setAnchorPoint({arabic ? 0.f : 1.f, 0.5f});
        value->setPosition(arabic ? 20 : kStatsWidth - 20, y + kRowHeight / 2);
        scroll->getInnerContainer().addChild(value, 1);
        statLabels_.emplace_back(rows[i].first, value.get());
    }
    // The divider ends at the lower edge of the last row, which can be above the bottom of the
    // inner container.
    lines->drawLine({kStatsWidth / 2, inner - float(rows.size()) * kRowHeight}, {kStatsWidth / 2, inner},
                    plat::Color{255, 255, 255, 60});
    scroll->getInnerContainer().addChild(lines);
    stats_->addChild(scroll);
}

// Called for a new comment and from viewDidLoad, so it has to give the right result over a badge
// that is already there.
void PlayerInfoController::updateBadge() {
    auto* review = button("btn_review");
    if (!review) return;
    // New comments are counted just for the own profile; another player's gives 0 and therefore no
    // badge.
    badge_ = own() ? PlayerSocial::newCommentCount() : 0;
    // Removed before the count is checked, so a count that has fallen to 0 clears the old badge
    // and a new count does not put a second one on top.
    review->removeChildByName("badge");
    if (badge_ <= 0) return;
    auto badge = BadgeLayer::create();
    badge->setName("badge");
    badge->setCount(badge_);
    badge->setPosition(review->getContentSize().width - 10, review->getContentSize().height - 10);
    review->addChild(badge, 5);
}

// One handler for the buttons of the row, told apart by name; a name it does not know does
// nothing.
void PlayerInfoController::tap(const std::string& name) {
    const bool mine = own();
    plat::Record id = plat::Record::object();
    id["playerID"] = playerID_;
    if (name == "btn_hero") {
        // The own heroes and another player's are separate screens, and both receive the player's
        // ID.
        playerscreens::openByName(mine ? VARO_SCREEN("HeroController") : VARO_SCREEN("OtherHeroController"), id);
    } else if (name == "btn_mail") {
        // On the own profile this button is labelled as a boost and opens GainViewController; on
        // another's it starts a mail with that player as the receiver.
        if (mine)
            playerscreens::openByName(VARO_SCREEN("GainViewController"));
        else
            playerscreens::openByName(VARO_SCREEN("MailSendController"),
                                      plat::Record{{"receiveList", plat::Record::array({playerID_})}});
    } else if (name == "btn_review") {
        playerscreens::openByName(VARO_SCREEN("PlayerReviewController"), id);
    } else if (name == "btn_alliance") {
        // The alliance's ID comes from the held record, so without one the tap does nothing.
        if (auto data = mgr<OtherMgr>().GetPlayerDataNotRequest(playerID_))
            playerscreens::openByName(VARO_SCREEN("AllianceInfoController"),
                                      plat::Record{{"aid", data->aid}, {"isNeedLoadTip", true}});
    }
}

void PlayerInfoController::onCleanup() {
    listening_.clear();
    SimpleControllerBase::onCleanup();
}

// ---- the card ----

std::shared_ptr<PlayerInfoWindow> PlayerInfoWindow::create(Param param) {
    return plat::makeNode<PlayerInfoWindow>(std::move(param));
}

UIPushButton* PlayerInfoWindow::button(const std::string& name) const {
    return findIn(buttons_, "PlayerInfoWindow", name);
}

void PlayerInfoWindow::init(Param param) {
    // Stored first, since the title and the rows below read it and the button handlers do so
    // later.
    param_ = std::move(param);
    initWindow({param_.oplayeName, std::string("Medium"), std::nullopt, true});
    setName("PlayerInfoWindow");
    const auto view = getViewSize();
    const bool other = param_.oplayerID != mgr<PlayerMgr>().GetPlayerid();
    std::vector<std::pair<std::string, std::string>> rows = {{"btn_info", i18nText("chat_info_msg")},
                                                             {"btn_invite", i18nText("chat_info_invite")},
                                                             {"btn_mail", i18nText("chat_info_send_mail")},
                                                             {"btn_shield", i18nText("chat_info_shield")}};
    // Position 3 puts the chat button between mail and shield, giving info, invite, mail, chat,
    // shield. The own card keeps its four rows.
    if (other) rows.insert(rows.begin() + 3, {"btn_personal_chat", i18nText("personal_chat_str")});
    auto body = factory::newLayer();
    body->setContentSize({view.width, view.height});
    // One more gap than there are rows leaves space at both ends. At a height of 600, five rows
    // give a gap of 100 and centres from 500 down to 100, which the lift of 25 turns into 525 and
    // 125. Four rows give a gap of 120 and centres from 480 to 120, without the lift.
    const float gap = view.height / float(rows.size() + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        factory::ButtonParams b;
        b.normal = "button_confirm_normal_mid_1.png";
        b.disabled = "button_confirm_normal_disable_mid_1.png";
        b.text = rows[i].second;
        b.fontSize = rows[i].first == "btn_personal_chat" ? 27.f : 24.f;
        // A column of one button to a step, each within its step.
        b.size = plat::Size(280, std::min(50.f, gap - 10));
        auto button = factory::newButton(b);
        button->setName(rows[i].first);
        button->setPosition(view.width / 2, view.height - gap * float(i + 1) + (other ? 25.f : 0.f));
        // The handlers are attached further down by looking names up in this list, so it has to be
        // filled first.
        buttons_.emplace_back(rows[i].first, button.get());
        body->addChild(button);
    }
    addToWindow(body);
    // The action receives the window as an argument instead of capturing it, so the weak handle is
    // its one link to the card and a tap after the card is gone does nothing.
    auto on = [&](const char* name, std::function<void(PlayerInfoWindow&)> action) {
        if (auto* b = button(name))
            functionCommon::registerButtonEvent(
                b, plat::weakly(this, [action](PlayerInfoWindow& s, UIButton&) { action(s); }));
    };
    on("btn_info", [](PlayerInfoWindow& w) { w.onInfo(); });
    on("btn_mail", [](PlayerInfoWindow& w) {
        playerscreens::openByName(VARO_SCREEN("MailSendController"),
                                  plat::Record{{"receiveList", plat::Record::array({w.param_.oplayerID})}});
        w.closeWindow();
    });
    on("btn_shield", [](PlayerInfoWindow& w) { w.onShield(); });
    // The own card has no chat button.
    if (other)
        on("btn_personal_chat", [](PlayerInfoWindow& w) {
            // The chat screen is opened first, because the event reaches those who are listening
            // when it is sent.
            playerscreens::openByName(VARO_SCREEN("ChatController"));
            gViewEvent().dispatchEvent(ViewEvents::ChangePersonalChannel{w.param_.oplayerID, w.param_.oplayeName});
            w.closeWindow();
        });
    // Another player may be invited by a member whose rank holds the right.
    auto& alliance = mgr<AllianceBaseMgr>();
    // Disabled on the own card, when the user is in no alliance, and when the user's position
    // there lacks the right to invite.
    button("btn_invite")
        ->setButtonEnabled(other && alliance.GetAllianceID() > 0 &&
                           alliance.CheckPositionAuthority(AllianceLogic::Operation::Invite));
    on("btn_invite", [](PlayerInfoWindow& w) {
        mgr<AllianceBaseMgr>().InviteSomeOne(w.param_.oplayerID);
        w.closeWindow();
    });
    // A player already on the blacklist cannot be added again from here.
    button("btn_shield")->setButtonEnabled(!PlayerSocial::isBlacklisted(param_.oplayerID));
    // Held for the call: opening the profile closes the card.
    listening_ += mgr<OtherMgr>().addEventListener<OtherMgr::OtherPlayerData>(
        plat::weakly(this, &PlayerInfoWindow::openProfileWhenHere));
    // This event names its player, so changes of others are dropped here. The handler for
    // OtherPlayerData takes no ID and leaves the check to openProfileWhenHere, which looks for
    // this card's record.
    listening_ += mgr<OtherMgr>().addModuleEventListener<OtherMgr::PlayerChanged>(
        plat::weakly(this, [](PlayerInfoWindow& self, const OtherMgr::PlayerChanged& e) {
            if (e.PlayerID == self.param_.oplayerID) self.openProfileWhenHere();
        }));
}

// The tap is noted before the record is asked for, as openProfileWhenHere refuses to act without
// it. A record already held opens the profile at once; otherwise the listeners set up in init
// finish the job when it arrives.
void PlayerInfoWindow::onInfo() {
    infoTapped_ = true;
    if (mgr<OtherMgr>().GetPlayerData(param_.oplayerID)) openProfileWhenHere();
}

// Reached from the tap and from both events, so it can be called several times for one profile;
// opened_ and isClosed keep it from opening a second one.
void PlayerInfoWindow::openProfileWhenHere() {
    // Another player's data arriving must not open this card's profile
    // unasked, nor before this player's own record is here.
    if (opened_ || isClosed() || !infoTapped_) return;
    if (!mgr<OtherMgr>().GetPlayerDataNotRequest(param_.oplayerID)) return;
    if (!playerscreens::openByName(VARO_SCREEN("PlayerInfoController"), plat::Record{{"playerID", param_.oplayerID}}))
        return;
    // Set after a successful open: if the screen cannot be opened, the card stays and a later tap
    // can try again.
    opened_ = true;
    closeWindow();
}

// Asks before acting: the blacklist changes when the confirmation's left button calls back, and
// the card closes right after that.
void PlayerInfoWindow::onShield() {
    SimpleWindow::Param p;
    p.title = i18nText("btn_tittle_notity");
    p.content = i18nText("notity_shield_palyer", {{"name", param_.oplayeName}});
    // Copied out of param_, as the confirmation can outlast the card. Adding to the blacklist then
    // works without the card, and the weak close does nothing.
    const int64_t id = param_.oplayerID;
    const std::string name = param_.oplayeName;
    p.lBtnCallback = [id, name, close = plat::weakly(this, &PlayerInfoWindow::closeWindow)] {
        PlayerSocial::addToBlacklist(id, name);
        close();
    };
    functionCommon::addWidgetToCurWindow(SimpleWindow::create(std::move(p)), 99);
}

void PlayerInfoWindow::onCleanup() {
    // Dropped before the base class cleans up, so a record arriving late does not open a profile
    // from a card that is going away.
    listening_.clear();
    WindowBase::onCleanup();
}

namespace {
// args: {playerID}; the demo shows the demo alliance's president, whom the
// demo server knows with his heroes.
const ScreenRegistration VARO_UNIQUE_NAME(profileRegistration){
    "PlayerInfoController", ScreenKind::Screen,
    [](const plat::Record& args) {
        // Without a playerID in the arguments the screen shows the own profile.
        const int64_t id = plat::field<int64_t>(args, "playerID", mgr<PlayerMgr>().GetPlayerid());
        return PlayerInfoController::create(id);
    },
    ScreenOptions().demo(R"({"playerID": 5002})")};
// args: {oplayerID, oplayeName}.
const ScreenRegistration VARO_UNIQUE_NAME(cardRegistration){
    "PlayerInfoWindow", ScreenKind::Window,
    [](const plat::Record& args) {
        // A missing oplayerID becomes 0, where the profile above falls back to the own ID.
        return PlayerInfoWindow::create(
            {plat::field<int64_t>(args, "oplayerID", 0), plat::textField(args, "oplayeName")});
    },
    ScreenOptions().demo(R"({"oplayerID": 5002, "oplayeName": "Brannoc"})").z(99)};
}  // namespace

}  // namespace varo
