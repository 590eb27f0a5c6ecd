#include "app/views/main/side/SideButtons.h"

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/WholeDefine.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/main/side/SideButtonFeeds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Layout.h"

namespace varo {

// --- the base ---

std::shared_ptr<BaseTypeButton> BaseTypeButton::create(BaseTypeButtonRecord record) {
    return made(std::shared_ptr<BaseTypeButton>(new BaseTypeButton(std::move(record))));
}

BaseTypeButton::BaseTypeButton(BaseTypeButtonRecord record) : record_(std::move(record)) { setName("BaseTypeButton"); }

void BaseTypeButton::initView() {
    plat::Node::Ptr action;
    if (!record_.btnImage.empty()) {
        auto button = UIPushButton::create(record_.btnImage);
        functionCommon::registerButtonEvent(button.get(), [this](UIButton&) { tap(); });
        width_ = button->getContentSize().width;
        height_ = button->getContentSize().height;
        action = button;
    } else {
        auto panel = plat::ui::Layout::create();
        panel->setContentSize({kPanelSize, kPanelSize});
        panel->setAnchorPoint({0.5f, 0.5f});
        functionCommon::registerWidgetTouchEventListener(panel.get(), [this](plat::ui::Widget&) { tap(); });
        panel->setSwallowTouches(true);
        width_ = height_ = kPanelSize;
        action = panel;
    }
    setContentSize({width_, height_});
    action->setName("actionButton");
    action->setPosition(width_ / 2, height_ / 2);
    action_ = action.get();
    addChild(action, 0);
    if (!record_.innerImage.empty()) {
        auto inner = plat::Sprite::create(record_.innerImage);
        inner->setPosition(width_ / 2, height_ / 2);
        inner_ = inner.get();
        addChild(inner, 1);
    }
    setButtonListener();
    setAnimationJson();
}

void BaseTypeButton::setButtonListener() {}

void BaseTypeButton::setAnimationJson() {
    if (record_.animationJsonName.empty()) return;
    // An animation the resources lack leaves the button still (the event
    // emblems come and go with the purchase events).
    const std::string file = record_.animationJsonName + ".json";
    auto& files = plat::FileUtils::shared();
    if (!files.isFileExist(file) && !files.isFileExist("armature/" + file)) {
        plat::logInfof("{}: no animation file {}", getName(), file);
        return;
    }
    auto armature = functionCommon::createArmature(record_.animationJsonName, record_.animationName);
    if (!armature) return;
    armature->getAnimation().play("Animation1");
    armature->setPosition(width_ / 2, height_ / 2);
    armature->setName("armature");
    armature_ = armature.get();
    addChild(armature, 2);
}

void BaseTypeButton::removeAnimation() {
    if (armature_) {
        armature_->removeFromParent(true);
        armature_ = nullptr;
    }
    if (!record_.animationJsonName.empty())
        plat::ArmatureDataManager::shared().removeArmatureFileInfo(record_.animationJsonName + ".json");
}

void BaseTypeButton::tap() {
    if (record_.callBack) record_.callBack();
}

void BaseTypeButton::onCleanup() {
    if (!record_.animationJsonName.empty())
        plat::ArmatureDataManager::shared().removeArmatureFileInfo(record_.animationJsonName + ".json");
    plat::Node::onCleanup();
}

// --- the labelled button ---

std::shared_ptr<NameLabelButton> NameLabelButton::create(BaseTypeButtonRecord record) {
    return made(std::shared_ptr<NameLabelButton>(new NameLabelButton(std::move(record))));
}

void NameLabelButton::initView() {
    BaseTypeButton::initView();
    auto label = plat::Label::createWithSystemFont(record_.text, "Arial", kLabelSize, {}, plat::TextHAlignment::Center);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(width_ / 2, kLabelRaise);
    label->setName("lab_name");
    label_ = label.get();
    addChild(label, 3);
}

void NameLabelButton::refreshLabelText(const std::string& text) {
    if (label_) label_->setString(text);
}

std::string NameLabelButton::labelText() const { return label_ ? label_->getString() : std::string(); }

// --- the recharge button ---

RechargeEmblem rechargeEmblemFor(int64_t eventID) {
    struct Row {
        int64_t id;
        RechargeEmblem emblem;
    };
    static const Row kRows[] = {
        {200, {"yueduhaoli", -10, 0}}, {201, {"yueduhaoli", -10, 0}},           {202, {"chaojijunguan", -5, -26}},
        {203, {"xinpian", -7, -20}},   {204, {"zhanzhengdaojun", -20, 10}},     {205, {"shejituzhi", -10, 0}},
        {206, {"yueduhaoli", -10, 0}}, {207, {"ramadan_effect", -7, -25}},      {208, {"ramadan_effect", -7, -25}},
        {209, {"yueduhaoli", -10, 0}}, {210, {"officerRecruitment", -10, -20}}, {211, {"zhanzhengdaojun", -20, 10}},
    };
    for (const Row& row : kRows)
        if (row.id == eventID) return {row.emblem.name, row.emblem.x, row.emblem.y + RechargeButton::kRaise};
    return {kRows[0].emblem.name, 0, 0};
}

std::shared_ptr<RechargeButton> RechargeButton::create(std::function<void()> callBack) {
    BaseTypeButtonRecord record;
    record.callBack = std::move(callBack);
    auto button = std::shared_ptr<RechargeButton>(new RechargeButton(std::move(record)));
    button->setName("RechargeButton");
    button->chooseEmblem();
    return made(button);
}

void RechargeButton::chooseEmblem() {
    const int64_t id = sideButtonFeeds().activeTopRechargeEvent().value_or(kNoEvent);
    const RechargeEmblem emblem = rechargeEmblemFor(id);
    record_.animationJsonName = emblem.name;
    record_.animationName = emblem.name;
    correctX_ = emblem.x;
    correctY_ = emblem.y;
}

void RechargeButton::initView() {
    NameLabelButton::initView();
    placeEmblem();
    rechargeListener_ = mgr<RechargeMgr>().addModuleEventListener([this](const RechargeMgr::RechargeChanged& e) {
        if (e.op == WholeDefine::OperateType::CHANGE) refreshRecharge();
    });
    if (sideButtonFeeds().isRechargeDataBack()) startCountdown();
}

void RechargeButton::placeEmblem() {
    if (armature_) armature_->setPosition(width_ / 2 + correctX_, height_ / 2 + correctY_);
    // The emblem is all a player sees of the button: without its animation
    // file a still emblem stands in.
    const bool animated = plat::ArmatureDataManager::shared().isFileLoaded(record_.animationJsonName + ".json");
    if (!animated && !still_) {
        auto still = plat::Sprite::create(kStillEmblem);
        still->setName("img_emblem");
        still_ = still.get();
        addChild(still, 1);
    }
    if (still_) {
        still_->setVisible(!animated);
        still_->setPosition(width_ / 2 + correctX_, height_ / 2 + correctY_);
    }
}

void RechargeButton::refreshRecharge() {
    const std::string before = record_.animationJsonName;
    chooseEmblem();
    if (record_.animationJsonName != before) {
        if (armature_) {
            armature_->removeFromParent(true);
            armature_ = nullptr;
        }
        plat::ArmatureDataManager::shared().removeArmatureFileInfo(before + ".json");
        setAnimationJson();
    }
    placeEmblem();
    startCountdown();
}

void RechargeButton::startCountdown() {
    timer_ = schedule([this](double) { tick(); }, 1.0);
}

void RechargeButton::tick() {
    const int64_t left = sideButtonFeeds().activityTimeLeft();
    if (left > 0) {
        refreshLabelText(functionCommon::getTimeStringBySeconds(static_cast<double>(left)));
        return;
    }
    timer_ = {};
}

void RechargeButton::onCleanup() {
    timer_ = {};
    rechargeListener_ = {};
    NameLabelButton::onCleanup();
}

// --- the activity-set button ---

std::shared_ptr<ActivitySetButton> ActivitySetButton::create(std::function<void()> callBack) {
    BaseTypeButtonRecord record;
    record.btnImage = kImage;
    record.animationJsonName = kSweep;
    record.animationName = kSweep;
    record.callBack = std::move(callBack);
    auto button = std::shared_ptr<ActivitySetButton>(new ActivitySetButton(std::move(record)));
    button->setName("ActivitySetButton");
    return made(button);
}

void ActivitySetButton::initView() {
    BaseTypeButton::initView();
    listener_ = mgr<TaskMgr>().addEventListener<TaskMgr::LimitChallengeDataBack>([this] { refreshBadge(); });
    refreshBadge();
}

void ActivitySetButton::refreshBadge() {
    const LimitChallenge challenge = sideButtonFeeds().limitChallenge();
    if (challenge.isDoing && !challenge.isFinish) {
        long long open = 0;
        for (int64_t status : challenge.taskStatuses)
            if (status == 0) ++open;
        badge_.show(*this, open, {106, 110});
        return;
    }
    badge_.hide();
}

void ActivitySetButton::onCleanup() {
    listener_ = {};
    BaseTypeButton::onCleanup();
}

// --- the alliance activeness button ---

std::shared_ptr<AllianceActivityButton> AllianceActivityButton::create(std::function<void()> callBack) {
    BaseTypeButtonRecord record;
    record.btnImage = kImage;
    record.callBack = std::move(callBack);
    auto button = std::shared_ptr<AllianceActivityButton>(new AllianceActivityButton(std::move(record)));
    button->setName("ActivityBtn");
    return made(button);
}

namespace {
long long sideUnclaimedRewards(const std::vector<AllianceExtMgr::WelfareReward>& list) {
    long long n = 0;
    for (const auto& e : list)
        if (!e.isGet) ++n;
    return n;
}
}  // namespace

void AllianceActivityButton::initView() {
    BaseTypeButton::initView();
    auto& ext = mgr<AllianceExtMgr>();
    payListener_ = ext.addEventListener<AllianceExtMgr::AlliancePayBack>(
        [this] { refreshBadge(sideUnclaimedRewards(mgr<AllianceExtMgr>().getAllianceActivityRewadList())); });
    // A push without a list counts none.
    pointListener_ = ext.addEventListener<AllianceExtMgr::AllianceActivityPointUpdate>(
        [this](const AllianceExtMgr::AllianceActivityPointUpdate& e) { refreshBadge(sideUnclaimedRewards(e.reward)); });
    refreshBadge(sideUnclaimedRewards(ext.getAllianceActivityRewadList()));
}

void AllianceActivityButton::refreshBadge(long long count) {
    const bool had = badge_.badge() != nullptr;
    badge_.setCount(
        *this, count,
        [this](BadgeLayer& b, plat::Node&) {
            b.setAnchorPoint({0.5f, 0.5f});
            b.setPosition(width_ - 8, height_ - 8);
        },
        10);
    if (auto* b = badge_.badge(); b && !had) b->runTipAction();
}

void AllianceActivityButton::onCleanup() {
    payListener_ = {};
    pointListener_ = {};
    BaseTypeButton::onCleanup();
}

// --- the secretary button ---

std::shared_ptr<SecretaryButton> SecretaryButton::create(std::function<void()> callBack) {
    BaseTypeButtonRecord record;
    record.btnImage = kImage;
    record.callBack = std::move(callBack);
    auto button = std::shared_ptr<SecretaryButton>(new SecretaryButton(std::move(record)));
    button->setName("SecretaryButton");
    return made(button);
}

}  // namespace varo
