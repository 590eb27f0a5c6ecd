/*
 * Builds a form with one box for the alliance name and one for its tag, and lets them be sent once
 * both stand checked. Pressing return in a box runs the local check, which either shows a fault or
 * records the text and asks the server; the reply then settles that box's state flag. Editing a
 * checked text lowers its flag again, and the button follows both flags. A bag count, refreshed on
 * each goods change, decides whether the button buys the rename item or uses it.
 */
#include "app/views/alliance/AllianceRenameController.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/window/WindowParts.h"
#include "app/logic/ShopLogic.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/I18n.h"
#include "app/views/alliance/AllianceScreenRules.h"
#include "app/views/alliance/AllianceWidgets.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/EditBox.h"

namespace varo {

namespace {
const plat::Color kRed{255, 0, 0}, kYellow{255, 255, 0};

int64_t ownedItems() { return int64_t(mgr<BagMgr>().GetCountByOID(AllianceRenameController::kRenameItem)); }

// Looks up the shop entry that sells the rename item and takes the gold part of its cost. A
// missing entry or a cost without gold gives 0.
int64_t goldPrice() {
    const int64_t entry = ShopLogic::GetShopIDByGoodID(AllianceRenameController::kRenameItem);
    auto cond = ShopLT::GetCond(objectCateID::SHOP_ITEM, entry);
    if (!cond) return 0;
    auto it = cond->find(objectCateID::GOLD);
    return it == cond->end() ? 0 : int64_t(it->second);
}
}  // namespace

std::shared_ptr<AllianceRenameController> AllianceRenameController::create() {
    return plat::makeNode<AllianceRenameController>();
}

void AllianceRenameController::translateWidget() { setTitle(i18nText("alliance_right_5")); }

void AllianceRenameController::init() {
    setName("AllianceRenameController");
    setContentSize(plat::Director::shared().getWinSize());
    // Without a record of the own alliance the id stays 0 and both texts stay empty, so the boxes
    // start out blank.
    if (auto own = mgr<AllianceBaseMgr>().GetAllianceInfo(mgr<PlayerMgr>().GetPlayerid())) {
        aid_ = own.value->row.aid;
        ownName_ = own.value->row.name;
        ownSign_ = own.value->row.sign;
    }
    const float w = getContentSize().width;
    float y = getContentSize().height - look::kTitleBarHeight - 20;
    // Stacks labels downwards: y is the top edge of the free space. A step of 40 centres the label
    // 20 below y and then lowers y by 40, so the order of the calls is the order on the screen.
    auto text = [&](const std::string& s, float step, plat::Color color, const std::string& name = {}) {
        auto l = factory::newLabel(s, 22, color);
        if (!name.empty()) l->setName(name);
        l->setPosition(w / 2, y - step / 2);
        addChild(l, 1);
        y -= step;
        return l.get();
    };
    const std::string itemName = DescriptionLT::GetName(kRenameItem);
    // Read once, when the form is built. refreshItem later shows or hides the price label but does
    // not work out the price again.
    const std::string price = std::to_string(goldPrice());
    text(i18nText("alliance_current_name"), 40, look::kPaleGold);
    current_ = text(ownName_, 40, plat::colors::White, "lab_current_name");
    // 20 point and 400 wide, centred: a long item name wraps to a second line.
    auto* spend = text(i18nText("tip_rename_alliance", {{"name", itemName}, {"num", price}}), 56, plat::colors::White);
    spend->setSystemFontSize(20);
    spend->setAlignment(plat::TextHAlignment::Center, plat::TextVAlignment::Center);
    spend->setDimensions(400, 0);
    // Adds title, notice, box and minimum hint as one block, 40 + 32 + 55 + 32 = 159 points high.
    // The box and notice pointers come in by reference, so the call fills the members that the
    // checks use later.
    auto field = [&](const char* title, size_t chars, const char* placeholder, plat::ui::EditBox*& box,
                     plat::Label*& notice, const char* name) {
        text(i18nText(title), 40, look::kPaleGold);
        notice = text(i18nText("tip_permit_input", {{"num", std::to_string(chars)}}), 32, kYellow,
                      std::string("lab_") + name + "_notice");
        auto b = alliancewidgets::nameBox(name, chars, placeholder);
        b->setPosition(w / 2, y - 25);
        box = b.get();
        addChild(b, 1);
        y -= 55;
        text(i18nText("tip_least_input", {{"num", "3"}}), 32, plat::colors::White);
    };
    field("alliance_change_name", alliancescreens::kNameChars, "alliance_please_input_name", nameBox_, nameNotice_,
          "name");
    field("alliance_change_sign", alliancescreens::kTagChars, "alliance_please_input_sign", signBox_, signNotice_,
          "sign");
    // Runs on each change of a box. The text is written back only if it was too long. The
    // comparison comes after the cut, so an extra character typed onto a checked text of full
    // length is cut off again and the text stays checked.
    auto cut = [this](plat::ui::EditBox& b, size_t chars, bool& state, const std::string& checked) {
        const std::string c = alliancescreens::firstChars(b.getText(), chars);
        if (c != b.getText()) b.setText(c);
        // A text edited after its check is pending again: never sent unchecked.
        if (b.getText() != checked && state) {
            state = false;
            updateButton();
        }
    };
    // The handler keeps its own copy of cut, because the local one ends with init. The checked
    // text is passed as the member itself, so each event compares with the latest one.
    nameBox_->registerEditHandler([this, cut](plat::ui::EditBox::EditEvent e, plat::ui::EditBox& b) {
        if (e == plat::ui::EditBox::EditEvent::Changed) cut(b, alliancescreens::kNameChars, nameState_, checkedName_);
        if (e == plat::ui::EditBox::EditEvent::Return) checkName();
    });
    signBox_->registerEditHandler([this, cut](plat::ui::EditBox::EditEvent e, plat::ui::EditBox& b) {
        if (e == plat::ui::EditBox::EditEvent::Changed) cut(b, alliancescreens::kTagChars, signState_, checkedSign_);
        if (e == plat::ui::EditBox::EditEvent::Return) checkSign();
    });
    text(i18nText("alliance_change_end"), 40, look::kPaleGold);
    count_ = text("", 32, plat::colors::White, "lab_item_num");
    price_ = text(price, 32, look::kPaleGold, "lab_price");
    auto b = WindowParts::button("button_confirm_normal_1.png", "button_confirm_normal_1.png",
                                 "button_confirm_disabled_1.png", i18nText("items_lab_use"));
    b->setName("btn_check");
    b->setPosition(w / 2, y - 40);
    functionCommon::bindButton(b.get(), this, &AllianceRenameController::btnCheckCallback);
    check_ = b.get();
    addChild(b, 1);
    // The current name and tag stand checked.
    nameBox_->setText(ownName_);
    signBox_->setText(ownSign_);
    // Recording the starting texts as checked lets the leader change just one of the two: the
    // untouched box needs no request of its own. The flags are raised after the boxes are filled,
    // so a change event from the filling would find nothing to lower.
    checkedName_ = ownName_;
    checkedSign_ = ownSign_;
    nameState_ = signState_ = true;
    // Needs the count label, the price label and the button, so it can't move above their
    // creation.
    refreshItem();
    updateButton();
    translateWidget();
}

// The replies say whether a text is taken but are passed on without the text itself, which is why
// the reply methods compare the box with the recorded text. The bag listener turns the button from
// buying to using once a bought item arrives.
void AllianceRenameController::viewDidLoad() {
    own(mgr<AllianceBaseMgr>().addEventListener(
        [this](const AllianceBaseMgr::AllianceByName& e) { onNameReply(e.isOK); }));
    own(mgr<AllianceBaseMgr>().addEventListener(
        [this](const AllianceBaseMgr::AllianceBySign& e) { onSignReply(e.isOK); }));
    own(mgr<BagMgr>().addModuleEventListener([this](const BagMgr::GoodsChanged&) { refreshItem(); }));
}

// Sets text and colour together, so the red of an earlier fault does not stay on a later neutral
// message.
void AllianceRenameController::notice(plat::Label* label, const std::string& text, bool bad) {
    label->setString(text);
    label->setTextColor(bad ? kRed : plat::colors::White);
}

void AllianceRenameController::checkName() {
    const auto check = alliancescreens::checkName(nameBox_->getText());
    switch (check.outcome) {
        case alliancescreens::NameCheck::Empty:
        case alliancescreens::NameCheck::WhiteSpace:
            nameState_ = false;
            notice(nameNotice_, i18nText("tip_error_alliance_name"), true);
            break;
        case alliancescreens::NameCheck::Banned:
            nameState_ = false;
            // The box gets the text that the word check returned, but the flag stays down: the
            // player has to confirm the replaced text with another return.
            nameBox_->setText(check.text);
            notice(nameNotice_, i18nText("reenter_because_of_shielded"), true);
            break;
        case alliancescreens::NameCheck::Ask:
            nameState_ = false;
            // Recorded before the request goes out, so that the reply can be matched to it. Until
            // then the flag is down and the notice shows dots.
            checkedName_ = check.text;
            notice(nameNotice_, "...", false);
            mgr<AllianceBaseMgr>().ReqAllianceInfoByAName(check.text);
            break;
    }
    updateButton();
}

void AllianceRenameController::checkSign() {
    const std::string typed = signBox_->getText();
    // Lowered before the cases are told apart, so no branch can leave an unchecked tag ready to
    // send. Of the code after this, only onSignReply raises it again.
    signState_ = false;
    switch (alliancescreens::renameTagCheck(typed)) {
        case alliancescreens::RenameTag::Ask:
            checkedSign_ = typed;
            notice(signNotice_, "...", false);
            mgr<AllianceBaseMgr>().ReqAllianceInfoByASign(typed);
            break;
        case alliancescreens::RenameTag::BadChars:
            notice(signNotice_, i18nText("tip_error_alliance_sign"), true);
            break;
        case alliancescreens::RenameTag::BadLength:
            notice(signNotice_, i18nText("tip_error_alliance_sign_len", {{"num", "3"}}), true);
            break;
    }
    updateButton();
}

// Example: "Wolves" is asked for and the box is edited to "Wolves2" before the answer comes. The
// texts differ, so the answer is dropped and the flag stays down until return is pressed for the
// new text.
void AllianceRenameController::onNameReply(bool taken) {
    // An answer for a text no longer in the box decides nothing.
    if (nameBox_->getText() != checkedName_) return;
    nameState_ = alliancescreens::nameFree(taken, checkedName_, ownName_);
    notice(nameNotice_, nameState_ ? "" : i18nText("alliance_name_repeat"), !nameState_);
    updateButton();
}

void AllianceRenameController::onSignReply(bool taken) {
    if (signBox_->getText() != checkedSign_) return;
    signState_ = alliancescreens::nameFree(taken, checkedSign_, ownSign_);
    // A free tag brings back the normal description, while a free name clears its notice.
    notice(signNotice_,
           signState_ ? i18nText("alliance_create_sign_desc", {{"num", "3"}}) : i18nText("alliance_tag_repeat"),
           !signState_);
    updateButton();
}

// One pending or refused text is enough to disable the button, so each change of a flag has to be
// followed by this call.
void AllianceRenameController::updateButton() { check_->setButtonEnabled(nameState_ && signState_); }

// With 0 items the price shows and the button offers to buy; with 2 the price is hidden and the
// button offers to use one.
void AllianceRenameController::refreshItem() {
    const int64_t owned = ownedItems();
    count_->setString(i18nText("items_lab_own", {{"num", std::to_string(owned)}}));
    price_->setVisible(owned == 0);
    check_->setButtonLabelString(i18nText(owned == 0 ? "items_lab_buy" : "items_lab_use"));
}

void AllianceRenameController::btnCheckCallback() {
    // Buying ends the tap without sending the names. The rename needs a second tap, after the item
    // has reached the bag.
    if (ownedItems() <= 0) {
        mgr<ShopMgr>().BuyInShop(objectCateID::SHOP_ITEM, kRenameShopEntry, 1);
        return;
    }
    // Only texts that passed their checks, as they stand in the boxes.
    if (!nameState_ || !signState_) return;
    // Both texts pass through the word filter once more, and its result is what goes out, not the
    // raw text of the box.
    mgr<AllianceBaseMgr>().EditNameAndSign(PlayerLT::CheckLeachKeyWord(nameBox_->getText()).text,
                                           PlayerLT::CheckLeachKeyWord(signBox_->getText()).text);
    // The form closes right after the request is sent, without waiting for an answer.
    if (auto stack = gNavigationController()) stack->popViewControllerAnimated(true);
}

namespace {
// It starts from the own alliance's name and tag, which the main scene's
// first requests bring.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "AllianceRenameController", ScreenKind::Screen,
    [](const plat::Record&) { return AllianceRenameController::create(); }, ScreenOptions().delay(3)};
}  // namespace

}  // namespace varo
