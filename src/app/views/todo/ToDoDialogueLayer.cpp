#include "app/views/todo/ToDoDialogueLayer.h"

#include "app/Mgr.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Tasks.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/kit/main/MainScreen.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/gViewEvent.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"

namespace varo {

namespace {

const plat::Size kToDoBox{420, 200};

// Does not own the layer. Null when no prompt from showPrompt stands; a prompt opened by its
// screen name is not recorded here.
ToDoDialogueLayer* gOpenToDoPrompt = nullptr;

void toDoOpen(const ScreenName& name) { ScreenRegistry::global().open(name); }

// The first troop building whose training queue is idle; the barracks when
// every one is busy.
int64_t toDoTrainingBuilding() {
    namespace Q = WholeDefine::QueueType;
    const std::pair<int64_t, int64_t> order[] = {{Build_Cate::Build_Barrack, Q::ArmyProQue},
                                                 {Build_Cate::Build_ArmouredBase, Q::ArmoredProQue},
                                                 {Build_Cate::Build_Airport, Q::AirharborProQue}};
    // The order decides when several are idle: with the barracks busy and the other two free, the
    // armoured base is returned.
    for (const auto& [building, queue] : order)
        if (QueueLogic::GetCreateTroopTimeQueue(queue).empty()) return building;
    return Build_Cate::Build_Barrack;
}

class ToDoViewHooks final : public ToDoHooks {
public:
    void showPrompt(const std::string& text, std::function<void()> go) override {
        auto layer = ToDoDialogueLayer::create(text, std::move(go));
        // When the window does not take the layer, no cleanup of a recorded prompt will follow, so
        // the manager is told here that the prompt is gone. Otherwise it would go on counting one
        // as open.
        if (functionCommon::addWidgetToCurWindow(layer, ToDoDialogueLayer::kZOrder))
            gOpenToDoPrompt = layer.get();
        else
            mgr<ToDoMgr>().removePopLayer();
    }
    void closePrompt() override {
        if (gOpenToDoPrompt) gOpenToDoPrompt->close();
    }
    void setCloseCallBack() override {
        if (gOpenToDoPrompt) gOpenToDoPrompt->setCloseCallBack();
    }
    void openGoblinShop() override {
        functionCommon::popToMain();
        toDoOpen(VARO_SCREEN("GoblinShopController"));
    }
    void jumpTo(int64_t category) override {
        namespace B = Build_Cate;
        // A category without a case does nothing. Cases that act on the city or start from the
        // main screen pop the stack first; the others open over what is shown.
        switch (category) {
            case todoCate::activity:
                toDoOpen(VARO_SCREEN("ActivityViewController"));
                return;
            case todoCate::reward:
                toDoOpen(VARO_SCREEN("BonusController"));
                return;
            case todoCate::lottery:
                toDoOpen(VARO_SCREEN("RouletteController"));
                return;
            case todoCate::build:
                functionCommon::popToMain();
                gViewEvent().dispatchEvent(ViewEvents::CityMoveToEmptyBlock{});
                return;
            case todoCate::tech:
                functionCommon::openBuildingLayerByObjID(B::Build_Institute);
                return;
            case todoCate::barrack:
                functionCommon::openBuildingLayerByObjID(toDoTrainingBuilding());
                return;
            case todoCate::defence:
                functionCommon::openBuildingLayerByObjID(B::Build_Wall);
                return;
            case todoCate::march:
                // Without a main screen the march entry has no effect.
                if (MainScreen* main = mainScreen()) main->gotoWorldMapPos();
                return;
            case todoCate::hospital:
                // The hospital has no screen of its own: the first troop
                // building's heal screen serves.
                functionCommon::openTreatController(B::Build_Barrack);
                return;
            case todoCate::limitChallenge:
                functionCommon::popToMain();
                toDoOpen(VARO_SCREEN("LimitedChallengeLayer"));
                return;
            case todoCate::joinAlliance:
                if (AllianceLogic::CheckCurrPlayerInAlliance()) {
                    toDoOpen(VARO_SCREEN("AllianceViewController"));
                } else {
                    toDoOpen(VARO_SCREEN("AllianceCreateController"));
                    toDoOpen(VARO_SCREEN("NotJoinAllianceView"));
                }
                return;
            case todoCate::eliminate:
            case todoCate::exploitation:
                toDoOpen(VARO_SCREEN("CreepsAndResFindLayer"));
                return;
            default:
                return;
        }
    }
};

const bool gToDoHooksInstalled = [] {
    static ToDoViewHooks hooks;
    ToDoMgr::setHooks(&hooks);
    return true;
}();

}  // namespace

ToDoDialogueLayer::Ptr ToDoDialogueLayer::create(const std::string& text, std::function<void()> go) {
    return plat::makeNode<ToDoDialogueLayer>(plat::constructWith(text, std::move(go)));
}

ToDoDialogueLayer::ToDoDialogueLayer(std::string text, std::function<void()> go)
    : text_(std::move(text)), goAction_(std::move(go)) {
    setName("ToDoDialogueLayer");
    setContentSize(plat::Director::shared().getWinSize());
    setTouchEnabled(true);
    setSwallowTouches(true);
    // Returning true for the earlier phases keeps the touch with this layer; only the place where
    // it is lifted decides. A touch that starts beside the box and ends on it therefore counts as
    // a tap on the box.
    setTouchHandler([this](const plat::Touch& t, plat::TouchPhase phase) {
        if (phase != plat::TouchPhase::Ended) return true;
        // Until init has made the box, the point (-1, -1) fails the test below and the tap counts
        // as beside it.
        const plat::Vec2 local = box_ ? box_->convertToNodeSpace(t.location) : plat::Vec2{-1, -1};
        const plat::Size s = box_ ? box_->getContentSize() : plat::Size{};
        if (local.x >= 0 && local.y >= 0 && local.x <= s.width && local.y <= s.height)
            goTap();
        else
            outsideTap();
        return true;
    });
}

void ToDoDialogueLayer::init() {
    // The back key closes it as a tap beside the box does.
    handleBack_ =
        gViewEvent().addBackEventView(this, plat::weakly(this, [](ToDoDialogueLayer& self) { self.close(); }));
    const plat::Size win = getContentSize();
    auto box = plat::Node::create();
    box->setName("panel_bg");
    box->setContentSize(kToDoBox);
    // Centred across, then moved 80 to the right to leave room for the character: in a window 640
    // wide, x is 110 + 80 = 190, while the character comes to rest at x 100.
    box->setPosition((win.width - kToDoBox.width) / 2 + 80, (win.height - kToDoBox.height) / 2);
    auto bg = plat::Scale9Sprite::create("todo_dialogue_bg.png", {}, kToDoBox);
    bg->setName("img_bg");
    bg->setAnchorPoint({0, 0});
    box->addChild(bg, 0);
    const bool arab = functionCommon::isArabLanguageVersion();
    // The width is fixed at 360 and the height of 0 leaves it to the text. With the anchor at the
    // top left, further lines grow downwards from 20 below the box's top edge.
    auto label = plat::Label::createWithSystemFont(text_, "", 22, {kToDoBox.width - 60, 0},
                                                   arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
    label->setName("lab_dialogue");
    label->setAnchorPoint({0, 1});
    label->setPosition(30, kToDoBox.height - 20);
    box->addChild(label, 1);
    auto go = UIPushButton::create("button_confirm_normal_mid_1.png");
    go->setName("btn_goto");
    go->setButtonSize(160, 48 * 1.5f);
    go->setButtonLabelString(i18nText("guide_go_to"));
    go->setPosition(kToDoBox.width - 100, 44);
    functionCommon::bindButton(go.get(), this, &ToDoDialogueLayer::goTap);
    go_ = go.get();
    box->addChild(go, 2);
    // The box has no picture of its own: without the cascade the fade would not reach the
    // background, text and button inside it.
    box->setCascadeOpacityEnabled(true);
    box->setOpacity(0);
    box->runAction(plat::FadeTo::create(0.5, 255));
    box_ = box.get();
    addChild(box, 100);
    auto character = functionCommon::createArmature("yingdao", "Animation1");
    character->setScale(0.8f);
    // Begins beyond the left edge and slides in while the box fades in, at a height 60 above the
    // box's position.
    character->setPosition(-300, box->getPosition().y + 60);
    character->runAction(plat::MoveTo::create(0.3, {100, box->getPosition().y + 60}));
    addChild(character, 101);
}

void ToDoDialogueLayer::goTap() {
    if (done_) return;
    // Copied out first, because close may destroy the layer and goAction_ with it; after close no
    // member may be touched. Closing before the call also means that the prompt is already gone
    // when the action opens its screen. The done_ test keeps a second tap from running the action
    // again.
    auto go = goAction_;
    close();
    if (go) go();
}

void ToDoDialogueLayer::outsideTap() {
    if (everyTapGoes_) {
        goTap();
        return;
    }
    close();
}

void ToDoDialogueLayer::close() {
    if (done_) return;
    done_ = true;
    // removeFromParent may drop the last owner; this reference keeps the layer alive until the
    // function returns. done_ is set before it, so a call that comes in during the removal ends at
    // once.
    auto self = shared_from_this();
    removeFromParent();
}

void ToDoDialogueLayer::onCleanup() {
    handleBack_ = {};
    // Only the recorded prompt reports to the manager. A layer opened by its screen name leaves
    // the pointer and the manager's state alone.
    if (gOpenToDoPrompt == this) {
        gOpenToDoPrompt = nullptr;
        mgr<ToDoMgr>().removePopLayer();
    }
}

namespace {
// Looked at alone: the prompt that a minute on the city brings, proposing
// the first thing the account can do now (joining a legion when nothing is).
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ToDoDialogueLayer", ScreenKind::Overlay, [](const plat::Record&) -> std::shared_ptr<plat::Node> {
        ToDoMgr& todo = mgr<ToDoMgr>();
        const int64_t category = todo.firstDoableNow().value_or(todoCate::joinAlliance);
        // The category is captured by value, since the tap comes after this function has returned.
        auto layer = ToDoDialogueLayer::create(todo.promptText(category), [category] { ToDoMgr::jumpTo(category); });
        return functionCommon::addWidgetToCurWindow(layer, ToDoDialogueLayer::kZOrder) ? layer : nullptr;
    }};
}  // namespace

}  // namespace varo
