/*
 * Shows one captive of the current city's prison and lets the player release, execute, ransom or
 * rename it. The factory copies the prisoner into data_, subscribes to the managers and builds the
 * layout, so data_ has to be filled before loadView runs. From then on the prisoner's index is the
 * key: countdowns, requests and refreshes look the captive up by it again. A one-second timer
 * redraws the two countdowns, while manager events replace data_ or close the screen. Closing goes
 * through popSelf, which acts once, and onCleanup drops the subscriptions and the hero's animation
 * file.
 */
#include "app/views/prison/PrisonerInfoController.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/NamedItems.h"
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/building/BuildingInfoController.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/ErrHandle.h"
#include "app/models/TipWindow.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/prison/PrisonTexts.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr float kSmallScreen = 960;
constexpr float kSmallScale = 0.7f;
constexpr float kPortraitSize = 240;
constexpr int64_t kRenameItem = SpecialItem::PRISONER_CHANGE_NAME;

// The title is a text key too, translated here. Without a tip window host nothing is shown.
void openTip(const std::string& title, const char* key) {
    SimpleTipParam tip;
    tip.title = i18nText(title);
    tip.content = i18nText(key);
    tip.textKey = key;
    if (TipWindow* host = ErrHandle::tipWindow()) host->openSimpleTip(tip, PrisonerInfoController::kZOrder);
}

// Unlike the title, the content arrives already translated, with its key passed beside it. The
// action sits behind the left button, so if there is no host to show the tip, the action does not
// run at all.
void openConfirm(const char* title, const std::string& content, const char* key, std::function<void()> confirm) {
    SureTipParam tip;
    tip.title = i18nText(title);
    tip.content = content;
    tip.textKey = key;
    tip.lBtnCallback = std::move(confirm);
    if (TipWindow* host = ErrHandle::tipWindow()) host->openSureTip(tip, PrisonerInfoController::kZOrder);
}
}  // namespace

std::shared_ptr<PrisonerInfoController> PrisonerInfoController::create(const Prisoner& data) {
    std::shared_ptr<PrisonerInfoController> screen(new PrisonerInfoController());
    screen->setName(kScreenName);
    screen->data_ = data;
    // The screen owns these subscriptions, so the lambdas hold a bare pointer: a shared one would
    // make the screen keep itself alive. The pointer must not outlive the screen, which is why
    // onCleanup clears listeners_.
    screen->listeners_ += mgr<HeroMgr>().addEventListener([s = screen.get()](const HeroMgr::OtherHeroNameSuccess& e) {
        s->widgets_.require<plat::ui::Text>("lab_name").setString(e.heroName);
    });
    // Events for other items are ignored. For the rename item this carries on from
    // btnChangeCallBack, which sends a player without the item to PropWindow: once the item's
    // event arrives, the name window opens by itself.
    screen->listeners_ += mgr<ItemCenter>().addEventListener([s = screen.get()](const ItemCenter::NameRefresh& e) {
        if (e.objID == kRenameItem) s->setChangeName();
    });
    // Held for the call: a prisoner gone pops the screen.
    screen->listeners_ += mgr<CityMgr>().addEventListener<CityMgr::PrisonDataRefresh>(
        plat::weakly(screen, &PrisonerInfoController::refreshPrisonData));
    screen->loadView();
    return screen;
}

void PrisonerInfoController::onEnter() {
    SimpleControllerBase::onEnter();
    // Entering again, for instance after another screen lay on top, must not subscribe a second
    // time, so a live subscription is kept.
    if (timeListener_.active()) return;
    timeListener_ = mgr<CityMgr>().addEventListener([this](const CityMgr::PrisonRefreshTime& e) { refreshData(e); });
}

void PrisonerInfoController::loadView() {
    if (loaded_) return;
    // The factory has already called this, so a later call returns at once. The flag is set before
    // the layout is read, so a layout that fails to load is not tried again and the screen stays
    // bare, with no buttons connected.
    loaded_ = true;
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    // The content takes the window's height less the title bar. With a window 1136 high, root and
    // background become 1035 high and the background is centred at 517.5.
    loaded->root->setContentSize({win.width, win.height - kTitleBarHeight});
    (contentLayer() ? contentLayer() : this)->addChild(loaded->root);
    if (auto* bg = widgets_.get("img_bg")) {
        bg->setContentSize({bg->getContentSize().width, win.height - kTitleBarHeight});
        bg->setPosition(bg->getPositionX(), (win.height - kTitleBarHeight) / 2);
    }
    auto connect = [&](const char* name, void (PrisonerInfoController::*action)()) {
        widgets_.require<UIButton>(name).onButtonClicked(
            plat::weakly(this, [action](PrisonerInfoController& self, ButtonEvent&) { (self.*action)(); }));
    };
    connect("btn_release", &PrisonerInfoController::btnReleaseCheck);
    connect("btn_kill", &PrisonerInfoController::btnKillCheck);
    connect("btn_blackmail", &PrisonerInfoController::btnBlackmailCheck);
    connect("btn_mail", &PrisonerInfoController::btnMailCheck);
    connect("btn_change_name", &PrisonerInfoController::btnChangeCallBack);
    initData();
    translateWidget();
}

void PrisonerInfoController::translateWidget() {
    setTitle(i18nText("prison_title"));
    auto text = [this](const char* name, const char* key) {
        widgets_.require<plat::ui::Text>(name).setString(i18nText(key));
    };
    text("lab_release_title", "release_time_str");
    text("lab_kill_title", "kill_time_str");
    auto caption = [this](const char* name, const char* key) {
        widgets_.require<UIButton>(name).setButtonLabelString(i18nText(key));
    };
    caption("btn_release", "prison_btn_release");
    caption("btn_kill", "prison_btn_kill");
    caption("btn_mail", "prison_btn_mail");
    refreshBlackMailButton();
}

void PrisonerInfoController::initData() {
    const int64_t kind = data_.heroID.ObjectID;
    // The hero kind names the animation: kind 7 would look for "7_animation.json" and play the
    // armature "7_animation". The file is checked first, because a hero without one falls back to
    // its portrait.
    if (auto* panel = widgets_.get("panel_hero")) {
        plat::Node::Ptr figure;
        const std::string file = std::to_string(kind) + "_animation.json";
        if (plat::FileUtils::shared().isFileExist(file)) {
            auto& data = plat::ArmatureDataManager::shared();
            data.addArmatureFileInfo(file);
            // Remembered so that onCleanup can unload exactly this file. It stays empty when the
            // portrait is used, and then there is nothing to unload.
            armatureFile_ = file;
            auto armature = plat::Armature::create(std::to_string(kind) + "_animation");
            armature->getAnimation().play("Animation1");
            figure = armature;
        } else {
            // Without the hero's figure its portrait stands in.
            factory::ImageParams image;
            image.image = prison::portraitOf(kind);
            image.size = plat::Size{kPortraitSize, kPortraitSize};
            figure = factory::newImageView(image);
        }
        figure->setName("hero_figure");
        const plat::Size size = panel->getContentSize();
        figure->setPosition(size.width / 2, size.height / 2);
        // Applies to figure and portrait alike: on a window less than 960 high, the 240 portrait
        // is drawn at 168.
        if (plat::Director::shared().getWinSize().height < kSmallScreen) figure->setScale(kSmallScale);
        panel->addChild(figure);
    }
    widgets_.require<plat::ui::Text>("lab_name").setString(prison::heroName(data_));
    refreshTimeView();
}

void PrisonerInfoController::viewDidLoad() {
    // Drawn once right away, since the timer's first tick comes only after a second.
    refreshTimeView();
    timer_ = schedule([this](double) { refreshTimeView(); }, 1.0);
}

void PrisonerInfoController::refreshTimeView() {
    // By the prisoner's own index: two captives of one hero kind keep apart.
    const CityItem* city = prison::currentCity();
    // The pair holds the execution time first and the release time second, the reverse of the
    // order in which the labels are filled below. Without a current city both count as 0.
    const auto [execute, release] =
        city ? city->getExecutedTimeAndReleaseTimeByIndex(data_.index) : std::pair<int64_t, int64_t>{0, 0};
    widgets_.require<plat::ui::Text>("lab_release_time")
        .setString(functionCommon::getTimeStringBySeconds(double(release)));
    widgets_.require<plat::ui::Text>("lab_kill_time")
        .setString(functionCommon::getTimeStringBySeconds(double(execute)));
}

void PrisonerInfoController::refreshBlackMailButton() {
    widgets_.require<UIButton>("btn_blackmail").setButtonLabelString(i18nText("black_mail_str"));
}

void PrisonerInfoController::btnReleaseCheck() {
    // Nothing is sent yet: releasePrisoner runs only from the confirmation, through a weak
    // reference, so the open tip does not keep this screen alive.
    openConfirm("notice", i18nText("prison_release_personer"), "prison_release_personer",
                plat::weakly(this, &PrisonerInfoController::releasePrisoner));
}

void PrisonerInfoController::releasePrisoner() {
    mgr<CityMgr>().ReleaseHero(data_.index);
    // The screen leaves without waiting for the server. When the prison push later reports the
    // captive gone, popped_ is already set and the second popSelf does nothing.
    popSelf();
}

void PrisonerInfoController::btnKillCheck() {
    const CityItem* city = prison::currentCity();
    // The castle's level is tested before the time, so a captive that fails both tests shows the
    // level tip. Having no city counts as a level too low.
    if (!city || city->GetBuildingLevel(Build_Cate::Build_Castle).first < prison::kCastleLevelToExecute) {
        openTip("notice", "prison_kill_lv_not_enough");
        return;
    }
    // Any time left blocks the execution; 0 lets it through. The test is made at the tap, and
    // executeHero does not repeat it after the confirmation.
    if (city->getExecutedTimeAndReleaseTimeByIndex(data_.index).first > 0) {
        openTip("notice", "prison_can_not_kill");
        return;
    }
    openConfirm("execute_hero", i18nText("execute_hero_check"), "execute_hero_check",
                plat::weakly(this, &PrisonerInfoController::executeHero));
}

void PrisonerInfoController::executeHero() {
    mgr<CityMgr>().ExecuteHero(data_.index);
    popSelf();
}

void PrisonerInfoController::btnBlackmailCheck() {
    // Past the limit a plain notice takes the place of the offer, and no ransom window is built.
    if (data_.blackmailNum > prison::kMostRansoms) {
        ScreenRegistry::global().open(
            VARO_SCREEN("WindowWithALabel"),
            {{"title", i18nText("tip_default_title")}, {"text", i18nText("black_mail_beyond_times_tip")}});
        return;
    }
    const prison::RansomOffer offer = prison::ransomOffer(data_);
    SimpleWindow::Param p;
    p.title = i18nText("black_mail_str");
    p.content = offer.text;
    // Both values are copied for the button's callback, which therefore needs nothing from this
    // screen. They are those of the moment the window opened: a push that replaces data_ meanwhile
    // does not change what the button does.
    const bool demanded = data_.blackmail != 0;
    const int64_t index = data_.index;
    // A ransom already demanded is not asked again: the button only closes.
    p.lBtnCallback = [demanded, index] {
        if (!demanded) mgr<HeroMgr>().BlackMailHero(index);
    };
    auto window = SimpleWindow::create(std::move(p));
    window->setName("ransom_window");
    if (auto* close = window->closeButton()) {
        // The ransom table, beside the close button.
        auto table = UIPushButton::create("btn_bg.png");
        table->setName("btn_ransom_table");
        auto icon = plat::ui::ImageView::create("icon_skill_1.png");
        table->addChild(icon);
        // The position is taken from the close button, 70 to its left, so the table button has to
        // join the same parent for the coordinates to match.
        table->setPosition(close->getPositionX() - 70, close->getPositionY());
        table->onButtonClicked([](ButtonEvent&) {
            NewStyleFormParam form;
            form.title = i18nText("black_mail_str");
            form.info = infoSectionsOf(MoreInfoLogic::getBlackMailInfo());
            functionCommon::addWidgetToCurWindow(NewStyleForm::create(std::move(form)), kZOrder);
        });
        if (close->getParent()) close->getParent()->addChild(table);
    }
    functionCommon::addWidgetToCurWindow(window, kZOrder);
}

void PrisonerInfoController::btnMailCheck() {
    ScreenRegistry::global().open(VARO_SCREEN("KillHeroBuffWindow"), {{"index", data_.index}});
}

void PrisonerInfoController::btnChangeCallBack() {
    // One item in the bag is enough to go straight to the name window. Otherwise PropWindow opens
    // for the item, and the NameRefresh listener set up in create continues from there.
    if (mgr<BagMgr>().GetCountByOID(kRenameItem) >= 1) {
        setChangeName();
        return;
    }
    ScreenRegistry::global().open(VARO_SCREEN("PropWindow"), {{"objID", kRenameItem}});
}

void PrisonerInfoController::setChangeName() {
    const CityItem* city = prison::currentCity();
    plat::Record args = {{"title", i18nText("title_change_name")}, {"changeobj", kRenameItem}, {"index", data_.index}};
    // The city is added only when there is one; the window opens either way, with the captive's
    // index.
    if (city) args["cityID"] = {{"ObjectID", city->id().ObjectID}, {"PrivateID", city->id().PrivateID}};
    ScreenRegistry::global().open(VARO_SCREEN("ChangeNameWindow"), args);
}

void PrisonerInfoController::refreshPrisonData() {
    // The push does not say which captive changed, so this one is looked up by its index. If it is
    // still there, the copy is replaced before the button and countdowns are redrawn from it.
    if (auto now = prison::prisonerAt(data_.index)) {
        data_ = *now;
        refreshBlackMailButton();
        refreshTimeView();
        return;
    }
    popSelf();  // released, executed or gone
}

void PrisonerInfoController::refreshData(const CityMgr::PrisonRefreshTime& event) {
    // The event may concern any captive, so both captor and hero must match this one. If the
    // prison holds nobody at the event's index, the old copy stays and only the countdowns are
    // redrawn.
    if (event.playerID != data_.captorID || event.heroID != data_.heroID) return;
    if (auto now = prison::prisonerAt(event.index)) data_ = *now;
    refreshTimeView();
}

void PrisonerInfoController::popSelf() {
    // Several paths lead here, such as a confirmed release followed by the push that reports it.
    // Without this flag the second could pop again.
    if (popped_) return;
    popped_ = true;
    timer_.cancel();
    // A pop takes the topmost screen, so it is made only while this one is on top; otherwise it
    // would remove whatever lies over it.
    if (auto* stack = navigationController(); stack && stack->topViewController() == this)
        stack->popViewControllerAnimated(true);
}

void PrisonerInfoController::onCleanup() {
    // Undoes the addArmatureFileInfo of initData, using the name kept there.
    if (!armatureFile_.empty()) plat::ArmatureDataManager::shared().removeArmatureFileInfo(armatureFile_);
    timer_.cancel();
    timeListener_.cancel();
    listeners_.clear();
    SimpleControllerBase::onCleanup();
}

namespace {

Prisoner infoPrisonerOf(const plat::Record& args) {
    // Both forms of arguments are accepted: {"data": {"index": 2}} and {"index": 2} give prisoner
    // 2, and arguments without an index give prisoner 1. The object test comes first so that
    // "data" is looked for only in a record that has keys.
    const plat::Record& source = args.is_object() && args.contains("data") ? args["data"] : args;
    const int64_t index = plat::field<int64_t>(source, "index", 1);
    if (auto found = prison::prisonerAt(index)) return *found;
    plat::logWarnf("PrisonerInfoController: the prison holds no prisoner {}", index);
    // An unknown index still yields a screen, built on a blank prisoner that keeps the index. The
    // next prison push looks that index up again and closes the screen if it is still vacant.
    Prisoner none;
    none.index = index;
    return none;
}

// args: {index} of a prisoner of the current city's prison.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    PrisonerInfoController::kScreenName, ScreenKind::Screen,
    [](const plat::Record& args) { return PrisonerInfoController::create(infoPrisonerOf(args)); },
    ScreenOptions().demo(R"({"index": 1})")};

}  // namespace

}  // namespace varo
