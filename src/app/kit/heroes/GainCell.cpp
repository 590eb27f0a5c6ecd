/*
 * Collects the heroes once, loads a header with two paging buttons, and rebuilds the labels,
 * picture and bonus table below it for the hero shown. Both paging methods move the 1-based index,
 * call initData and then tell the caller. The cell's height depends on the table, so it can change
 * with each hero, and the callback is the moment to lay out anew.
 */
#include "app/kit/heroes/GainCell.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/macros.h"
#include "app/constant/whole/Heroes.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/tables/NewStyleTable.h"
#include "app/kit/window/WindowParts.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<GainCell> GainCell::create(std::function<void()> callback, std::optional<int64_t> troopID) {
    return plat::makeNode<GainCell>(std::move(callback), troopID);
}

void GainCell::init(std::function<void()> callback, std::optional<int64_t> troopID) {
    setName("GainCell");
    callback_ = std::move(callback);
    troopID_ = troopID;
    // The list is taken only here, so a later change of posts does not reach a cell that already
    // stands. Without a current city it stays empty, and paging does nothing.
    if (const CityItem* city = mgr<CityMgr>().GetCurrentCityItem()) {
        namespace P = WholeDefine::City_Position;
        heroes_ = troopID_ ? city->GetHeroListByPositions({P::Commander, P::Aediles, P::Vindicator})
                           : city->GetHeroListByPosition(P::Commander);
    }
    if (auto loaded = factory::loadLayer(kHeader, &widgets_)) {
        header_ = loaded->root.get();
        addChild(loaded->root, 1);
    }
    // No right-to-left file ships: in Arabic the hero's picture at the
    // right, the name and level from it leftwards, as the table below reads.
    functionCommon::setAraVersionbPosition(widgets_, {"img_box_0", "img_icon"}, {"lab_name", "lab_lv"});
    if (auto* t = widgets_.get<plat::ui::Text>("lab_title")) t->setString(i18nText("text_moreinfo_army_gain_subtitle"));
    functionCommon::bindButton(widgets_.get<UIButton>("btn_left"), this, &GainCell::next);
    functionCommon::bindButton(widgets_.get<UIButton>("btn_right"), this, &GainCell::previous);
    // Called directly and not through next or previous, so the first hero is shown without running
    // the callback; the caller can read the size once create returns.
    initData();
}

void GainCell::next() {
    if (heroes_.empty()) return;
    // With three heroes the index goes 1, 2, 3 and back to 1.
    current_ = current_ >= heroes_.size() ? 1 : current_ + 1;
    initData();
    // Comes after initData, so the callback already sees the new hero, rows and size.
    if (callback_) callback_();
}

void GainCell::previous() {
    if (heroes_.empty()) return;
    // The mirror of next: from 1 it goes to the last hero, 3 of 3.
    current_ = current_ <= 1 ? heroes_.size() : current_ - 1;
    initData();
    if (callback_) callback_();
}

void GainCell::initData() {
    const float width = plat::Director::shared().getWinSize().width;
    const float headerHeight = header_ ? header_->getContentSize().height : 0;
    setContentSize({width, headerHeight});
    // Also catches the empty list, where current_ is still 1 and the size 0: the cell then keeps
    // the header's height and has no table.
    if (current_ < 1 || current_ > heroes_.size()) return;
    const ObjectIdPair hero = heroes_[current_ - 1];
    if (auto* name = widgets_.get<plat::ui::Text>("lab_name"))
        name->setString(
            functionCommon::convertOmissionText(kNameWidth, mgr<HeroMgr>().GetHeroName(hero).value_or(""), kNameFont)
                .text);
    if (auto* lv = widgets_.get<plat::ui::Text>("lab_lv")) {
        const HeroItem* item = mgr<HeroMgr>().GetHeroItemByID(hero);
        // The level text names the hero too; the name has its own label.
        std::string level = i18nText("prison_lv", {{"name", ""}, {"lv", std::to_string(item ? item->lv_ : 0)}});
        // An empty name can leave blanks in front: " Lv. 5" becomes "Lv. 5". A text of blanks
        // alone is erased whole, since the search then returns npos.
        level.erase(0, level.find_first_not_of(' '));
        lv->setString(level);
    }
    // A hero without an icon entry falls back to its own number: ObjectID 1203 asks for
    // "avatar_1203".
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon"))
        icon->loadTexture("avatar_" + DescriptionLT::GetIcon(hero.ObjectID).value_or(std::to_string(hero.ObjectID)));
    const MoreInfoPage page =
        troopID_ ? MoreInfoLogic::GetTroopAdditionInfo(*troopID_, hero) : MoreInfoLogic::GetPlayerArmyGainInfo(hero);
    // The old table has to leave before table_ is cleared, as the pointer is the only handle to it
    // here; otherwise the tables of earlier heroes would pile up.
    if (table_) removeChild(table_);
    table_ = nullptr;
    rows_.clear();
    if (page.empty()) return;
    // Only the first section of the page is shown; further ones are ignored.
    const MoreInfoSection& section = page.front();
    const bool arabic = functionCommon::isArabLanguageVersion();
    NewStyleTableParam param;
    param.tableWidth = width;
    param.isDrawLine = true;
    param.rowBgWidth = width;
    param.isArab = arabic;
    TableRow head;
    std::vector<std::string> headText;
    for (const auto& h : section.tbHead) {
        head.emplace_back(h.text);
        headText.push_back(h.text);
    }
    param.tData.push_back(head);
    // rows_ repeats as plain text what goes into tData, titles first, so a change to one must be
    // made to the other.
    rows_.push_back(headText);
    for (const auto& row : section.tbData) {
        TableRow r;
        std::vector<std::string> text;
        for (const auto& c : row) {
            r.emplace_back(moreInfoText(c));
            text.push_back(moreInfoText(c));
        }
        param.tData.push_back(r);
        rows_.push_back(text);
    }
    auto table = NewStyleTable::create(param);
    table->setTextlAlign(arabic ? std::vector<int>{0, 2, 2} : std::vector<int>{2, 0, 0});
    table->setListColor({macros::COLOR_WHITE, macros::COLOR_GREEN1, macros::COLOR_SOIL_YELLOW});
    const plat::Size size = table->getContentSize();
    table->setAnchorPoint({0.5f, 0.f});
    // Makes the position refer to the anchor, here the middle of the bottom edge, so that width /
    // 2 centres the table.
    table->setIgnoreAnchorPointForPosition(false);
    table->setPosition(width / 2, kTableBottom);
    table_ = table.get();
    addChild(table);
    // For a table 200 high the header stands at 245; with a header of 100 the cell becomes 345
    // high.
    if (header_) header_->setPosition(0, size.height + kTableBottom);
    // The head stands on the table and its margin below: the cell holds all three.
    setContentSize({width, headerHeight + size.height + kTableBottom});
}

}  // namespace varo
