/*
 * Builds one hero's talent screen as a scrolling list: the portrait block with its star and piece
 * buttons, the talent rows, then the bonus rows. loadView builds the list once and subscribes to
 * hero and shop events; from then on the events refill the widgets in place, while the bonus block
 * is thrown away and built anew. The hero is kept as an id and looked up at each use. The star
 * button's state comes from herotalent::starUpButton both when it is drawn and when it is tapped.
 * onCleanup ends the subscriptions and the timer, whose callbacks hold this screen.
 */
#include "app/views/hero/HeroTalentDetailController.h"

#include <algorithm>
#include <variant>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCate.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/text/TitleStrips.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/general/BagMgr.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/hero/TalentItem.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/views/hero/HeroTalentRules.h"
#include "app/views/hero/HeroViewRules.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr float kSeparator = 1;
constexpr float kBottomStrip = 10;
// Half of it, 24, lies above the first row of a block and the other half under the bottom strip.
constexpr float kBlockExtra = 48;
constexpr float kBonusRow = 50;
// The talent table's columns: the name's and the bonus's, the state's
// (centred at 540, inside the row's 630), and where a row's text ends.
constexpr float kTalentColumn = 200, kStateColumn = 170, kRowEnd = 630;

// Looks up by ObjectID alone. The result can be null, so callers test it before use.
HeroItem* talentHeroOf(ObjectIdPair id) { return mgr<HeroMgr>().GetHeroItemByID(id.ObjectID); }

void showTalentWidget(const WidgetStore& w, const std::string& name, bool visible) {
    w.require(name).setVisible(visible);
}
DescriptionLT::IconParams avatarPrefix() {
    DescriptionLT::IconParams p;
    p.prefix = "avatar_";
    return p;
}
std::shared_ptr<plat::ui::ImageView> stretched(const char* image, plat::Size size) {
    factory::ImageParams p;
    p.image = image;
    p.scale9 = true;
    p.size = size;
    return factory::newImageView(p);
}
std::string talentAvatarOf(int64_t heroID) {
    // A hero without an icon entry falls back to a name made from the id: 10000 gives
    // avatar_10000.png.
    return DescriptionLT::GetIcon(heroID, avatarPrefix()).value_or("avatar_" + std::to_string(heroID) + ".png");
}

// A stretched background with the rows stacked top-down on it, a separator
// between two rows and a strip under the last: the talents and the bonuses
// look alike.
plat::Node::Ptr stackRows(const std::vector<plat::Node::Ptr>& rows, float extra) {
    // The height is summed first because the rows are placed downwards from the top edge. Three
    // rows of 50 with an extra of 48 give 48 + 150 + 2 + 10 = 210; the rows then sit at 136, 85
    // and 34, with separators at 135 and 84.
    const float width = plat::Director::shared().getWinSize().width;
    float height = extra;
    for (const auto& row : rows) height += row->getContentSize().height;
    // The size is unsigned, so without the test an empty list would wrap round to a huge count of
    // separators.
    height += kSeparator * float(rows.empty() ? 0 : rows.size() - 1) + kBottomStrip;
    auto block = factory::newLayer();
    block->setContentSize({width, height});
    auto bg = stretched("alliance_pay_bk.png", {width, height});
    bg->setPosition(width / 2, height / 2);
    block->addChild(bg, -1);
    float y = height - extra / 2;
    for (size_t i = 0; i < rows.size(); ++i) {
        const float h = rows[i]->getContentSize().height;
        // A row's position is its lower edge, hence the step down by its height before it is
        // placed.
        y -= h;
        rows[i]->setPosition(0, y);
        block->addChild(rows[i]);
        if (i + 1 < rows.size()) {
            y -= kSeparator;
            auto line = stretched("alliance_pay_line.png", {width - 20, kSeparator});
            line->setPosition(width / 2, y);
            block->addChild(line);
        }
    }
    auto strip = stretched("icon_div_2.png", {width, kBottomStrip});
    // Centres the strip right under the last row: with an extra of 48 the centre is 24 - 5 + 10 =
    // 29, so it covers 24 to 34, where the last row begins.
    strip->setPosition(width / 2, extra / 2 - kBottomStrip / 2 + kBottomStrip);
    block->addChild(strip);
    return block;
}

}  // namespace

// ---- a talent row ----

std::shared_ptr<HeroTalentCell> HeroTalentCell::create(const TalentItem& talent) {
    std::shared_ptr<HeroTalentCell> cell(new HeroTalentCell());
    cell->setName("HeroTalentCell");
    if (auto loaded = factory::loadLayer(kLayout, &cell->widgets_)) {
        // The layout's own height is kept apart from the cell's size, which refreshView changes;
        // each refresh measures from this one.
        cell->baseHeight_ = loaded->root->getContentSize().height;
        cell->setContentSize(loaded->root->getContentSize());
        cell->root_ = loaded->root.get();
        cell->addChild(loaded->root);
        // Under the turned column titles in Arabic: the icon at the right,
        // the name and the right-aligned description from it leftwards.
        functionCommon::setAraVersionbPosition(cell->widgets_,
                                               {"img_icon", "lab_learned", "panel_lock", "img_star_1", "img_star_2",
                                                "img_star_3", "img_star_4", "img_star_5"},
                                               {"lab_name", "lab_des"});
    }
    cell->refreshView(talent);
    return cell;
}

// Fills a new row and also refills it after a hero change, so every state is set both ways, shown
// or hidden, and nothing depends on what the row showed before.
void HeroTalentCell::refreshView(const TalentItem& talent) {
    talentID_ = talent.talentID_;
    // Without an icon entry the picture already there stays.
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon"))
        if (auto file = DescriptionLT::GetIcon(talent.talentID_)) icon->loadTexture(*file);
    setText(widgets_, "lab_name", DescriptionLT::GetName(talent.talentID_));
    // A long name keeps inside its row, over the description and the state.
    // (Turned in Arabic, it ends where it started and runs leftwards.)
    if (auto* name = widgets_.get("lab_name")) {
        // The room runs from the name's start to the row's end. On a row 640 wide a name at 150
        // has 630 - 150 = 480; mirrored to 490 in Arabic it has 490 - (640 - 630) = 480 as well.
        const float x = name->getPositionX();
        const float room =
            functionCommon::isArabLanguageVersion() ? x - (getContentSize().width - kRowEnd) : kRowEnd - x;
        shrinkToWidth(*name, room);
    }
    auto* des = widgets_.get<plat::ui::Text>("lab_des");
    if (des) {
        // The width is fixed and the height left open, so the text wraps to as many lines as it
        // needs. It must be set before the height is measured below.
        des->setTextAreaSize({kDesWidth, 0});
        des->setString(DescriptionLT::GetDes(talent.talentID_).value_or(""));
    }
    showTalentWidget(widgets_, "lab_learned", talent.activation_);
    setText(widgets_, "lab_learned", i18nText("hero_talent_learned"));
    showTalentWidget(widgets_, "panel_lock", !talent.activation_);
    setText(widgets_, "lab_lock", i18nText("hero_talent_lock"));
    for (int k = 1; k <= 5; ++k) showTalentWidget(widgets_, "img_star_" + std::to_string(k), k <= talent.star_);
    // A long description makes the row taller; its parts stay centred.
    const float desHeight = des ? des->getContentSize().height : 0;
    // With a base of 100, a description of 120 gives a row of 140 and lifts the content by 20; one
    // of 80 or less leaves the row at 100. Starting from the base height keeps repeated refreshes
    // from adding up.
    const float height = std::max(baseHeight_, desHeight + 20);
    const float lift = (height - baseHeight_) / 2;
    if (root_) root_->setPosition(0, lift);
    setContentSize({getContentSize().width, height});
}

// ---- the screen ----

std::shared_ptr<HeroTalentDetailController> HeroTalentDetailController::create(ObjectIdPair hero) {
    std::shared_ptr<HeroTalentDetailController> screen(new HeroTalentDetailController());
    screen->setName("HeroTalentDetailController");
    // Just the id is stored here; the widgets come with loadView.
    screen->hero_ = hero;
    return screen;
}

void HeroTalentDetailController::translateWidget() { setTitle(i18nText("hero_talent_str")); }

void HeroTalentDetailController::loadView() {
    // A second call would add another list and double the event handlers.
    if (list_) return;
    const plat::Size win = plat::Director::shared().getWinSize();
    factory::ListParams params;
    params.size = plat::Size{win.width, win.height - kTitleHeight};
    auto list = factory::newListView(params);
    list->setName("talent_list");
    // A plain pointer for later use; the screen's node tree holds the list itself.
    list_ = list.get();
    addChild(list, 1);

    if (auto loaded = factory::loadLayer("hero_talent_base_info.csb", &base_)) {
        // No right-to-left file ships: the portrait at the right in Arabic,
        // as the column titles below read, the buttons at the left.
        functionCommon::mirrorRowForArabic(*loaded->root);
        list_->pushBackCustomItem(loaded->root);
        functionCommon::bindButton(base_.get<UIButton>("btn_star"), this, &HeroTalentDetailController::starUp);
        if (auto* b = base_.get<UIButton>("btn_get")) {
            b->setButtonLabelString(i18nText("hero_piece_get")).fitButtonLabelsToButton();
            functionCommon::bindButton(b, this, &HeroTalentDetailController::getPieces);
        }
    }
    list_->pushBackCustomItem(titlestrips::newCreateTitle(i18nText("hero_talent_str"), true).strip);
    list_->pushBackCustomItem(talentsBlock());
    list_->pushBackCustomItem(titlestrips::newCreateTitle(i18nText("hero_property"), true).strip);
    // The widgets are filled before the list is laid out, and talentsBlock has already filled its
    // own rows.
    redrawBase();
    list_->layout_();

    listening_ += mgr<HeroMgr>().addEventListener([this](const HeroMgr::HeroNameSuccess& e) {
        base_.require<plat::ui::Text>("lab_name")
            .setString(functionCommon::convertOmissionText(kNameWidth, e.heroName, kNameFont).text);
    });
    // The talent rows and the portrait block follow this hero alone, while the bonus block is
    // rebuilt on a change to any hero. Such an event may come before the timer below; the timer
    // then replaces the block and does not add a second one.
    listening_ += mgr<HeroMgr>().addModuleEventListener([this](const HeroMgr::HeroChanged& e) {
        if (e.ObjectID == hero_.ObjectID) {
            redrawTalents();
            redrawBase();
        }
        buildBonusBlock();
    });
    // Both shop events lead back to redrawBase, because the star button depends on the purchases
    // still waiting for an answer.
    listening_ += mgr<ShopMgr>().addModuleEventListener([this](const ShopMgr::ShopChanged&) { redrawBase(); });
    listening_ += mgr<ShopMgr>().addModuleEventListener([this](const ShopMgr::PurchaseAnswered&) { redrawBase(); });
    // The bonus block waits a moment so the screen shows first.
    bonusTimer_ = scheduleOnce([this] { buildBonusBlock(); }, kBonusDelay);
}

// Stacks the heading row and one cell per talent. For a hero that isn't found the block holds the
// heading alone.
plat::Node::Ptr HeroTalentDetailController::talentsBlock() {
    std::vector<plat::Node::Ptr> rows;
    WidgetStore head{"HeroTalentDetailController"};
    if (auto loaded = factory::loadLayer("heroTalent.csb", &head)) {
        setText(head, "lab_col_talent", i18nText("hero_talent_str"));
        setText(head, "lab_col_effect", i18nText("buff_shop_title"));
        setText(head, "lab_col_state", i18nText("support_state"));
        // Each heading keeps to its column ("Состояние поддержки" ran off
        // the screen).
        for (auto [name, width] : {std::pair{"lab_col_talent", kTalentColumn},
                                   {"lab_col_effect", kTalentColumn},
                                   {"lab_col_state", kStateColumn}})
            if (auto* t = head.get(name)) shrinkToWidth(*t, width);
        if (functionCommon::isArabLanguageVersion())
            if (auto* first = head.get<plat::ui::Text>("lab_col_talent")) {
                // Anchored at its right edge, the first heading ends 20 short of the row's right
                // side whatever its length. The third is mirrored about the row's middle: on a row
                // 640 wide, 540 becomes 100.
                first->setAnchorPoint({1, 0.5f});
                first->setPosition(loaded->root->getContentSize().width - 20, first->getPositionY());
                if (auto* third = head.get<plat::ui::Text>("lab_col_state"))
                    third->setPosition(loaded->root->getContentSize().width - third->getPositionX(),
                                       third->getPositionY());
            }
        rows.push_back(loaded->root);
    }
    // The cells are noted in the order of getTalentList, which redrawTalents relies on to pair
    // them by index. The pointers don't own the cells; the block does, through its rows.
    cells_.clear();
    if (const HeroItem* hero = talentHeroOf(hero_))
        for (const TalentItem* t : hero->getTalentList()) {
            auto cell = HeroTalentCell::create(*t);
            cells_.push_back(cell.get());
            rows.push_back(cell);
        }
    return stackRows(rows, kBlockExtra);
}

void HeroTalentDetailController::redrawTalents() {
    const HeroItem* hero = talentHeroOf(hero_);
    if (!hero) return;
    const auto talents = hero->getTalentList();
    // Stops at the shorter of the two lists, so neither is read past its end when the number of
    // talents has changed.
    for (size_t i = 0; i < cells_.size() && i < talents.size(); ++i) cells_[i]->refreshView(*talents[i]);
}

// Redraws the whole portrait block from the current data, so it can be called at any time after
// base_ is loaded: on loading, on events and after a tap.
void HeroTalentDetailController::redrawBase() {
    const HeroItem* hero = talentHeroOf(hero_);
    if (!hero) {
        plat::logErrorf("HeroTalentDetailController: no own hero {}", hero_.ObjectID);
        return;
    }
    const std::string avatar = talentAvatarOf(hero->ObjectID_);
    for (const char* name : {"img_portrait", "img_piece"}) base_.require<plat::ui::ImageView>(name).loadTexture(avatar);
    if (auto* name = base_.get<plat::ui::Text>("lab_name")) {
        const std::string heroName = mgr<HeroMgr>().GetHeroName(hero_).value_or("");
        name->setString(herotalent::nameWithLevel(heroName, hero->lv_));
        // The width is known only once the text is set. If name and level together are too wide,
        // the level is dropped and the bare name is cut to fit.
        if (name->getContentSize().width > kNameWidth)
            name->setString(functionCommon::convertOmissionText(kNameWidth, heroName, kNameFont).text);
    }
    setText(base_, "lab_star_title", i18nText("hero_strengthen_lv"));
    for (int k = 1; k <= 5; ++k) showTalentWidget(base_, "img_star_" + std::to_string(k), k <= hero->star_);
    const heroview::Pieces pieces = heroview::piecesOf(*hero);
    const herotalent::StarUpButton button = herotalent::starUpButton(*hero, pieces.own, pieces.need);
    showTalentWidget(base_, "lab_star_title", button.showStars);
    // Runs after the loop that lights the stars and overrules it: where the button's state shows
    // no stars, even earned ones are hidden.
    for (int k = 1; k <= 5; ++k)
        if (!button.showStars) showTalentWidget(base_, "img_star_" + std::to_string(k), false);
    setText(base_, "lab_pieces",
            functionCommon::plainNumberText(pieces.own) + "/" + functionCommon::plainNumberText(pieces.need));
    if (auto* b = base_.get<UIButton>("btn_star")) {
        // Only a state that carries a castle level has a number to put into its text.
        b->setButtonLabelString(button.castleLevel
                                    ? i18nText(button.key, {{"level", std::to_string(*button.castleLevel)}})
                                    : i18nText(button.key));
        // A star-up or an unlock holds until its answer comes.
        b->setButtonEnabled(button.enabled && mgr<HeroMgr>().starUpsOut() == 0 && mgr<ShopMgr>().purchasesOut() == 0);
    }
}

// One button serves four cases: too few pieces opens a notice, a hero with stars gets a star-up, a
// hero with an unlock level leads to the castle, and the rest are bought with pieces in the shop.
void HeroTalentDetailController::starUp() {
    const HeroItem* hero = talentHeroOf(hero_);
    if (!hero) return;
    const heroview::Pieces pieces = heroview::piecesOf(*hero);
    // Asked again at the tap, since the hero or the pieces may have changed after the button was
    // drawn.
    if (!herotalent::starUpButton(*hero, pieces.own, pieces.need).enabled) return;
    if (!pieces.enough()) {
        WindowWithALabel::LabelParam p;
        p.title = i18nText("tip_default_title");
        // No stars means the hero is not unlocked yet, so the notice speaks of unlocking.
        p.content = i18nText(hero->star_ > 0 ? "hero_piece_enough" : "hero_piece_enough_unlock");
        functionCommon::addWidgetToCurWindow(WindowWithALabel::create(p), functionCommon::PopupZ::kWindow);
        return;
    }
    if (hero->star_ > 0) {
        // One star-up at a time: a tap while an answer is awaited sends nothing.
        if (mgr<HeroMgr>().starUpsOut() > 0) return;
        mgr<HeroMgr>().updateHeroStar(*hero);
    } else if (heroview::unlockLevel(hero->ObjectID_)) {
        // Nothing has been sent to the server here, so the button needs no redraw.
        functionCommon::openBuildingLayerByObjID(Build_Cate::Build_Castle);
        return;
    } else {
        // Without a shop row for this hero, or with a purchase still out, the tap does nothing.
        const auto row = ShopLT::GetShopIDByHeroID(hero->ObjectID_);
        if (!row || mgr<ShopMgr>().purchasesOut() > 0) return;
        mgr<ShopMgr>().BuyInShop(objectCateID::SHOP_HEROEXCHANGE, *row, 1);
    }
    // Reads the counts of waiting requests again at once, without waiting for an event.
    redrawBase();
}

void HeroTalentDetailController::getPieces() {
    navigator().pushViewController(VARO_SCREEN("HeroFlagMentShop"), {{"heroID", hero_.ObjectID}}, false);
}

// Replaces the bonus block as a whole, since the number of rows can differ each time. The block is
// the last item of the list, so removing it and adding the new one at the end keeps its place
// under its title.
void HeroTalentDetailController::buildBonusBlock() {
    if (!list_) return;
    if (bonusBlock_) {
        list_->removeItem(bonusBlock_);
        // Cleared at once: if no bonuses follow, no new block is set and the next call must not
        // remove the old one again.
        bonusBlock_ = nullptr;
    }
    bonusRows_ = 0;
    const MoreInfoPage page = MoreInfoLogic::GetHeroMoreInfo(hero_.ObjectID, hero_.PrivateID);
    std::vector<plat::Node::Ptr> rows;
    for (const MoreInfoSection& section : page)
        for (const MoreInfoRow& row : section.tbData) {
            // A row needs both a label and a value; shorter ones are left out.
            if (row.size() < 2) continue;
            WidgetStore cell{"HeroTalentDetailController"};
            auto loaded = factory::loadLayer("heroPropertyCell.csb", &cell);
            if (!loaded) continue;
            setText(cell, "lab_property", moreInfoText(row[0]));
            setText(cell, "lab_value", moreInfoText(row[1]));
            // stackRows takes each row's height from its content size, so this sets the spacing at
            // 50 whatever the layout's own height.
            loaded->root->setContentSize({loaded->root->getContentSize().width, kBonusRow});
            rows.push_back(loaded->root);
        }
    // Counted before the heading goes in: three bonuses give 3, though four rows are stacked.
    bonusRows_ = rows.size();
    if (!rows.empty()) {
        WidgetStore head{"HeroTalentDetailController"};
        if (auto loaded = factory::loadLayer("heroTalent.csb", &head)) {
            setText(head, "lab_col_talent", i18nText("troop_btn_stats"));
            // A bonus has just a name and a value, so the middle heading is blanked and the outer
            // two are used.
            setText(head, "lab_col_effect", "");
            setText(head, "lab_col_state", i18nText("buff_shop_title"));
            rows.insert(rows.begin(), loaded->root);
        }
        auto block = stackRows(rows, kBlockExtra);
        block->setName("bonus_block");
        bonusBlock_ = block.get();
        list_->pushBackCustomItem(block);
    }
    // Needed even when no block was added, because the old one may have been removed above.
    list_->layout_();
}

// The handlers and the timer call into this screen, so they are ended before the base class cleans
// up.
void HeroTalentDetailController::onCleanup() {
    listening_.clear();
    bonusTimer_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
// args: {heroID: {ObjectID, PrivateID}}; the hero pages and the talent
// pop-up push it.
const ScreenRegistration VARO_UNIQUE_NAME(talents){
    "HeroTalentDetailController", ScreenKind::Screen,
    [](const plat::Record& args) {
        // Without a heroID the empty record lets both defaults below apply, which gives hero 10000
        // with PrivateID 1.
        const plat::Record id = plat::field<plat::Record>(args, "heroID", plat::Record::object());
        return HeroTalentDetailController::create(
            {plat::field<int64_t>(id, "ObjectID", 10000), plat::field<int64_t>(id, "PrivateID", 1)});
    },
    ScreenOptions().demo(R"({"heroID": {"ObjectID": 10000, "PrivateID": 1}})")};
}  // namespace

}  // namespace varo
