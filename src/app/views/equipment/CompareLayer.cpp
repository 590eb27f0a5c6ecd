/*
 * Builds a list that sets a piece of equipment against the one a hero wears, followed by its suit
 * bonuses. Plain functions work out the rows from property maps and the config tables; the layer
 * turns each row into a cell, and the cell only draws what its Params say. setCompareEquipInfo
 * must be called to fill the layer, as init stores no more than ids and a height. From then on
 * loadEquipInfo rebuilds the whole list whenever the shown piece changes.
 */
#include "app/views/equipment/CompareLayer.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/constant/macros.h"
#include "app/kit/text/TitleStrips.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroLogic.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr float kCompareRowWidth = 620;
constexpr float kCompareRowHeight = 40;

bool inPost(const std::vector<int64_t>& list, int64_t key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}
}  // namespace

namespace equipcompare {

// Take shown {1: 0.05, 2: 0.03}, worn {1: 0.02, 3: 0.04} and a post list of 1 and 3. The rows are
// 1 with 0.03, 2 with its plain 0.03 but not enabled, and 3 with -0.04. The worn piece's extra
// rows come after all the shown ones; each of the two groups is in ascending order, as the maps
// are.
std::vector<Row> propertyRows(const std::map<int64_t, double>& shown, const std::map<int64_t, double>* worn,
                              const std::vector<int64_t>& postList) {
    std::vector<Row> rows;
    for (const auto& [k, v] : shown) rows.push_back({k, v, inPost(postList, k)});
    if (!worn) return rows;
    for (const auto& [k, w] : *worn) {
        // A worn property that the post doesn't use is passed over, so it neither lowers a shown
        // value nor adds a row.
        if (!inPost(postList, k)) continue;
        auto it = std::find_if(rows.begin(), rows.end(), [k = k](const Row& r) { return r.key == k; });
        // Equal values leave a row of 0 rather than removing it; it reads "+0%".
        if (it != rows.end())
            it->value -= w;
        else
            rows.push_back({k, -w, true});
    }
    return rows;
}

// With no piece worn the lookup is skipped and no row is reached. A suit without bonus entries
// gives no rows.
std::vector<SuitRow> suitRows(int64_t suitID, int64_t worn) {
    const auto reached = worn > 0 ? EquipGemLT::GetSuitAddPropertyBy(worn, suitID) : std::map<int64_t, double>{};
    std::vector<SuitRow> rows;
    for (const auto& b :
         EquipGemLT::GetEquipmentSuitProperty(suitID).value_or(std::vector<GeneralLogic::KeyNumRate>{})) {
        // The fields of the table entry need care: num holds the property id, rate the value and
        // key the number of pieces.
        const auto key = static_cast<int64_t>(b.num);
        rows.push_back({key, b.rate, b.key, reached.count(key) > 0});
    }
    return rows;
}

// Values are fractions, so 0.05 becomes 5 before the percent sign is added. Only the plus is
// written here; a minus comes with the number itself.
std::string valueText(double value, bool havebase) {
    const std::string percent = functionCommon::plainNumberText(value * 100) + "%";
    return havebase && value >= 0 ? "+" + percent : percent;
}

}  // namespace equipcompare

// ---- one row ----

std::shared_ptr<EquipCompareCellLayer> EquipCompareCellLayer::create(const Params& params) {
    return plat::makeNode<EquipCompareCellLayer>(params);
}

void EquipCompareCellLayer::init(const Params& params) {
    setName("EquipCompareCellLayer");
    setContentSize({kCompareRowWidth + 10, kCompareRowHeight});
    // Arabic mirrors the row. Otherwise the name starts at 30 and the value at 510; in Arabic the
    // name ends at 610 and the value starts at 110.
    const bool arab = functionCommon::isArabLanguageVersion();
    auto bg = factory::newImageView({"spr9_gray_1.png", true, {}, plat::Size{kCompareRowWidth, kCompareRowHeight - 4}});
    bg->setName("img_bg");
    bg->setPosition(10 + kCompareRowWidth / 2, kCompareRowHeight / 2);
    bg->setVisible(params.isHideBg);
    addChild(bg);
    auto name = plat::ui::Text::create(DescriptionLT::GetName(params.key), "", 20);
    name->setName("lab_name");
    name->setAnchorPoint(arab ? plat::Vec2{1, 0.5f} : plat::Vec2{0, 0.5f});
    const float nameX = arab ? kCompareRowWidth - 10 : 30;
    name->setPosition(nameX, kCompareRowHeight / 2);
    addChild(name, 1);
    if (params.numSuit) {
        std::string tier = i18nText("lab_equip_" + std::to_string(*params.numSuit));
        // Only the part before the first colon is kept, so a text like "Two pieces: bonus" would
        // show as "(Two pieces)". A text without a colon stays whole.
        if (auto colon = tier.find(':'); colon != std::string::npos) tier = tier.substr(0, colon);
        auto label = factory::newLabel("(" + tier + ")", 22, macros::COLOR_WHITE);
        label->setName("lab_tier");
        // The tier follows the name by its measured width, with a gap of 10: a name 100 wide
        // starting at 30 puts the tier at 140.
        const float width = name->getContentSize().width;
        label->setAnchorPoint(arab ? plat::Vec2{1, 0.5f} : plat::Vec2{0, 0.5f});
        label->setPosition(arab ? nameX - width - 10 : nameX + width + 10, kCompareRowHeight / 2);
        addChild(label, 1);
    }
    auto value = plat::ui::Text::create(equipcompare::valueText(params.value, params.havebase), "", 20);
    value->setName("lab_value");
    const float valueX = arab ? 110 : kCompareRowWidth - 110;
    value->setAnchorPoint({0, 0.5f});
    value->setPosition(valueX, kCompareRowHeight / 2);
    // Red is kept for losses in difference mode. Plain values are green, and so is a difference of
    // 0.
    value->setTextColor(params.havebase && params.value < 0 ? macros::COLOR_RED : macros::COLOR_GREEN);
    value_ = value.get();
    addChild(value, 1);
    // Despite its name, HaveSuitProperty is set by addSuitProperty for a bonus that is not
    // reached. Either flag puts the same mark beside the value.
    marked_ = params.flag || params.HaveSuitProperty;
    if (marked_) {
        auto mark = factory::newImageView("no.png");
        mark->setName("img_no");
        mark->setScale(0.5f);
        mark->setAnchorPoint(arab ? plat::Vec2{1, 0.5f} : plat::Vec2{0, 0.5f});
        mark->setPosition(arab ? valueX - 70 : valueX - 30, kCompareRowHeight / 2);
        addChild(mark, 1);
    }
}

std::string EquipCompareCellLayer::valueText() const { return value_->getString(); }
plat::Color EquipCompareCellLayer::valueColour() const { return value_->getTextColor(); }

// ---- the list ----

std::shared_ptr<EquipCompareLayer> EquipCompareLayer::create(std::optional<ObjectIdPair> equipid, ObjectIdPair heroid,
                                                             float adjustHeight) {
    return plat::makeNode<EquipCompareLayer>(equipid, heroid, adjustHeight);
}

void EquipCompareLayer::init(std::optional<ObjectIdPair> equipid, ObjectIdPair heroid, float adjustHeight) {
    setName("EquipCompareLayer");
    equipid_ = equipid;
    heroid_ = heroid;
    // The caller's adjustHeight shortens the list: 37 leaves 400 of the 437.
    height_ = kListHeight - adjustHeight;
    setContentSize({640, height_});
}

// The subscription is tied to the ids of one piece, so it is dropped and made anew for each piece
// shown. Only the ids are kept; loadEquipInfo looks the item up again each time.
void EquipCompareLayer::setCompareEquipInfo(const EquipCardItem& item) {
    handler_.cancel();
    shown_ = {item.ObjectID_, item.PrivateID_};
    loadEquipInfo();
    handler_ = mgr<EquipCardMgr>().addObjectIDEventListener<EquipCardMgr::EquipmentChanged>(
        shown_.ObjectID, shown_.PrivateID, [this] { loadEquipInfo(); });
}

void EquipCompareLayer::loadEquipInfo() {
    // The list is made on the first load and reused, so later loads only replace its rows.
    if (!listView_) {
        factory::ListParams p;
        p.size = plat::Size{640, height_};
        listView_ = factory::newListView(p);
        listView_->setName("list_compare");
        addChild(listView_);
    }
    listView_->removeAllItems();
    // rows_ holds bare pointers to cells that were handed to the list, so it must be emptied
    // together with it.
    rows_.clear();
    const EquipCardItem* item = mgr<EquipCardMgr>().GetEquipInfo(shown_);
    // A piece the manager no longer knows leaves the list empty, without even a title.
    if (!item) return;
    const HeroItem* hero = mgr<HeroMgr>().GetHeroItemByID(heroid_);
    // Without a hero the post list is empty, and so every property row is marked as having no
    // effect.
    const std::vector<int64_t> post =
        hero ? HeroLogic::GetHeroPropertyList(hero->GetPosition()) : std::vector<int64_t>{};
    // Another copy of the worn kind shows plain values: both ids must differ.
    const EquipCardItem* worn = nullptr;
    // With worn ids (10, 1) and shown ids (10, 2) the object ids match, so there is no comparison.
    // The worn piece itself and an empty slot also lead to plain values.
    if (equipid_ && equipid_->ObjectID != shown_.ObjectID && equipid_->PrivateID != shown_.PrivateID)
        worn = mgr<EquipCardMgr>().GetEquipInfo(*equipid_);
    // A local copy, because propertyRows takes a pointer and needs the map to last through the
    // call.
    const std::map<int64_t, double> wornProperty = worn ? worn->GetProperty() : std::map<int64_t, double>{};
    const auto rows = equipcompare::propertyRows(item->GetProperty(), worn ? &wornProperty : nullptr, post);
    listView_->pushBackCustomItem(titlestrips::newCreateTitle(i18nText("equipinfo_property_add"), true).strip);
    for (const auto& row : rows) {
        EquipCompareCellLayer::Params p;
        p.key = row.key;
        p.value = row.value;
        // Sets the signed text and the red colour for the whole list, so a row outside the post
        // also gets a plus although its value is not a difference.
        p.havebase = worn != nullptr;
        p.flag = !row.enabled;
        auto cell = EquipCompareCellLayer::create(p);
        rows_.push_back(cell.get());
        listView_->pushBackCustomItem(cell);
    }
    addSuitProperty(shown_.ObjectID);
    listView_->reload();
}

// Adds nothing for a piece that belongs to no suit.
void EquipCompareLayer::addSuitProperty(int64_t equipID) {
    const auto suit = EquipGemLT::GetSuitAddProperty(equipID);
    if (!suit) return;
    listView_->pushBackCustomItem(titlestrips::newCreateTitle(i18nText("suit_equipinfo_property_add"), true).strip);
    // Counts what the hero wears, not the shown piece: with two of the suit worn, looking at a
    // third still counts 2. Empty slots have object id 0 and are passed over. Without a hero the
    // count stays 0 and every bonus is marked.
    int64_t worn = 0;
    if (const HeroItem* hero = mgr<HeroMgr>().GetHeroItemByID(heroid_))
        for (const ObjectIdPair& piece : hero->equipSlot_)
            if (piece.ObjectID != 0 && EquipGemLT::GetSuitAddProperty(piece.ObjectID) == suit) ++worn;
    for (const auto& row : equipcompare::suitRows(*suit, worn)) {
        EquipCompareCellLayer::Params p;
        p.key = row.key;
        p.value = row.value;
        p.numSuit = row.pieces;
        p.HaveSuitProperty = !row.reached;
        auto cell = EquipCompareCellLayer::create(p);
        rows_.push_back(cell.get());
        listView_->pushBackCustomItem(cell);
    }
}

void EquipCompareLayer::onCleanup() {
    // The handler captures this, so it is cancelled before the node is torn down.
    handler_.cancel();
    plat::Node::onCleanup();
}

}  // namespace varo
