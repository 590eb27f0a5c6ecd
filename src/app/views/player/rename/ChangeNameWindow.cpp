/*
 * Lets the player type a new name for one of four kinds of target and sends it to the matching
 * manager. The screen arguments are first turned into a parameter struct, which fixes the target
 * and the ids it needs; the window then shows that target's item above an edit box. Confirming
 * runs the rename rules on the text: a refusal puts in a fresh box and shows a tip, while an
 * accepted name is sent and the window closes.
 */
#include "app/views/player/rename/ChangeNameWindow.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/NamedItems.h"
#include "app/constant/whole/Guide.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Label.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {

constexpr float kInputWidth = 360;
constexpr float kInputHeight = 56;
constexpr float kFontSize = 22;

void errorTip(const std::string& key) {
    SimpleTipWindow::Param p;
    p.title = i18nText("tip_error_title");
    p.content = i18nText(key);
    plat::logInfof("tip shown: {}", key);
    functionCommon::addWidgetToCurWindow(SimpleTipWindow::create(std::move(p)), 99);
}

// The pair is absent when the key is missing or does not hold an object. An object without the two
// ids still gives a pair, with 0 for each missing id, so has_value() tells that an object was
// passed and not that its ids are valid.
std::optional<ObjectIdPair> pairOf(const plat::Record& args, const char* key) {
    if (!args.is_object() || !args.contains(key) || !args[key].is_object()) return std::nullopt;
    return ObjectIdPair{plat::field<int64_t>(args[key], "ObjectID", 0),
                        plat::field<int64_t>(args[key], "PrivateID", 0)};
}

}  // namespace

ChangeNameWindow::Param ChangeNameWindow::paramOf(const plat::Record& args) {
    Param p;
    // The target starts as Player and stays so when changeobj is absent, null or unknown; the
    // unknown value is also logged.
    p.title = screenArg(args, "title");
    if (args.is_object() && args.contains("changeobj") && !args["changeobj"].is_null()) {
        const plat::Record& obj = args["changeobj"];
        const auto number = plat::numberAs<int64_t>(obj);
        if (obj.is_string() && obj.get<std::string>() == "city") {
            p.target = Target::City;
            p.cityID = mgr<CityMgr>().GetCurrentCityID();
        } else if (number == SpecialItem::HERO_CHANGE_NAME) {
            p.target = Target::Hero;
        } else if (number == SpecialItem::PRISONER_CHANGE_NAME) {
            p.target = Target::Prisoner;
        } else {
            plat::logError("ChangeNameWindow: invaild params!");
        }
    }
    // The item cell names the current city so.
    if (plat::field<bool>(args, "city", false)) {
        p.target = Target::City;
        p.cityID = mgr<CityMgr>().GetCurrentCityID();
    }
    p.heroID = pairOf(args, "heroID");
    // Has to wait until the target is settled. For a city rename the argument is ignored and the
    // current city set above is kept; for a prisoner it names the city that holds them.
    if (p.target == Target::Prisoner) p.cityID = pairOf(args, "cityID");
    if (args.is_object() && args.contains("index")) p.index = plat::numberAs<int64_t>(args["index"]);
    return p;
}

int64_t ChangeNameWindow::itemOf(Target target) {
    switch (target) {
        case Target::Player:
            return SpecialItem::PLAYER_CHANGE_NAME;
        case Target::City:
            return SpecialItem::CITY_CHANGE_NAME;
        case Target::Hero:
            return SpecialItem::HERO_CHANGE_NAME;
        case Target::Prisoner:
            return SpecialItem::PRISONER_CHANGE_NAME;
    }
    // Reached just for a value outside the enum; each named target returns from the switch.
    return SpecialItem::PLAYER_CHANGE_NAME;
}

std::shared_ptr<ChangeNameWindow> ChangeNameWindow::create(Param param) {
    return plat::makeNode<ChangeNameWindow>(std::move(param));
}

void ChangeNameWindow::init(Param param) {
    // Stored before anything else, because the title, the item row and later send() all read it.
    param_ = std::move(param);
    initWindow({param_.title.value_or(i18nText("title_change_name")), std::string("Medium"), std::nullopt, true});
    setName("ChangeNameWindow");
    const auto view = getViewSize();
    // Arabic mirrors the item row: in a view 600 wide the icon moves from x 90 to 510, and the
    // texts, anchored at their right edge instead of the left, from 170 to 430.
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto body = factory::newLayer();
    body->setContentSize({view.width, view.height});

    // The item row: icon, name and description.
    const int64_t item = itemOf(param_.target);
    const float rowY = view.height * 0.68f;
    auto icon = factory::newImageView(DescriptionLT::GetIconOrUnknown(item));
    icon->setPosition(arabic ? view.width - 90 : 90, rowY);
    body->addChild(icon);
    auto name = factory::newLabel(DescriptionLT::GetName(item), 24);
    name->setAnchorPoint(arabic ? plat::Vec2{1, 0.5f} : plat::Vec2{0, 0.5f});
    name->setPosition(arabic ? view.width - 170 : 170, rowY + 30);
    name->setName("lab_item_name");
    body->addChild(name);
    auto desc = factory::newLabel(DescriptionLT::GetDes(item).value_or(""), 20);
    desc->setDimensions(view.width - 200, 0);
    desc->setAnchorPoint(arabic ? plat::Vec2{1, 0.5f} : plat::Vec2{0, 0.5f});
    desc->setPosition(arabic ? view.width - 170 : 170, rowY - 20);
    desc->setName("lab_item_desc");
    body->addChild(desc);

    auto holder = factory::newLayer();
    holder->setPosition(view.width / 2, view.height * 0.36f);
    // Kept so that newInput() can put each new box in the same place; it must be set before the
    // first call at the end of init().
    inputHolder_ = holder.get();
    body->addChild(holder);

    factory::ButtonParams b;
    b.normal = "button_confirm_normal_1.png";
    b.text = i18nText("items_lab_use");
    auto confirm = factory::newButton(b);
    confirm->setName("btn_certain");
    confirm->setPosition(view.width / 2, 60);
    btn_certain_ = confirm.get();
    functionCommon::bindButton(confirm.get(), this, &ChangeNameWindow::onConfirm);
    body->addChild(confirm);
    addToWindow(body);
    newInput();
}

void ChangeNameWindow::newInput() {
    // The first call finds no box. Later calls come after a refused name and replace the old box,
    // text included, with an empty one.
    if (input_) input_->removeFromParent();
    input_ = plat::ui::EditBox::create({kInputWidth, kInputHeight}, "EditBoxBg.png");
    input_->setName("input_name");
    input_->setFontSize(kFontSize);
    input_->setMaxLength(int(rename::kMaxChars));
    input_->setPlaceHolder(i18nText("textfield_input_name"));
    input_->registerEditHandler([](plat::ui::EditBox::EditEvent e, plat::ui::EditBox& box) {
        if (e != plat::ui::EditBox::EditEvent::Changed) return;
        const std::string masked = rename::maskReserved(box.getText());
        // The text is written back just when masking changed it. "MySystem" becomes "My**", which
        // holds no reserved word any more, so a further Changed event caused by setText would end
        // here.
        if (masked != box.getText()) box.setText(masked);
    });
    inputHolder_->addChild(input_);
}

void ChangeNameWindow::onConfirm() {
    // A tap that arrives after the window has closed must not send the name a second time.
    if (isClosed()) return;
    // The name that goes out is the verdict's, which may differ from the typed text. If no word
    // filter steps in, "Bob " is sent as "Bob", while " Bob" is refused for its leading blank.
    const rename::Verdict verdict = rename::check(input_->getText());
    if (!verdict.send) {
        newInput();
        errorTip(verdict.refusal);
        return;
    }
    send(verdict.name);
    closeWindow();
}

void ChangeNameWindow::send(const std::string& name) {
    switch (param_.target) {
        case Target::Player:
            mgr<PlayerMgr>().ChangeName(name);
            return;
        case Target::City:
            if (!param_.cityID) {
                errorTip("tip_errdefine_3514");
                return;
            }
            mgr<CityMgr>().ChangeCityName(param_.cityID->ObjectID, param_.cityID->PrivateID, name);
            return;
        case Target::Hero:
        case Target::Prisoner: {
            // A hero is found by its own id pair, a prisoner by the holding city and an index.
            // Without the needed pair a tip is shown and nothing is requested; a missing index
            // counts as 0.
            const bool ready = param_.target == Target::Hero ? param_.heroID.has_value() : param_.cityID.has_value();
            if (!ready) {
                errorTip("tip_errdefine_3514");
                return;
            }
            if (param_.target == Target::Hero)
                mgr<HeroMgr>().ReqChangeHeroName(*param_.heroID, name);
            else
                mgr<HeroMgr>().ReqChangeOtherHeroName(param_.index.value_or(0), *param_.cityID, name);
            return;
        }
    }
}

void ChangeNameWindow::closeWindow() {
    // The base close runs on each call, but the guide event goes out once. The flag is set before
    // the base call, so a close nested inside it does not send the event again, and no member is
    // read after it. The event does not depend on a name having been sent.
    const bool first = !finished_;
    finished_ = true;
    WindowBase::closeWindow();
    if (first) mgr<GuideMgr>().dispatchModuleEvent(GuideMgr::GuideFinished{WholeDefine::guideID::op_ChangeName});
}

namespace {
// args: {title, changeobj, heroID, index, cityID}; the demo renames the player.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ChangeNameWindow", ScreenKind::Window,
    [](const plat::Record& args) { return ChangeNameWindow::create(ChangeNameWindow::paramOf(args)); },
    ScreenOptions().z(99)};
}  // namespace

}  // namespace varo
