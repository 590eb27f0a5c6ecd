/*
 * Stacks the chosen commander's row, an optional titan row and a scrolling troop list, working
 * downwards from the top edge. `init` sorts the troops and lays out one empty place per kind, then
 * a timer calls `addNextRow` to fill the places in order. Counts set from outside go through
 * `setTroopSlider`, which remembers them for rows still to come. The titan choice is held in
 * `titan_` and `titanGoes_`, and is read back through `getTaiTanID`.
 */
#include "app/views/march/MarchTroopListView.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/troops/MarchTroopCell.h"
#include "app/logic/MarchRules.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/titan/TaiTanMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
// Copies the amounts into key/value pairs and back, since the army model sorts that type; the
// counts travel with their troop ids.
CityCmd::AmountList inArmsOrder(const CityCmd::AmountList& troops) {
    KeyValueList pairs;
    for (const auto& t : troops) pairs.emplace_back(t.key, t.value);
    CityCmd::AmountList sorted;
    for (const auto& [key, value] : mgr<ArmyMgr>().SortArmyTrooplist(std::move(pairs))) sorted.push_back({key, value});
    return sorted;
}
}  // namespace

std::shared_ptr<MarchTroopListView> MarchTroopListView::create(Param param) {
    return plat::makeNode<MarchTroopListView>(std::move(param));
}

void MarchTroopListView::init(Param param) {
    param_ = std::move(param);
    setName("MarchTroopListView");
    setContentSize(param_.viewSize);
    const plat::Size size = param_.viewSize;
    auto hero = MarchHeroCell::create(param_.hero, param_.callback, true);
    hero->setName("hero_row");
    const float heroHeight = hero->getContentSize().height;
    // Y grows upwards, so the row's top edge meets the view's top; a row 600 wide in a 640 view
    // starts at x 20.
    hero->setPosition((size.width - hero->getContentSize().width) / 2, size.height - heroHeight);
    heroRow_ = hero.get();
    addChild(hero, 1);

    troops_ = inArmsOrder(param_.troopList);
    const auto free = mgr<TaiTanMgr>().getFreeTimeTaitan();
    float top = size.height - heroHeight;
    if (marchrules::showsTitanRow(!free.empty(), param_.isEnenmy, param_.blockCate)) {
        // Must be set before `addTitanRow`, which dereferences it.
        titan_ = free.front()->getTaitanID();
        addTitanRow(top);
        top -= kTitanRowHeight;
    }
    // The list reaches `kOverlap` up under the row above it, which is drawn over it at z 1. With a
    // view 800 high, a commander row of 120 and a titan row of 70, `top` is 610 and the list is
    // 613 high. The clamp keeps the height from going negative in a very short view.
    const float listHeight = std::max(0.0f, top + kOverlap);
    auto list = plat::ui::ListView::create({size.width, listHeight});
    list->setName("list_troops");
    list_ = list.get();
    const float rowHeight = MarchTroopCell::layoutHeight();
    for (size_t i = 0; i < troops_.size(); ++i) {
        auto place = plat::ui::Layout::create();
        place->setName("place_" + std::to_string(i));
        place->setContentSize({size.width, rowHeight});
        list->pushBackCustomItem(place);
    }
    // Stays the last item, so that place i in the list still belongs to `troops_[i]`, which
    // `addNextRow` relies on.
    auto spacer = plat::ui::Layout::create();
    spacer->setName("spacer");
    spacer->setContentSize({size.width, kSpacerHeight});
    list->pushBackCustomItem(spacer);
    list->doLayout();
    addChild(list);

    // Bound to the list, so a list taken down makes no more rows.
    if (!troops_.empty())
        filling_ = schedule(plat::weakly(this,
                                         [](MarchTroopListView& self, double) {
                                             // `addNextRow` already returns false on the tick that
                                             // makes the last row, so with three kinds the timer
                                             // stops at the third tick and no empty tick follows.
                                             if (!self.addNextRow()) self.filling_.cancel();
                                         }),
                            kRowInterval);
}

bool MarchTroopListView::addNextRow() {
    if (next_ >= troops_.size()) return false;
    const auto entry = troops_[next_];
    auto row = MarchTroopCell::create({entry.key, entry.value, param_.sliderCallback});
    // The row is entered in `rows_` and `next_` moves on before the callback runs, so an owner
    // that calls `setTroopSlider` from it finds the new row.
    rows_[entry.key] = row.get();
    if (auto* place = list_->getItems()[next_].get()) place->addChild(row);
    ++next_;
    auto it = remembered_.find(entry.key);
    row->setSliderCount(it == remembered_.end() ? 0 : it->second);
    // Reports the count read back from the row, not the one asked for, as the slider may settle on
    // another value.
    if (param_.sliderCallback) param_.sliderCallback(entry.key, row->count());
    return next_ < troops_.size();
}

void MarchTroopListView::addTitanRow(float top) {
    const plat::Size size = param_.viewSize;
    auto row = plat::ui::Layout::create();
    row->setName("titan_row");
    row->setContentSize({size.width, kTitanRowHeight});
    row->setPosition({0, top - kTitanRowHeight});
    auto titan = mgr<TaiTanMgr>().getTaiTanByID(*titan_);
    // The name alone is the fallback when the titan model no longer finds this id; otherwise level
    // and hit points are added. The maximum loses its fraction, so 1500.7 shows as 1500.
    std::string text = DescriptionLT::GetName(titan_->ObjectID);
    if (titan) {
        text = i18nText("name_level", {{"name", text}, {"level", std::to_string(titan->getLevel())}});
        if (auto full = titan->maxHp())
            text += "  " + std::to_string(titan->getHpSum()) + "/" + std::to_string(int64_t(*full));
    }
    auto label = factory::newLabel(text, 22, plat::Color{255, 255, 255});
    label->setName("lab_titan");
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(80, kTitanRowHeight / 2);
    row->addChild(label);
    auto tick = factory::newImageView("img_select_tick.png");
    tick->setName("img_titan_tick");
    tick->setContentSize({36, 36});
    tick->setPosition({40, kTitanRowHeight / 2});
    row->addChild(tick);
    // From the right in Arabic, as the officer above it: the tick at the
    // right, the name and hit points read from it.
    functionCommon::mirrorRowForArabic(*row);
    // The tap flips only the flag and the tick; the owner isn't called and has to ask
    // `getTaiTanID` when it needs the choice.
    functionCommon::registerWidgetTouchEventListener(row.get(), plat::weakly(this, [](MarchTroopListView& self, auto&) {
                                                         self.titanGoes_ = !self.titanGoes_;
                                                         self.showTitanTick();
                                                     }));
    titanRow_ = row.get();
    addChild(row, 1);
    showTitanTick();
}

void MarchTroopListView::showTitanTick() {
    if (!titanRow_) return;
    if (auto* tick = titanRow_->getChildByName("img_titan_tick")) tick->setVisible(titanGoes_);
}

std::optional<ObjectIdPair> MarchTroopListView::getTaiTanID() const {
    if (!titanRow_ || !titanGoes_) return std::nullopt;
    return titan_;
}

void MarchTroopListView::setTaitanCellTaitanID(const ObjectIdPair& titan) {
    // Another titan than the one in the row is ignored, so an earlier choice can't replace the
    // first free titan. A match ticks the row again even if a tap had taken it out.
    if (!titanRow_ || !titan_ || !(*titan_ == titan)) return;
    titanGoes_ = true;
    showTitanTick();
}

// The count is remembered whether or not the row exists, and `addNextRow` picks it up later. When
// the row does exist, `sliderCallback` runs before this returns, so a caller looping over its own
// counts must expect them to change meanwhile.
void MarchTroopListView::setTroopSlider(int64_t troopID, int64_t count) {
    remembered_[troopID] = count;
    auto it = rows_.find(troopID);
    if (it == rows_.end()) return;
    it->second->setSliderCount(count);
    if (param_.sliderCallback) param_.sliderCallback(troopID, it->second->count());
}

void MarchTroopListView::onCleanup() {
    // Stops the filling before the base class cleans up, so no tick adds a row to a list being
    // taken down.
    filling_.cancel();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
