/*
 * Lets a player found an alliance by choosing a name, a tag, a badge and a language. The name and
 * the tag each go through the same round: Return in the box runs a local check, a text that passes
 * is sent to AllianceBaseMgr, and the answer comes back as an event that sets name_state_ or
 * sign_state_. The create button is on only while both flags are true, and editing a passed text
 * drops its flag again. The badge and language pickers keep their own choice, which is read when
 * the button is pressed.
 */
#include "app/views/alliance/CreateAllianceView.h"

#include "app/Mgr.h"
#include "app/config/ltable/AllianceLT.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/macros.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/images/SizedImage.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/TipWindow.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/alliance/AllianceScreenRules.h"
#include "app/views/alliance/AllianceWidgets.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Label.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
const plat::Color kCreateRed{255, 60, 60};

// The handler is bound through plat::weakly and gets the owner as its first argument, so the
// lambdas below use self and capture nothing. The parent owns the button; the returned pointer is
// for further set-up.
template <class Owner, class Handler>
UIPushButton* addButton(Owner* owner, plat::Node& parent, const std::string& name, const std::string& title,
                        plat::Vec2 at, Handler handler) {
    auto b = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, title);
    b->setName(name);
    b->setPosition(at.x, at.y);
    functionCommon::registerButtonEvent(b.get(), plat::weakly(owner, handler));
    parent.addChild(b);
    return b.get();
}

// The pickers' arrow buttons ("<", ">", "^", "v") stand beside what they
// change: each of an arrow's size, whatever size its picture is drawn at.
template <class Owner, class Handler>
UIPushButton* addArrow(Owner* owner, plat::Node& parent, const std::string& name, const std::string& title,
                       plat::Vec2 at, Handler handler) {
    UIPushButton* b = addButton(owner, parent, name, title, at, handler);
    b->setButtonSize(80, 56);
    return b;
}
}  // namespace

// ---- the badge picker ----

std::shared_ptr<AllianceChangeBadgeWidget> AllianceChangeBadgeWidget::create(std::optional<int64_t> flag,
                                                                             std::optional<int64_t> badge) {
    return plat::makeNode<AllianceChangeBadgeWidget>(flag, badge);
}

// Absent ids fall back to the first flag and to a default badge that depends on whether this is
// the Korean version. show() has to come last, because it uses both images and the up and down
// arrows.
void AllianceChangeBadgeWidget::init(std::optional<int64_t> flag, std::optional<int64_t> badge) {
    setName("AllianceChangeBadgeWidget");
    setContentSize({500, 300});
    cur_flag_id_ = flag.value_or(AllianceLogic::kFlagBegin);
    cur_badge_id_ = badge.value_or(alliancescreens::defaultBadge(functionCommon::isKoreanLanguageVersion()));
    // Both images stand at the centre of the 500 x 300 widget, so only z decides that the badge
    // (1) is drawn over the flag (0).
    auto image = [this](const std::string& name, int z) {
        auto i = plat::ui::ImageView::create();
        i->setName(name);
        i->setPosition(250, 150);
        addChild(i, z);
        return i.get();
    };
    flag_ = image("img_flag", 0);
    badge_ = image("img_badge", 1);
    addArrow(this, *this, "btn_left", "<", {90, 150},
             [](AllianceChangeBadgeWidget& self, UIButton&) { self.stepBadge(-1); });
    addArrow(this, *this, "btn_right", ">", {410, 150},
             [](AllianceChangeBadgeWidget& self, UIButton&) { self.stepBadge(1); });
    up_ = addArrow(this, *this, "btn_up", "^", {250, 275},
                   [](AllianceChangeBadgeWidget& self, UIButton&) { self.stepFlag(-1); });
    down_ = addArrow(this, *this, "btn_down", "v", {250, 25},
                     [](AllianceChangeBadgeWidget& self, UIButton&) { self.stepFlag(1); });
    show();
}

// Redraws from the held ids and writes the clamped ids back, so the next step and the ids sent on
// creation match what is on screen. When the lookup says the flag is not visible, its two arrows
// go with it and only the badge can be changed.
void AllianceChangeBadgeWidget::show() {
    // Frames only through the clamping lookup, whatever ids the widget holds.
    const auto b = AllianceLogic::badgeOf(cur_flag_id_, cur_badge_id_);
    cur_flag_id_ = b.flagId;
    cur_badge_id_ = b.badgeId;
    showSizedImage(*flag_, b.flagFrame, {180, 180});
    showSizedImage(*badge_, b.badgeFrame, {150, 150});
    flag_->setVisible(b.flagVisible);
    up_->setVisible(b.flagVisible);
    down_->setVisible(b.flagVisible);
}

bool AllianceChangeBadgeWidget::flagShown() const { return flag_->isVisible(); }

// An id is taken when isFlagIllegal returns true, whatever its name suggests; on any other result
// the picker stays as it was. The fraction of the id is cut off, so 3.7 would be held as 3.
void AllianceChangeBadgeWidget::setFlagTexture(double id) {
    if (AllianceLogic::isFlagIllegal(id) != true) return;
    cur_flag_id_ = int64_t(id);
    show();
}

void AllianceChangeBadgeWidget::setBadgeTexture(double id) {
    if (AllianceLogic::isBadgeIllegal(id) != true) return;
    cur_badge_id_ = int64_t(id);
    show();
}

// The stepped id goes through the public setter, so it meets the same test and redraw as an id
// given from outside.
void AllianceChangeBadgeWidget::stepBadge(int step) {
    setBadgeTexture(double(alliancescreens::stepBadge(cur_badge_id_, step)));
}
void AllianceChangeBadgeWidget::stepFlag(int step) {
    setFlagTexture(double(alliancescreens::stepFlag(cur_flag_id_, step)));
}

// ---- the language picker ----

std::shared_ptr<AllianceLanguageSetItem> AllianceLanguageSetItem::create() {
    return plat::makeNode<AllianceLanguageSetItem>();
}

void AllianceLanguageSetItem::init() {
    setName("AllianceLanguageSetItem");
    setContentSize({500, 80});
    // The choices are the run of values from ENGLISH to PERSIAN, both included, so the order of
    // LanguageType is also the order in which the arrows walk. index_ is a place in this list, not
    // a language value.
    for (int64_t v = LanguageType::ENGLISH; v <= LanguageType::PERSIAN; ++v) values_.push_back(v);
    auto label = factory::newLabel("", 24, plat::colors::White);
    label->setName("lab_language");
    label->setPosition(250, 40);
    label_ = label.get();
    addChild(label);
    addArrow(this, *this, "btn_left", "<", {60, 40}, [](AllianceLanguageSetItem& self, UIButton&) { self.step(-1); });
    addArrow(this, *this, "btn_right", ">", {440, 40}, [](AllianceLanguageSetItem& self, UIButton&) { self.step(1); });
    show();
}

void AllianceLanguageSetItem::step(int by) {
    const size_t n = values_.size();
    // Adding n before the cast keeps the sum from going below zero, and the modulo wraps at both
    // ends. With 10 values, stepping back from 0 gives (0 + 10 + 9) % 10 = 9, and stepping on from
    // 9 gives (9 + 10 + 11) % 10 = 0. This holds for any step back of at most n.
    index_ = (index_ + n + size_t(by + int(n))) % n;
    show();
}

// A value that is not in the list leaves the current choice and its label unchanged.
void AllianceLanguageSetItem::setDefaultLanguage(int64_t value) {
    for (size_t i = 0; i < values_.size(); ++i)
        if (values_[i] == value) {
            index_ = i;
            show();
            return;
        }
}

void AllianceLanguageSetItem::show() { label_->setString(alliancescreens::languageName(values_[index_])); }

// ---- the form ----

std::shared_ptr<CreateAllianceView> CreateAllianceView::create(plat::Size size) {
    return plat::makeNode<CreateAllianceView>(size);
}

int64_t CreateAllianceView::getHeadquartersLevel() const { return mgr<CityMgr>().GetCastleLevel(); }

void CreateAllianceView::init(plat::Size size) {
    setName("CreateAllianceView");
    setContentSize(size);
    // y is the top edge of the free space; each piece is placed below it and then lowers it, so
    // the order of the calls is the order on screen.
    float y = size.height - 13;
    // Puts a line in the middle of a strip of the given height and moves y past it. With y at 887
    // and a height of 40 the label stands at 867 and y becomes 847.
    auto text = [&](const std::string& s, float height, plat::Color color, const std::string& name = {}) {
        auto l = factory::newLabel(s, 22, color);
        if (!name.empty()) l->setName(name);
        l->setPosition(size.width / 2, y - height / 2);
        y -= height;
        auto* raw = l.get();
        addChild(l);
        return raw;
    };
    const int64_t level = AllianceLT::getAllianceCreateLevel();
    // The red condition line is made only for a castle below the required level; in that case
    // everything after it sits 40 lower. The form can still be filled in, and btnCreateCallback
    // tests the level again.
    if (getHeadquartersLevel() < level)
        condition_ = text(i18nText("create_alliance_condition", {{"level", std::to_string(level)}}), 40, kCreateRed);
    // One block of the form: title, description, notice, then the box with its mark, 159 in height
    // together. The box, notice and mark are passed as references to the member pointers, because
    // this is where those members get their values.
    auto field = [&](const char* title, const char* desc, const char* tip, const char* placeholder, size_t chars,
                     plat::ui::EditBox*& box, plat::Label*& notice, plat::ui::ImageView*& mark, const char* name) {
        text(i18nText(title), 40, look::kPaleGold);
        text(i18nText(desc, {{"num", std::to_string(chars)}}), 32, plat::colors::White);
        notice = text(i18nText(tip, {{"num", std::to_string(chars)}}), 32, plat::colors::White,
                      std::string("lab_") + name + "_notice");
        auto b = alliancewidgets::nameBox(name, chars, placeholder);
        b->setPosition(size.width / 2, y - 25);
        box = b.get();
        addChild(b);
        auto m = plat::ui::ImageView::create();
        m->setName(std::string("img_") + name + "_mark");
        // The box is 400 wide around the middle, so 230 puts the mark's position 30 past the box's
        // edge. It stays hidden until a check has a result.
        m->setPosition(size.width / 2 + 230, y - 25);
        m->setVisible(false);
        mark = m.get();
        addChild(m);
        y -= 55;
    };
    field("alliance_select_name", "alliance_create_name_desc", "alliance_input_name_tip", "alliance_please_input_name",
          alliancescreens::kNameChars, name_box_, name_notice_, name_mark_, "name");
    field("alliance_create_sign", "alliance_create_sign_desc", "alliance_input_sign_tip", "alliance_please_input_sign",
          alliancescreens::kTagChars, sign_box_, sign_notice_, sign_mark_, "sign");
    name_box_->registerEditHandler([this](plat::ui::EditBox::EditEvent e, plat::ui::EditBox& b) {
        using E = plat::ui::EditBox::EditEvent;
        if (e == E::Changed) {
            // The text is cut to the limit at each change, and written back only if the cut
            // removed something.
            const std::string cut = alliancescreens::firstChars(b.getText(), alliancescreens::kNameChars);
            if (cut != b.getText()) b.setText(cut);
            // A passed name edited after its check must pass again.
            if (name_state_ && b.getText() != checked_name_) {
                name_state_ = false;
                notice(name_notice_, name_mark_, "", Mark::Hidden);
                updateBtnCreateState();
            }
        }
        if (e == E::Return) checkName();
    });
    sign_box_->registerEditHandler([this](plat::ui::EditBox::EditEvent e, plat::ui::EditBox& b) {
        using E = plat::ui::EditBox::EditEvent;
        if (e == E::Changed) {
            const std::string cut = alliancescreens::firstChars(b.getText(), alliancescreens::kTagChars);
            if (cut != b.getText()) b.setText(cut);
            // Same rule as for the name. While an answer is still awaited sign_state_ is false and
            // this is skipped; onSignReply then compares the texts itself.
            if (sign_state_ && b.getText() != checked_sign_) {
                sign_state_ = false;
                notice(sign_notice_, sign_mark_, "", Mark::Hidden);
                updateBtnCreateState();
            }
        }
        if (e == E::Return) checkSign();
    });
    text(i18nText("alliance_select_badge"), 40, look::kPaleGold);
    auto picker = AllianceChangeBadgeWidget::create();
    // The picker is 500 x 300: 250 is half its width, and the 310 taken from y leaves 5 above it
    // and 5 below.
    picker->setPosition(size.width / 2 - 250, y - 305);
    badge_ = picker.get();
    addChild(picker);
    y -= 310;
    text(i18nText("languageSetting_str"), 40, look::kPaleGold);
    auto lang = AllianceLanguageSetItem::create();
    lang->setPosition(size.width / 2 - 250, y - 80);
    language_ = lang.get();
    addChild(lang);
    y -= 80;
    text(i18nText("alliance_create_title"), 40, look::kPaleGold);
    create_ = addButton(this, *this, "btn_create", i18nText("create_alliance"), {size.width / 2, y - 65},
                        [](CreateAllianceView& self, UIButton&) { self.btnCreateCallback(); });
    // Neither text has been checked yet, so the button starts off; from here on
    // updateBtnCreateState decides.
    create_->setButtonEnabled(false);
    // The checks' marks stand after their boxes in the reading direction.
    functionCommon::setAraVersionbPosition({{name_mark_, mirrorkind::mAnchor}, {sign_mark_, mirrorkind::mAnchor}});
    onShown(true);
}

// Clearing first makes repeated calls harmless: a second onShown(true) replaces the two
// subscriptions instead of adding to them, so an answer is not handled twice. While hidden the
// view listens to no answers.
void CreateAllianceView::onShown(bool shown) {
    listeners_.clear();
    if (!shown) return;
    // isOK is handed on as "taken": true means that the name is already in use, not that the
    // player may have it.
    listeners_ += mgr<AllianceBaseMgr>().addEventListener(
        [this](const AllianceBaseMgr::AllianceByName& e) { onNameReply(e.isOK); });
    listeners_ += mgr<AllianceBaseMgr>().addEventListener(
        [this](const AllianceBaseMgr::AllianceBySign& e) { onSignReply(e.isOK); });
}

// Sets the notice, its colour and its mark together so that they can't disagree. Only Mark::No
// turns the text red; Mark::Hidden is used both for clearing a result and for the "..." shown
// while waiting.
void CreateAllianceView::notice(plat::Label* label, plat::ui::ImageView* mark, const std::string& text, Mark shown) {
    label->setString(text);
    label->setTextColor(shown == Mark::No ? kCreateRed : plat::colors::White);
    mark->setVisible(shown != Mark::Hidden);
    if (shown != Mark::Hidden) showSizedImage(*mark, shown == Mark::Yes ? "yes.png" : "no.png", {36, 36});
}

void CreateAllianceView::checkName() {
    const auto check = alliancescreens::checkName(name_box_->getText());
    // The old result is dropped before the new check, so the button stays off until an answer for
    // this text arrives.
    name_state_ = false;
    switch (check.outcome) {
        case alliancescreens::NameCheck::Empty:
        case alliancescreens::NameCheck::WhiteSpace:
            notice(name_notice_, name_mark_, i18nText("tip_error_alliance_name"), Mark::No);
            break;
        case alliancescreens::NameCheck::Banned:
            // The box gets the text that the check returned, and no request is sent: the player
            // has to confirm the changed name with another Return.
            name_box_->setText(check.text);
            notice(name_notice_, name_mark_, i18nText("reenter_because_of_shielded"), Mark::No);
            break;
        case alliancescreens::NameCheck::Ask:
            // Recorded before the request goes out, since onNameReply accepts an answer only if
            // the box still holds this text.
            checked_name_ = check.text;
            notice(name_notice_, name_mark_, "...", Mark::Hidden);
            mgr<AllianceBaseMgr>().ReqAllianceInfoByAName(check.text);
            break;
    }
    updateBtnCreateState();
}

void CreateAllianceView::checkSign() {
    sign_state_ = false;
    if (auto tag = alliancescreens::tagToAsk(sign_box_->getText())) {
        // The box's own text is kept, not the tag made from it, because the edit handler and
        // onSignReply both compare with what the box holds.
        checked_sign_ = sign_box_->getText();
        notice(sign_notice_, sign_mark_, "...", Mark::Hidden);
        mgr<AllianceBaseMgr>().ReqAllianceInfoByASign(*tag);
    } else {
        notice(sign_notice_, sign_mark_,
               i18nText("tip_error_alliance_sign_len", {{"num", std::to_string(alliancescreens::kTagChars)}}),
               Mark::No);
    }
    updateBtnCreateState();
}

// Say "Wolves" was asked and the box now reads "Wolf": the answer is dropped, name_state_ stays
// false and the button stays off until the new text is checked.
void CreateAllianceView::onNameReply(bool taken) {
    // A reply for a name no longer in the box decides nothing.
    if (name_box_->getText() != checked_name_) return;
    name_state_ = !taken;
    notice(name_notice_, name_mark_, taken ? i18nText("alliance_name_repeat") : "", taken ? Mark::No : Mark::Yes);
    updateBtnCreateState();
}

void CreateAllianceView::onSignReply(bool taken) {
    if (sign_box_->getText() != checked_sign_) return;
    sign_state_ = !taken;
    // A free tag gets the description with the length limit as its notice, while a free name
    // leaves its notice empty; in both cases the mark shows the result.
    notice(sign_notice_, sign_mark_,
           taken ? i18nText("alliance_tag_repeat")
                 : i18nText("alliance_create_sign_desc", {{"num", std::to_string(alliancescreens::kTagChars)}}),
           taken ? Mark::No : Mark::Yes);
    updateBtnCreateState();
}

void CreateAllianceView::updateBtnCreateState() { create_->setButtonEnabled(name_state_ && sign_state_); }

void CreateAllianceView::btnCreateCallback() {
    // Never unchecked text: the button is on only for the checked texts.
    if (!name_state_ || !sign_state_) return;
    const std::string name = PlayerLT::CheckLeachKeyWord(name_box_->getText()).text;
    // tagToAsk must give a value here, as the result is dereferenced untested. That rests on
    // sign_state_: the box has to hold the text that checkSign sent out. The tag is derived again
    // because only the box's text was kept.
    const std::string tag = PlayerLT::CheckLeachKeyWord(*alliancescreens::tagToAsk(sign_box_->getText())).text;
    const int64_t level = AllianceLT::getAllianceCreateLevel();
    // The level is read afresh on each press, not taken from when the form was built. Too low a
    // level ends in a tip and nothing is sent; the entered texts and their flags stay, so the
    // player can press again later.
    if (getHeadquartersLevel() < level) {
        SimpleTipParam p;
        p.title = i18nText("tip_default_title");
        p.content = i18nText("tip_errdefine_2764", {{"level", std::to_string(level)}});
        p.textKey = "tip_errdefine_2764";
        functionCommon::popTipWindow(p);
        return;
    }
    // The badge id goes before the flag id, the reverse of the order in
    // AllianceChangeBadgeWidget::create; swapping them would be easy to miss.
    mgr<AllianceBaseMgr>().CreateAlliance(name, tag, badge_->getCurBadgeID(), badge_->getCurFlagID(),
                                          language_->getLanguageValue());
}

// The subscriptions capture this directly, so they are dropped before the node itself is cleaned
// up.
void CreateAllianceView::onCleanup() {
    listeners_.clear();
    plat::Node::onCleanup();
}

}  // namespace varo
