/*
 * Builds the bottom bar of the main screen and drives the switch between the city and the world
 * map. init loads the layout first, because the builders look up their panels in it, and then
 * hooks up the listeners that keep the chat strip and badges current. A switch runs in steps:
 * btnHomeCallback closes the loadResourceFinish_ gate, runSwitchStep flips viewType_ and asks for
 * textures, and the matching load callback enters the scene and opens the gate again. Counts and
 * chat lines are read afresh from bottomBarFeeds at each refresh. The host may be null, so each
 * use of it is checked.
 */
#include "app/views/main/bottom/MainBottomLayer.h"

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/whole/Chat.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Modules.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/UIViewController.h"
#include "app/kit/main/MainScreen.h"
#include "app/kit/overlays/CloudLayer.h"
#include "app/kit/screen/ViewParts.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/mail/MailMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/views/main/bottom/MiniChatView.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"

namespace varo {

namespace {

namespace Chat = WholeDefine::ChatType;
namespace Guide = WholeDefine::guideID;

// One button of the bar: the layout panel that holds it, its picture and the text key of its
// caption.
struct FeatureButton {
    const char* panel;
    const char* icon;
    const char* caption;
};
// The order must match the Feature enum below: a row's index is passed to onFeatureTap and is also
// the button's place in buttons_.
const FeatureButton kFeatures[] = {
    {"panel_1", "icon_pve_1.png", "pve_title"},
    {"panel_2", "icon_bag1.png", "items_proptitle"},
    {"panel_3", "icon_alliance1.png", "rank_title_alliance"},
    {"panel_4", "icon_mail1.png", "mail_tittle"},
    {"panel_5", "icon_box_btn1.png", "TreasureBox"},
};
enum Feature { kPve = 0, kItems, kAlliance, kMail, kMore };

// The guides that learn of every return to the city.
const int64_t kCityReachedGuides[] = {
    Guide::op_alliancePay_64003, Guide::op_alliancePay_64018, Guide::op_alliancePay_64013, Guide::op_alliancePay_64014,
    Guide::op_alliancePay_64015, Guide::op_alliancePay_64016, Guide::op_alliancePay_64019,
};

// The badge at the holder's top-right corner.
void placeBadge(BadgeLayer& badge, plat::Node&) {
    badge.setAnchorPoint({0.5f, 0.5f});
    badge.setPosition(80, 83);
}

}  // namespace

// A null host is accepted; the registration at the end of the file passes one.
std::shared_ptr<MainBottomLayer> MainBottomLayer::create(BottomBarHost* host) {
    return plat::makeNode<MainBottomLayer>(plat::constructWith(host));
}

MainBottomLayer::MainBottomLayer(BottomBarHost* host) : host_(host), channel_(Chat::COUNTRY_CHAT) {
    setName("MainBottomLayer");
}

void MainBottomLayer::init() {
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    // A layout that does not load leaves an empty root, and the builders go on with whatever
    // widgets they find.
    plat::Node::Ptr root = loaded ? loaded->root : plat::Node::create();
    const plat::Size size = root->getContentSize();
    setContentSize(size);
    // No touch on the bar reaches the city beneath.
    auto shield = plat::ui::Layout::create();
    shield->setName("bottom_shield");
    shield->setContentSize(size);
    shield->setTouchEnabled(true);
    shield->setSwallowTouches(true);
    // Below the root at 0, so the layout's own widgets lie above the shield and it takes what they
    // leave.
    addChild(shield, -1);
    addChild(root, 0);
    if (auto* top = widget("panel_top")) panelTop_ = top->getContentSize().height;
    if (auto* bottom = widget("panel_bottom")) panelBottom_ = bottom->getContentSize().height;

    buildButtons();
    buildHome();
    buildChat();
    buildLights();
    viewType_ = kViewCity;
    listen();
    // Opens the gate: btnHomeCallback ignores calls while this is false.
    loadResourceFinish_ = true;
    setMailBadge();
    updateAllianceData();
    setGiftBadge();
    registerGuideWidgets();
    buildToDoButton();
    bottomBarFeeds().refreshToDoList();
    startTodoScheduler();
}

void MainBottomLayer::onEnter() {
    plat::Node::onEnter();
    // This fills the strip only while channel_ is COUNTRY_CHAT; on the alliance channel the call
    // returns early and the strip keeps its content.
    setContentByChannel(Chat::COUNTRY_CHAT);
}

// --- building ---

void MainBottomLayer::buildButtons() {
    for (int i = 0; i < 5; ++i) {
        const FeatureButton& f = kFeatures[i];
        auto holder = plat::Node::create();
        holder->setName(std::string("btn_") + f.panel);
        holder->setContentSize({kButtonWidth, kButtonHeight});
        auto button = UIPushButton::create("icon_bottom_btn1.png");
        button->setName("btn_bg");
        button->setPosition(43, 41);
        // The index is captured by value, so each button keeps its own after the loop moves on.
        functionCommon::registerButtonEvent(button.get(), [this, i](UIButton&) { onFeatureTap(i); });
        holder->addChild(button, 0);
        auto icon = plat::Sprite::create(f.icon);
        icon->setName("img_icon");
        icon->setPosition(43, 53);
        holder->addChild(icon, 1);
        auto caption = functionCommon::createTextWithBg({}, i18nText(f.caption), "Arial-BoldMT", true);
        caption->setName("lab_caption");
        caption->setPosition(43, 18);
        // A long caption (some languages) shrinks to the holder's width.
        if (auto* text = caption->getChildByTag(functionCommon::kTextWithBgLabelTag)) {
            const float width = text->getContentSize().width;
            // Leaves 4 units of the holder's width free. A label twice as wide as the limit is
            // drawn at half scale; a shorter one keeps its size.
            if (width > kButtonWidth - 4) text->setScale((kButtonWidth - 4) / width);
        }
        holder->addChild(caption, 2);
        // Only a raw pointer is kept: the parent chosen below owns the holder. Pushing it whether
        // or not the panel exists keeps buttons_ in step with kFeatures.
        buttons_.push_back(holder.get());
        if (auto* panel = widget(f.panel))
            panel->addChild(holder, 0);
        else
            addChild(holder, 1);
    }
}

// Gives null for an index with no button, which the badge setters test before they draw.
plat::Node* MainBottomLayer::featureButton(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[index] : nullptr;
}

void MainBottomLayer::buildHome() {
    homeIcon_ = widget("img_home");
    // The icon shows where a tap leads, so the city starts with the world picture.
    setHomeIcon(kIconWorld);
    if (auto* tapArea = widget("img_btn_bg"))
        functionCommon::registerWidgetTouchEventListener(tapArea, [this](plat::ui::Widget& w) { btnHomeCallback(&w); });
}

void MainBottomLayer::setHomeIcon(const char* image) {
    if (auto* view = dynamic_cast<plat::ui::ImageView*>(homeIcon_)) view->loadTexture(image);
    homeImage_ = image;
}

void MainBottomLayer::buildChat() {
    auto* panel = widget("panel_chat");
    if (!panel) return;
    const plat::Size area = panel->getContentSize();
    // In a panel 400 wide the preview is 350 wide and starts at 44, which leaves 44 free on the
    // left and 6 on the right.
    auto chat = MiniChatView::create({area.width - 50, area.height});
    chat->setPosition(44, 0);
    miniChat_ = chat.get();
    panel->addChild(chat, 1);
    functionCommon::registerWidgetTouchEventListener(panel, [this](plat::ui::Widget&) { onChatTap(); });
}

void MainBottomLayer::buildLights() {
    for (int i = 1;; ++i) {
        // The run of lights ends at the first number the layout lacks.
        auto* light =
            widgets_.optional("img_mid_" + std::to_string(i), "the run of lights ends at the first number missing");
        if (!light) break;
        light->setVisible(false);
        lights_.push_back(light);
    }
    // No timer without lights, as stepLights takes a remainder by their number.
    if (lights_.empty()) return;
    lightsTimer_ = schedule([this](double) { stepLights(); }, kLightStep);
}

// Toggles one light per step. With three lights, steps 1 to 3 switch them on in turn and steps 4
// to 6 switch them off in the same order, so a full cycle takes twice as many steps as there are
// lights.
void MainBottomLayer::stepLights() {
    if (lights_.empty()) return;
    auto* light = lights_[lightIndex_];
    light->setVisible(!light->isVisible());
    lightIndex_ = (lightIndex_ + 1) % lights_.size();
}

// --- listeners ---

void MainBottomLayer::listen() {
    own(mgr<ChatMgr>().addModuleEventListener([this](const ChatMgr::ChatChanged& e) {
        if (e.op != WholeDefine::OperateType::ADD) return;
        if (bottomBarFeeds().chatListEmpty()) return;
        // The message's own type goes before the event's when there is a message.
        // setContentByChannel then drops what does not belong on the current channel.
        setContentByChannel(e.msg ? e.msg->chatType : e.chatType);
    }));
    auto& bus = gViewEvent();
    own(bus.addEventListener([this](const ViewEvents::ChatSwitchChange& e) { chatOpen_ = e.open; }));
    own(bus.addEventListener([this](const ViewEvents::ChatChannelChange& e) { onChatChannelChange(e.channel); }));
    own(mgr<MailMgr>().addModuleEventListener<MailMgr::MailChanged>([this] { setMailBadge(); }));
    // One handler for six events: the badge count is worked out anew from all its terms, so it
    // does not matter which of them changed.
    auto alliance = [this] { updateAllianceData(); };
    own(bus.addEventListener<ViewEvents::EnterAlliance>(alliance));
    own(mgr<AllianceBaseMgr>().addEventListener<AllianceBaseMgr::InviteListRefresh>(alliance));
    own(mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AllianceHelpListRefresh>(alliance));
    own(mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::DeclareDataBack>(alliance));
    own(mgr<AllianceBaseMgr>().addEventListener<AllianceBaseMgr::AllianceApplyListRefresh>(alliance));
    own(mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AlliancePayBack>(alliance));
    own(mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AllianceGiftListRefresh>([this] { setGiftBadge(); }));
    // init does not draw this badge; its count comes when the chest data arrives.
    own(mgr<ChestsMgr>().addEventListener<ChestsMgr::TreasureBoxChestsData>([this] { setBoxBadge(); }));
    // Returning to the root screen starts the prompt's waiting time from zero.
    own(bus.addEventListener<ViewEvents::NavigationPopToRoot>([this] { startTodoScheduler(); }));
}

// The back handler and the timers capture this layer, so their handles are dropped before the base
// class cleans up.
void MainBottomLayer::onCleanup() {
    handleBack_ = {};
    todoTimer_ = {};
    lightsTimer_ = {};
    coverLater_ = {};
    plat::Node::onCleanup();
}

// --- the switch ---

void MainBottomLayer::btnHomeCallback(plat::Node*, std::optional<MapPoint> tile, bool notShowCloud) {
    // A second tap during a switch is ignored. Each path from here must reach a load callback,
    // since only those set the flag again and a missed one would leave the home button dead.
    if (!loadResourceFinish_) return;
    loadResourceFinish_ = false;
    // Kept for loadMapResourceFinish, which runs after the textures are in. A call without a tile
    // clears an earlier one.
    gotoTilePos_ = tile;
    if (notShowCloud) {
        runSwitchStep();
        return;
    }
    // A cover already up (another transition's) would hold on to the step
    // until it next covers the screen: the switch goes on under it now.
    if (CloudLayer::current()) {
        runSwitchStep();
        return;
    }
    CloudLayer::show(plat::weakly(this, &MainBottomLayer::runSwitchStep));
    // No scene to put the cover on: nothing would ever run the step.
    if (!CloudLayer::current()) runSwitchStep();
}

// Flips the view before the textures are loaded, so viewType_ already names the target while the
// old scene may still be up. The to-do button is hidden on the map and comes back for the city.
void MainBottomLayer::runSwitchStep() {
    auto& loader = mgr<ResLoadMgr>();
    if (viewType_ == kViewMap) {
        // In the city Back no longer belongs to the bar; the handler is added again on the next
        // trip to the map.
        handleBack_ = {};
        viewType_ = kViewCity;
        setHomeIcon(kIconWorld);
        if (todoButton_) todoButton_->setVisible(true);
        loader.setTexture({"main"}, plat::weakly(this, &MainBottomLayer::loadMainResourceFinish));
        return;
    }
    // Announced before loading starts; the map itself is attached in loadMapResourceFinish, once
    // it has been entered.
    mapJumps_.expectMap();
    viewType_ = kViewMap;
    setHomeIcon(kIconCity);
    if (todoButton_) todoButton_->setVisible(false);
    // On the map Back does the same as a tap on the home button. The test keeps a second handler
    // from being added while one is active.
    if (!handleBack_.active())
        handleBack_ = gViewEvent().addBackEventView(this, [this] { btnHomeCallback(homeIcon_); });
    loader.setTexture({"map"}, plat::weakly(this, &MainBottomLayer::loadMapResourceFinish));
}

void MainBottomLayer::loadMapResourceFinish() {
    if (host_) {
        // Open screens are popped first, then the map is entered at the stored tile, which is
        // cleared only after this use.
        host_->popToRootScene();
        host_->enterWorldMap(gotoTilePos_);
    }
    mapJumps_.attach(host_ ? host_->worldMap() : nullptr);
    gotoTilePos_.reset();
    // The guide's targets are handed over again after each switch, here and on the way back to the
    // city.
    registerGuideWidgets();
    loadResourceFinish_ = true;
    // The cover stays for kCoverLinger after the map is entered, while the way back to the city
    // hides it at once. A tap in that time finds a cover already up and switches beneath it.
    coverLater_ = scheduleOnce([] { CloudLayer::hide(); }, kCoverLinger);
}

void MainBottomLayer::loadMainResourceFinish() {
    // Detached before the city is entered, so mapJumps_ does not hold on to the map being left.
    mapJumps_.detach();
    if (host_) {
        host_->popToRootScene();
        host_->enterMainCity();
    }
    startTodoScheduler();
    registerGuideWidgets();
    loadResourceFinish_ = true;
    CloudLayer::hide();
    // Sent last, when the city is entered and the guide widgets are registered, so that a guide
    // reacting to it finds its targets.
    for (int64_t id : kCityReachedGuides) mgr<GuideMgr>().dispatchModuleEvent(GuideMgr::GuideFinished{id});
}

// --- taps ---

void MainBottomLayer::openScreen(const ScreenName& name) {
    auto& registry = ScreenRegistry::global();
    const ScreenEntry* entry = registry.find(name.str());
    if (host_ && entry && entry->kind == ScreenKind::Screen) {
        auto screen = std::dynamic_pointer_cast<UIViewController>(registry.make(name));
        if (screen) {
            host_->initNavigationController(screen);
            return;
        }
    }
    // Without the main layer (or for a name no screen has) the registry
    // shows it, or says why it cannot.
    registry.open(name);
}

void MainBottomLayer::onFeatureTap(int index) {
    switch (index) {
        case kPve:
            openScreen(VARO_SCREEN("PVEMainController"));
            break;
        case kItems:
            openScreen(VARO_SCREEN("ShopBagviewController"));
            break;
        case kAlliance:
            if (bottomBarFeeds().inAlliance()) {
                openScreen(VARO_SCREEN("AllianceViewController"));
            } else {
                openScreen(VARO_SCREEN("AllianceCreateController"));
                // Opened after the create screen, for a player who is in no alliance.
                ScreenRegistry::global().open(VARO_SCREEN("NotJoinAllianceView"));
            }
            break;
        case kMail:
            openScreen(VARO_SCREEN("MailController"));
            break;
        case kMore:
            // The data is asked for before the screen opens.
            bottomBarFeeds().requestChestsData();
            openScreen(VARO_SCREEN("TreasureBoxController"));
            break;
        default:
            break;
    }
}

void MainBottomLayer::onChatTap() {
    // One chat screen at a time: the flag is set below once the screen has opened, and
    // ChatSwitchChange updates it from then on.
    if (chatOpen_) return;
    plat::Record args = plat::Record::object();
    args["channel"] = channel_;
    // A chat screen that does not open leaves the strip answering its next
    // tap (the registry's line names the screen).
    if (!ScreenRegistry::global().open(VARO_SCREEN("ChatController"), args)) return;
    chatOpen_ = true;
}

void MainBottomLayer::onChatChannelChange(int64_t channel) {
    // The alliance channel is taken only while the player is in an alliance; any other request
    // falls back to COUNTRY_CHAT. channel_ has to be set before the refresh, which compares
    // against it.
    if (channel == Chat::UNION_CHAT && bottomBarFeeds().inAlliance())
        channel_ = Chat::UNION_CHAT;
    else
        channel_ = Chat::COUNTRY_CHAT;
    setContentByChannel(channel_);
}

// --- the chat preview ---

void MainBottomLayer::setContentByChannel(int64_t chatType) {
    // A line from another channel leaves the strip as it is, but system messages pass on either
    // channel.
    if (channel_ != chatType && chatType != Chat::SYSTEM_MESSAGE_CHAT) return;
    if (auto* person = widget("img_person")) person->setVisible(channel_ != Chat::UNION_CHAT);
    if (auto* alliance = widget("img_alliance")) alliance->setVisible(channel_ == Chat::UNION_CHAT);
    // Follows the type of the message, not channel_: a system message that arrives while the strip
    // is on the alliance channel reads the kingdom's newest lines.
    const bool kingdom = chatType != Chat::UNION_CHAT;
    NewestChat newest = bottomBarFeeds().newestChat(kingdom);
    auto isSystem = [](const ChatLine& l) { return l.chatType == Chat::SYSTEM_MESSAGE_CHAT; };
    const bool exist = newest.line.has_value();
    ChatLine shown = exist ? *newest.line : ChatLine{};
    // A copy, like shown above, so the sender's name can be replaced by the "chat_system" text
    // without touching what the feed returned.
    std::optional<ChatLine> previous = newest.previous;
    if (exist && kingdom) {
        if (isSystem(shown)) shown.name = i18nText("chat_system");
        if (previous && isSystem(*previous)) previous->name = i18nText("chat_system");
    }
    // With no line to show, an empty one is passed and exist tells the view so.
    if (miniChat_) miniChat_->pushChatContent(shown, channel_, previous, exist);
}

// --- badges ---

void MainBottomLayer::setMailBadge() {
    if (auto* holder = featureButton(kMail))
        mailBadge_.setCount(*holder, bottomBarFeeds().unreadMails(), placeBadge, kBadgeZ);
}

void MainBottomLayer::updateAllianceData() {
    if (auto* holder = featureButton(kAlliance))
        allianceBadge_.setCount(*holder, allianceBadgeCount(bottomBarFeeds().allianceTerms()), placeBadge, kBadgeZ);
}

void MainBottomLayer::setGiftBadge() {
    if (auto* holder = featureButton(kAlliance))
        giftBadge_.setCount(*holder, bottomBarFeeds().allianceGifts(), placeBadge, kBadgeZ);
}

void MainBottomLayer::setBoxBadge() {
    if (auto* holder = featureButton(kMore))
        boxBadge_.setCount(*holder, bottomBarFeeds().boxesWaiting(), placeBadge, kBadgeZ);
}

// --- the to-do prompt ---

void MainBottomLayer::buildToDoButton() {
    // The to-do feature's button, over the left side column's lowest button.
    auto button = makePart("WidgetToDo");
    if (!button) return;
    const plat::Size size = button->getContentSize();
    // Centred in the side column: a button 60 wide in a column 100 wide starts 20 from its left
    // edge. Its height is counted from the top of the bar.
    button->setPosition(mainscreen::kSideColumnX + (mainscreen::kSideColumnWidth - size.width) / 2,
                        allBottomHeigh() + kToDoButtonRaise);
    todoButton_ = button.get();
    addChild(button, 1);
}

void MainBottomLayer::startTodoScheduler() {
    // Dropping the old timer first makes each call start a full new period and keeps two from
    // running together. Five minutes give 300 seconds; zero or less leaves the prompt off.
    todoTimer_ = {};
    const double period = 60.0 * static_cast<double>(bottomBarFeeds().todoTipMinutes());
    if (period <= 0) return;
    todoTimer_ = schedule([this](double) { todoTick(); }, period);
}

void MainBottomLayer::todoTick() {
    auto stack = gNavigationController();
    // The prompt comes up only in the city view and while the navigation controller has no parent.
    // A skipped tick is not made up for; the timer tries again after the next period.
    if (!stack || stack->getParent() || viewType_ != kViewCity) return;
    auto& feeds = bottomBarFeeds();
    if (!feeds.todoTipTag()) return;
    // Refreshed before the layer pops up, since the last refresh may be a whole period old.
    feeds.refreshToDoList();
    feeds.popTodoLayer();
}

// --- the tutorial ---

void MainBottomLayer::registerGuideWidgets() {
    auto* guide = &mgr<GuideMgr>();
    plat::Node* pve = featureButton(kPve);
    plat::Node* pveTap =
        plat::ui::expectWidget(pve ? pve->getChildByName("btn_bg") : nullptr, widgets_.owner(), "btn_bg");
    plat::Node* alliance = featureButton(kAlliance);
    plat::Node* chat = widget("panel_chat");
    // This step carries its own action, which opens the PVE screen through the same path as a tap.
    guide->SetGuideWidget(Guide::op_PveOne, 3, pveTap, [this](plat::Node&) { onFeatureTap(kPve); });
    guide->SetGuideWidget(Guide::op_alliancePay_64004, 2, homeIcon_);
    guide->SetGuideWidget(Guide::op_Expedition, 2, homeIcon_);
    guide->SetGuideWidget(Guide::op_WarHalls_Finish, 2, pveTap);
    guide->SetGuideWidget(Guide::op_HeroExpAltar_Finish, 2, pveTap);
    guide->SetGuideWidget(Guide::op_Upgrade_Castle, 6, pveTap);
    guide->SetGuideWidget(Guide::op_alliancePay_64004, 1, homeIcon_);
    guide->SetGuideWidget(Guide::op_secretary_3_1, 2, pveTap);
    guide->SetGuideWidget(Guide::op_secretary_3_2, 2, homeIcon_);
    guide->SetGuideWidget(Guide::op_secretary_3_3, 2, homeIcon_);
    guide->SetGuideWidget(Guide::op_secretary_3_4, 2, homeIcon_);
    guide->SetGuideWidget(Guide::op_secretary_4_3, 3, alliance);
    guide->SetGuideWidget(Guide::op_secretary_4_4, 2, chat);
}

namespace {
// Opened through the registry, the bar has no host: its feature screens go through ScreenRegistry,
// and a switch changes icon, textures and state without entering a scene.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "MainBottomLayer", ScreenKind::Window, [](const plat::Record&) { return MainBottomLayer::create(nullptr); },
    ScreenOptions().z(4)};
}  // namespace

}  // namespace varo
