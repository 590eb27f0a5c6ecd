/*
 * Builds the own player's page as a stack of blocks from the bottom of the screen upward: bottom
 * bar, medals, vitality, name and, in the height left over, the avatar panel. The bottom bar,
 * medals, vitality and name steps each return the height where the next block starts, so init must
 * run them in this order. The steps also keep plain pointers to the widgets that change later.
 * Manager events held in listening_ then redraw those widgets one by one, without rebuilding the
 * page. Taps open other screens or windows, or send a request whose result comes back as such an
 * event.
 */
#include "app/views/player/PlayerMainMessageController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/PVELT.h"
#include "app/constant/NamedItems.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Rankings.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/images/UpdateCustomAvatar.h"
#include "app/kit/items/BagItemWindow.h"
#include "app/kit/screen/OpenByName.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/campaign/PVEMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/player/rename/ChangeNameWindow.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr float kBarHeight = 120;
// Index of the wall medal entry in the list inside buildBottomBar. The two must move together:
// inserting or reordering entries without changing this number puts the badge on another button.
constexpr size_t kMedalsEntry = 2;
constexpr float kBadgeSide = 36;
// Block heights before scaling. The medal row and the name block are shrunk by scale_ and give
// back their scaled height, while the vitality block and the bottom bar keep their full height.
constexpr float kMedalHeight = 170;
constexpr float kVitalityHeight = 70;
constexpr float kVitalityBarHeight = 28;
constexpr float kNameHeight = 150;
// The name block: its texts from the left edge, the rename button at its own
// place or beyond the name, the medal at the far edge.
constexpr float kTextLeft = 40, kRenameX = 300, kNameGap = 20, kMedalX = 80;
constexpr float kAvatarWidth = 275;
// kVipHeight sets only the centre line of the VIP word and figure; it does not resize either of
// them.
constexpr float kVipHeight = 40, kVipGap = 12;

// Shared by the rename button, when a rename card is in the bag, and by the shop listener in
// buildName, so both ways lead to the same window.
void openRenameWindow() {
    ChangeNameWindow::Param p;
    p.title = i18nText("title_change_name");
    functionCommon::addWidgetToCurWindow(ChangeNameWindow::create(p), 99);
}

}  // namespace

namespace playerpage {

// Works from the right edge inward: the buy button first, then the plus button beside it, and the
// bar takes what is left. A wider page therefore lengthens the bar and leaves both buttons at
// their size. buyX and plusX are centres, barLeft and barRight are edges.
VitalityRow vitalityRow(float width) {
    VitalityRow row;
    row.buyX = width - kEdgeMargin - kBuyWidth / 2;
    row.plusX = row.buyX - kBuyWidth / 2 - kRowGap - kPlusSize / 2;
    row.barLeft = 2 * kEdgeMargin;
    row.barRight = row.plusX - kPlusSize / 2 - kRowGap;
    return row;
}

// Whole percent, rounded down and held within 0 to 100. With 50 of 120 it gives 5000 / 120 = 41;
// with 130 of 120 the 108 is cut to 100. The first test also keeps a zero maximum from being
// divided by.
int vitalityPercent(int64_t vitality, int64_t maximum) {
    if (maximum <= 0 || vitality <= 0) return 0;
    return int(std::min<int64_t>(100, vitality * 100 / maximum));
}

// No value means the panel is drawn at full size, which holds when it fits and also for a
// remaining height of exactly 0. Otherwise the scaled panel is remainHeight - 40 high; buildTop
// lifts it by 10, which leaves 30 free above it.
std::optional<float> headPanelScale(float remainHeight) {
    if (remainHeight == 0 || remainHeight >= kHeadPanelHeight) return std::nullopt;
    return (remainHeight - 40) / kHeadPanelHeight;
}

}  // namespace playerpage

std::shared_ptr<PlayerMainMessageController> PlayerMainMessageController::create() {
    return plat::makeNode<PlayerMainMessageController>();
}

// Sets the title alone. The other texts are fetched once while the blocks are built, so calling
// this again does not change them.
void PlayerMainMessageController::translateWidget() { setTitle(i18nText("more_help_perinfo")); }

void PlayerMainMessageController::init() {
    setName("PlayerMainMessageController");
    // The size must be set before the blocks are built, since they read their width from
    // getContentSize, and before scale_, which is derived from the height.
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    const auto size = getContentSize();
    scale_ = playerpage::blockScale(size.height);
    // The page's panel, drawn at the whole screen's size.
    auto bg = factory::newImageView(factory::ImageParams{"bg_level.png", true, {}, size});
    bg->setName("img_page_panel");
    bg->setPosition(size.width / 2, size.height / 2);
    addChild(bg);
    float y = buildBottomBar();
    y = buildMedals(y);
    y = buildVitality(y);
    y = buildName(y);
    // What remains between the name block and the title bar. On a page 960 high with y at 500 and
    // a title bar of 80, say, the avatar panel gets 380.
    buildTop(y, size.height - y - look::kTitleBarHeight);
}

float PlayerMainMessageController::buildBottomBar() {
    struct Entry {
        const char* text;
        const char* icon;
        std::function<void()> callback;
        std::optional<int64_t> guide;
    };
    const std::vector<Entry> entries = {
        {"btn_title_property", "btn_more.png", [] { playerscreens::openByName(VARO_SCREEN("GainViewController")); },
         std::nullopt},
        {"more_help_rank", "btn_list.png", [] { playerscreens::openByName(VARO_SCREEN("RankController")); },
         WholeDefine::guideID::op_secretary_4_6},
        {"wall_medal", "btn_medal.png",
         [] {
             playerscreens::openByName(
                 VARO_SCREEN("WallController"),
                 plat::Record{{"objID", 0}, {"WTyep", WholeDefine::WallListType::Wl_personage_achievement}});
         },
         std::nullopt},
        {"btn_title_setup", "btn_setting.png", [] { playerscreens::openByName(VARO_SCREEN("MoreHelpController")); },
         WholeDefine::guideID::op_secretary_4_5},
    };
    const float width = getContentSize().width;
    auto bar =
        factory::newImageView(factory::ImageParams{"hero_view_bottom_btn.png", true, {}, plat::Size{640, kBarHeight}});
    bar->setName("img_bottom_bar");
    bar->setPosition(width / 2, kBarHeight / 2);
    addChild(bar, 1);
    // Four entries share 640 units, so a step is 160 and the centres lie at 80, 240, 400 and 560.
    // A wider page shifts them all by half the surplus: at 768 the first stands at 64 + 80 = 144.
    const float step = 640.f / float(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        factory::ButtonParams b;
        b.normal = entries[i].icon;
        b.text = i18nText(entries[i].text);
        b.fontSize = 20;
        auto button = factory::newButton(b);
        button->setName(entries[i].text);
        button->setPosition((width - 640) / 2 + step * (float(i) + 0.5f), kBarHeight / 2);
        // Copied out because entries is local to this method, while the tap handler lives on with
        // the button.
        auto callback = entries[i].callback;
        functionCommon::registerButtonEvent(button.get(), [callback](UIButton&) { callback(); });
        if (entries[i].guide) mgr<GuideMgr>().SetGuideWidget(*entries[i].guide, 4, button.get());
        // Kept in entry order, since refreshMedalBadge finds its button by index.
        bottom_.push_back(button.get());
        addChild(button, 2);
    }
    // The medals entry counts the wall's finished achievements not yet claimed.
    listening_ += mgr<TaskMgr>().addModuleEventListener<TaskMgr::TaskChanged>([this] { refreshMedalBadge(); });
    // Draws the first count, as the listener reports only later changes. It has to follow the
    // loop: before it bottom_ is empty and the at() call would throw.
    refreshMedalBadge();
    return kBarHeight + 20;
}

float PlayerMainMessageController::buildMedals(float y) {
    auto& player = mgr<PlayerMgr>();
    // The own record may not be here yet; the two kill figures then show 0. All three figures are
    // read once, and no listener on this page updates them afterwards.
    const auto own = mgr<OtherMgr>().GetPlayerData();
    struct Medal {
        const char* icon;
        const char* title;
        int64_t value;
    };
    const Medal medals[3] = {
        {"icon_battle_power.png", "player_info_title_power", player.GetGoodsCount(objectCateID::POWER)},
        {"icon_kill_zerg.png", "kill_zerg", own ? own->KillMonster : 0},
        {"icon_kill_enemy.png", "player_info_troops_skilled", own ? own->TroopSkilled : 0},
    };
    const float width = getContentSize().width;
    auto row = factory::newLayer();
    row->setContentSize({width, kMedalHeight});
    for (int i = 0; i < 3; ++i) {
        // Columns 210 apart around the middle: on a page 640 wide they stand at 110, 320 and 530.
        const float x = width / 2 + float(i - 1) * 210;
        auto back = factory::newImageView(std::string("icon_medal_iron.png"));
        back->setPosition(x, kMedalHeight / 2 + 20);
        row->addChild(back);
        auto icon = factory::newImageView(std::string(medals[i].icon));
        icon->setPosition(x, kMedalHeight / 2 + 30);
        row->addChild(icon, 1);
        auto title = factory::newLabel(i18nText(medals[i].title), 20);
        title->setPosition(x, 30);
        row->addChild(title, 1);
        auto value = factory::newLabel(std::to_string(medals[i].value), 22);
        value->setName(std::string("lab_medal_") + std::to_string(i));
        value->setPosition(x, 6);
        row->addChild(value, 1);
    }
    row->setScale(scale_);
    // Half of the width lost to scaling becomes the left margin. At 640 wide and a scale of 0.8
    // the row is 512 wide and starts at 64. The name block is centred the same way.
    row->setPosition(width * (1 - scale_) / 2, y);
    addChild(row, 1);
    return y + kMedalHeight * scale_;
}

float PlayerMainMessageController::buildVitality(float y) {
    const float width = getContentSize().width;
    auto block = factory::newLayer();
    block->setContentSize({width, kVitalityHeight});
    block->setPosition(0, y);
    const playerpage::VitalityRow row = playerpage::vitalityRow(width);
    const float middle = kVitalityHeight / 2;
    // The tree's progress bar: its back, the fill drawn at the bar's width and
    // the figures on it.
    auto bar = LoadingBarBase::sized({row.barRight - row.barLeft, kVitalityBarHeight});
    bar->setName("bar_money");
    bar->setPosition((row.barLeft + row.barRight) / 2, middle);
    // refreshVitality and vitalityLabel use this pointer without a test, so neither may be called
    // before this point.
    vitalityBar_ = bar.get();
    if (auto* figures = bar->label()) figures->setName("lab_num");
    block->addChild(bar);
    std::vector<functionCommon::MirrorEntry> mirrored{{bar.get(), mirrorkind::mAnchor}};
    // One handler for both the plus and the buy button. Price and count are read at the tap, so
    // the question shows the values of that moment. Confirming only sends the request; the bar
    // moves when the goods event for vitality arrives.
    auto buyVitality = [](UIButton&) {
        SimpleWindow::Param p;
        p.title = i18nText("pve_buy_vitality");
        p.content = i18nText("pve_buy_content",
                             {{"money", mgr<PVEMgr>().getMoney()}, {"count", int64_t(PVELT::getBuyVitalityCount())}});
        p.lBtnCallback = [] { mgr<PVEMgr>().ReqBuyvitality(); };
        functionCommon::addWidgetToCurWindow(SimpleWindow::create(std::move(p)), 99);
    };
    struct Button {
        const char* name;
        const char* picture;
        std::optional<std::string> title;
        plat::Size size;
        float x;
    };
    const Button buttons[] = {
        {"btn_health", "btn_add.png", std::nullopt, {playerpage::kPlusSize, playerpage::kPlusSize}, row.plusX},
        {"btn_buy_health",
         "button_confirm_normal_mid_1.png",
         i18nText("pve_buy_vitality"),
         {playerpage::kBuyWidth, playerpage::kBuyHeight},
         row.buyX},
    };
    for (const Button& wanted : buttons) {
        factory::ButtonParams b;
        b.normal = wanted.picture;
        b.text = wanted.title;
        b.fontSize = 20;
        b.size = wanted.size;
        auto button = factory::newButton(b);
        button->setName(wanted.name);
        button->setPosition(wanted.x, middle);
        functionCommon::registerButtonEvent(button.get(), buyVitality);
        mirrored.push_back({button.get(), mirrorkind::mAnchor});
        block->addChild(button, 1);
    }
    // Called once the bar and both buttons have their left-to-right places, so that the whole row
    // is mirrored together for Arabic.
    functionCommon::setAraVersionbPosition(mirrored);
    addChild(block, 1);
    listening_ += mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(objectCateID::VITALITY, 0,
                                                                                     [this] { refreshVitality(); });
    // The listener tells of changes only, so the present amount is drawn here once.
    refreshVitality();
    return y + kVitalityHeight;
}

plat::ui::Text* PlayerMainMessageController::vitalityLabel() const { return vitalityBar_->label(); }

// The bar's fill is capped at 100 percent but the figures are not: with a maximum of 120, an
// amount of 130 fills the bar and still reads "130/120".
void PlayerMainMessageController::refreshVitality() {
    const int64_t vitality = mgr<PlayerMgr>().GetGoodsCount(objectCateID::VITALITY);
    vitalityPercent_ = playerpage::vitalityPercent(vitality, WholeDefine::PVE_vitality_MAX);
    vitalityBar_->refreshView(vitalityPercent_,
                              std::to_string(vitality) + "/" + std::to_string(WholeDefine::PVE_vitality_MAX));
}

float PlayerMainMessageController::buildName(float y) {
    auto& player = mgr<PlayerMgr>();
    const float width = getContentSize().width;
    auto block = factory::newLayer();
    block->setContentSize({width, kNameHeight});
    auto name = factory::newLabel(player.GetName(), 30);
    name->setName("lab_name");
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(kTextLeft, kNameHeight - 35);
    name_ = name.get();
    block->addChild(name, 1);
    auto id = factory::newLabel("ID." + std::to_string(player.GetPlayerid()), 22);
    id->setName("lab_id");
    id->setAnchorPoint({0, 0.5f});
    id->setPosition(kTextLeft, kNameHeight - 80);
    block->addChild(id, 1);
    auto alliance = factory::newLabel("", 22);
    alliance->setName("lab_alliance");
    alliance->setAnchorPoint({0, 0.5f});
    alliance->setPosition(kTextLeft, kNameHeight - 120);
    block->addChild(alliance, 1);
    factory::ButtonParams b;
    b.normal = "btn_rename.png";
    auto rename = factory::newButton(b);
    rename->setName("btn_rename");
    rename_ = rename.get();
    // The height set here is final: placeRename changes x and takes y over from the button as it
    // stands.
    rename->setPosition(kRenameX, kNameHeight - 35);
    functionCommon::bindButton(rename.get(), this, &PlayerMainMessageController::onRename);
    block->addChild(rename, 1);
    // The rename button and the medal are left out because they handle Arabic themselves, the one
    // in placeRename and the other by its choice of x. Listing them here too would flip them
    // twice.
    functionCommon::setAraVersionbPosition({{name.get(), mirrorkind::mLabel, true},
                                            {id.get(), mirrorkind::mLabel, true},
                                            {alliance.get(), mirrorkind::mLabel, true}});
    // Needs the button already added to the block, whose width it mirrors within, and the name's
    // text already set, whose width it measures.
    placeRename();
    // The chosen wall medal: its picture opens the wall on the medal tab.
    factory::ButtonParams m;
    m.normal = "btn_medal.png";
    auto medal = factory::newButton(m);
    medal->setName("btn_medal");
    medal->setPosition(functionCommon::isArabLanguageVersion() ? kMedalX : width - kMedalX, kNameHeight - 60);
    functionCommon::registerButtonEvent(medal.get(), [](UIButton&) {
        playerscreens::openByName(VARO_SCREEN("WallController"),
                                  plat::Record{{"objID", 0}, {"WTyep", WholeDefine::WallListType::Wl_Hero_medal}});
    });
    medal_ = medal.get();
    block->addChild(medal, 1);
    // Sets both the picture and the visibility; until then the button carries only its placeholder
    // picture.
    drawMedal();
    block->setScale(scale_);
    block->setPosition(width * (1 - scale_) / 2, y);
    addChild(block, 1);
    listening_ += mgr<TaskMgr>().addEventListener([this](const TaskMgr::AchievementMedalSuccess&) { drawMedal(); });
    listening_ += mgr<PlayerMgr>().addEventListener([this](const PlayerMgr::PlayerNameSuccess& e) {
        name_->setString(e.PlayerName);
        // Must follow setString, because the button's place is computed from the width of the new
        // name.
        placeRename();
    });
    listening_ += mgr<AllianceBaseMgr>().addEventListener([this](const AllianceBaseMgr::AllianceInfoRefresh& e) {
        if (e.outcome == AllianceBaseMgr::AllianceInfoRefresh::Outcome::NoneHeld)
            if (auto* line = plat::ui::expectWidget<plat::Label>(name_->getParent()->getChildByName("lab_alliance"),
                                                                 "PlayerMainMessageController", "lab_alliance"))
                line->setString("");
    });
    // A rename card bought anywhere opens the window while this block stands.
    listening_ += mgr<ShopMgr>().addModuleEventListener([](const ShopMgr::ShopChanged& e) {
        if (e.shopID == SpecialItem::PLAYER_CHANGE_NAME_SHOP_ID) openRenameWindow();
    });
    return y + kNameHeight * scale_;
}

void PlayerMainMessageController::refreshMedalBadge() {
    UIPushButton* medals = bottom_.at(kMedalsEntry);
    const auto finished = int64_t(mgr<TaskMgr>().finishedWallAchievements());
    // Over the entry's upper right corner, clear of its title.
    const plat::Size drawn = medals->drawnButtonSize();
    // The drawn size is captured by value, so the placing does not depend on this call's locals.
    // For a button of 100 by 80 the badge's centre is at 32, 60: its right side meets the button's
    // at 50 and its lower side is 2 above the top at 40.
    medalBadge_.setCount(*medals, finished, [drawn](BadgeLayer& badge, plat::Node&) {
        badge.setPosition(drawn.width / 2 - kBadgeSide / 2, drawn.height / 2 + kBadgeSide / 2 + 2);
    });
}

void PlayerMainMessageController::placeRename() {
    // Right of the name's end with a gap, never left of its own place; the
    // Arabic page reads from the right, its name too.
    const float width = rename_->drawnButtonSize().width * rename_->getScaleX();
    // With a button 60 wide, a name of 200 ends the sum at 40 + 200 + 20 + 30 = 290, so the button
    // stays at 300. A name of 300 gives 390 and pushes it out. In an Arabic block 640 wide that
    // becomes 640 - 390 = 250.
    const float x =
        std::max(kRenameX, kTextLeft + name_->getContentSize().width * name_->getScaleX() + kNameGap + width / 2);
    const float blockWidth =
        rename_->getParent() ? rename_->getParent()->getContentSize().width : getContentSize().width;
    rename_->setPosition(functionCommon::isArabLanguageVersion() ? blockWidth - x : x, rename_->getPositionY());
}

void PlayerMainMessageController::drawMedal() {
    const TaskCmd::Medal* chosen = nullptr;
    // The loop does not stop at the first hit, so if several medals are marked as selected the
    // last one is shown.
    for (const auto& m : mgr<TaskMgr>().GetWallMedal())
        if (m.isSelected) chosen = &m;
    // With no medal chosen the button is hidden and keeps its former picture, which is replaced
    // before it matters again, when a medal is chosen.
    medal_->setVisible(chosen != nullptr);
    if (!chosen) return;
    // A medal without a described icon shows a picture named after its id, as
    // on the wall.
    const std::string icon = DescriptionLT::GetIcon(chosen->achievementMedalID)
                                 .value_or(std::to_string(chosen->achievementMedalID) + ".png");
    medal_->loadTextureNormal(icon);
}

void PlayerMainMessageController::onRename() {
    // With a card in the bag the rename window opens at once. Without one the item window offers
    // the card at its shop price, and buying it raises the shop event on which buildName's
    // listener opens the rename window.
    if (mgr<BagMgr>().GetCountByOID(SpecialItem::PLAYER_CHANGE_NAME) >= 1) {
        openRenameWindow();
        return;
    }
    BagItemWindow::Param p;
    p.objID = SpecialItem::PLAYER_CHANGE_NAME;
    p.type = 1;
    p.bagCount = 0;
    p.shopId = SpecialItem::PLAYER_CHANGE_NAME_SHOP_ID;
    p.priceGet = mgr<ShopMgr>().getGoodsPriceByShopID(SpecialItem::PLAYER_CHANGE_NAME_SHOP_ID);
    functionCommon::addWidgetToCurWindow(BagItemWindow::create(p), 99);
}

void PlayerMainMessageController::buildTop(float y, float remainHeight) {
    auto& player = mgr<PlayerMgr>();
    const float width = getContentSize().width;
    auto panel = factory::newLayer();
    panel->setContentSize({width, playerpage::kHeadPanelHeight});
    avatar_ = UpdateCustomAvatar::newAvatarView(kAvatarWidth);
    avatar_->setName("img_head_icon");
    avatar_->setPosition(width / 2, playerpage::kHeadPanelHeight / 2 + 10);
    panel->addChild(avatar_, 1);
    // The level's picture is its figure alone: "VIP" before it says what it
    // counts, as the header writes it. The pair stands at the avatar's top
    // corner, on the reading side.
    auto vipWord = factory::newLabel("VIP", 26, look::kGold);
    vipWord->setName("lab_vip");
    auto vip = factory::newImageView("vip_num" + std::to_string(player.GetGoodsCount(objectCateID::VIP_LV)) + ".png");
    vip->setName("img_vip");
    const float wordWidth = vipWord->getContentSize().width, figureWidth = vip->getContentSize().width;
    // The avatar's centre plus half its width is its top edge; half the VIP height less brings the
    // pair's upper side level with it.
    const float vipTop = playerpage::kHeadPanelHeight / 2 + 10 + kAvatarWidth / 2 - kVipHeight / 2;
    const float vipRight = width / 2 - kAvatarWidth / 2 - kVipGap;
    // Counted back from the right end of the pair. At 640 wide vipRight is 320 - 137.5 - 12 =
    // 170.5; a word of 50 and a figure of 40 then start at 170.5 - 50 - 6 - 40 = 74.5.
    float vipLeft = vipRight - wordWidth - kVipGap / 2 - figureWidth;
    // The pair moves to the avatar's right side, 12 beyond its edge: 640 - 170.5 = 469.5. The word
    // still comes before the figure, so only the starting point changes.
    if (functionCommon::isArabLanguageVersion()) vipLeft = width - vipRight;
    vipWord->setAnchorPoint({0, 0.5f});
    vipWord->setPosition(vipLeft, vipTop);
    vip->setAnchorPoint({0, 0.5f});
    vip->setPosition(vipLeft + wordWidth + kVipGap / 2, vipTop);
    panel->addChild(vipWord, 2);
    panel->addChild(vip, 2);
    factory::ButtonParams b;
    b.normal = "btn_change_image.png";
    auto change = factory::newButton(b);
    change->setName("btn_change_image");
    change->setPosition(width / 2 + 120, 50);
    functionCommon::registerButtonEvent(change.get(),
                                        [](UIButton&) { playerscreens::openByName(VARO_SCREEN("SetIconWindow")); });
    panel->addChild(change, 2);
    if (auto scale = playerpage::headPanelScale(remainHeight)) {
        panel->setScale(*scale);
        panel->setPosition(width * (1 - *scale) / 2, y + 10);
    } else {
        // Centres a panel that fits in the free height. The lower bound of 0 keeps it from sinking
        // into the name block when remainHeight is 0 and the difference is negative.
        panel->setPosition(0, y + std::max(0.f, (remainHeight - playerpage::kHeadPanelHeight) / 2));
    }
    addChild(panel, 1);
    listening_ +=
        player.addObjectIDEventListener<PlayerMgr::GoodsChanged>(objectCateID::ICON, 0, [this] { reloadAvatar(); });
    // Fills the view for the first time; later the listener repeats it whenever the icon goods
    // change.
    reloadAvatar();
}

void PlayerMainMessageController::reloadAvatar() {
    auto& player = mgr<PlayerMgr>();
    UpdateCustomAvatar::updateIcon(avatar_, player.GetIcon(), player.GetPlayerid(), kAvatarWidth);
}

void PlayerMainMessageController::onCleanup() {
    // The handlers use this page and its plain widget pointers, so they are dropped before the
    // base class cleans up; a later event would otherwise reach widgets that may be gone.
    listening_.clear();
    SimpleControllerBase::onCleanup();
}

namespace {
// Runs at program start, as a static object, and makes the page available under its name. The
// record is ignored because this page takes no parameters.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "PlayerMainMessageController", ScreenKind::Screen,
    [](const plat::Record&) { return PlayerMainMessageController::create(); }};
}  // namespace

}  // namespace varo
