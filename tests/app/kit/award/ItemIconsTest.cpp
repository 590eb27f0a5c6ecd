// The item icons and reward rows through the screen kit, over the real data
// tables: the parts an icon shows by category and flags, refreshing in place,
// frames, large icons, the detail on tap, the template rows and the reward
// row's cut name.
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/CommonViewsFixture.h"
#include "app/kit/award/ObjectIconView.h"
#include "app/kit/award/ObjectInfoSimpleView.h"
#include "app/kit/award/ObjetcItem.h"
#include "app/kit/award/RechargeCellCenterLayer.h"
#include "app/kit/award/SingleCell.h"
#include "app/kit/items/ItemLayers.h"
#include "app/views/items/exchange/ExchangeDetailWindow.h"
#include "app/widgets/PopupPlacement.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using namespace varo;
using views_test::CommonViewsTest;

namespace {

// Each key stands for one behaviour the tests tell apart: the two gems and the equipment get a
// level tag, the pieces get the mark, the troop opens its own pop-up, food and chip coins use
// large icons, and kSpeedUp is the plain item that gets none of these.
constexpr int64_t kGem = 75003, kOtherGem = 75001, kEquipment = 1000000, kSpeedUp = 46000, kTroop = 80000,
                  kPieces = 55000, kFood = 357, kChip = objectCateID::CHIP_COIN;

class ItemIconsTest : public CommonViewsTest {
protected:
    // Static because the screen registry is global: a stub registered by one test is still there
    // for later ones, so what it records must outlive the fixture that registered it.
    static inline std::vector<std::pair<std::string, plat::Record>> opened;
    ItemIconsTest() {
        // The list is shared by all tests of the class, so each new fixture empties it before its
        // test counts entries.
        opened.clear();
        for (const char* name : {"EliteTroopInfoLayer"}) {
            // A screen already registered under the name is kept, be it the real window or the
            // stub of an earlier test. With the real one, opened stays empty, which is why the tap
            // test has two branches.
            if (ScreenRegistry::global().find(name)) continue;
            ScreenRegistry::global().add({name, ScreenKind::Window, [name](const plat::Record& a) {
                                              opened.emplace_back(name, a);
                                              return plat::Node::create();
                                          }});
        }
    }
    // Leaves the flags at their defaults, so a test turns on just the parts it is about. Without a
    // count the item has 0.
    static ObjetcItemParam item(int64_t key, int64_t count = 0) {
        ObjetcItemParam p;
        p.itemKey = key;
        p.itemCount = count;
        return p;
    }
    // A part that was not made and a part that is hidden both count as not shown, so the table
    // below need not know which of the two an icon does.
    static bool shown(const plat::Node* part) { return part && part->isVisible(); }
    // A shop's template row.
    static std::string templateFile() { return "layout/shop_pack_row.json"; }
    // The cell finds these children by name, so the names must match the ones the tests ask for.
    // The icon's place here, (40, 28), is the point from which the row's shift is measured.
    void writeTemplate() const {
        writeAsset(templateFile(), R"({"layout": 1, "root": {"type": "Layout", "name": "row", "size": [400, 56],
            "children": [
              {"type": "ImageView", "name": "img_bk", "image": "#stripe.png", "size": [400, 56], "position": [200, 28]},
              {"type": "ImageView", "name": "img_back", "image": "#frame_gray_1.png", "size": [50, 50], "position": [40, 28]},
              {"type": "ImageView", "name": "img_box", "image": "#box.png", "size": [60, 50], "position": [40, 28]},
              {"type": "ImageView", "name": "img_icon", "image": "#icon.png", "size": [100, 100], "position": [40, 28]},
              {"type": "Text", "name": "lab_name", "text": "", "position": [200, 28]},
              {"type": "Text", "name": "lab_num", "text": "", "position": [360, 28]}]}})");
    }
};

// The first three flags go into the parameters, and the five after them are the parts expected to
// show. The last row, for example, sets all three flags on a gem and expects everything but the
// pieces mark.
struct PartsCase {
    const char* name;
    int64_t key;
    bool label, red, gold;
    bool pieces, level, countLine, redBadge, goldCount;
};

TEST_F(ItemIconsTest, AnIconShowsThePartsItsCategoryAndFlagsAskFor) {
    const PartsCase cases[] = {
        {"a plain item, no flags", kSpeedUp, false, false, false, false, false, false, false, false},
        {"troop pieces: the mark", kPieces, false, false, false, true, false, false, false, false},
        {"a gem: the level tag", kGem, false, false, false, false, true, false, false, false},
        {"equipment: the level tag", kEquipment, false, false, false, false, true, false, false, false},
        {"the count line", kSpeedUp, true, false, false, false, false, true, false, false},
        {"the red badge", kSpeedUp, false, true, false, false, false, false, true, false},
        {"the gold count", kSpeedUp, false, false, true, false, false, false, false, true},
        {"all flags on a gem", kGem, true, true, true, false, true, true, true, true},
    };
    // Both forms must pass the same table: which parts show depends on key and flags, not on the
    // form.
    for (bool wide : {false, true}) {
        for (const auto& c : cases) {
            auto p = item(c.key, 7);
            p.isSetLableCount = c.label;
            p.isSetRedCount = c.red;
            p.isSetGoldFont = c.gold;
            // Held by the base type, so the same accessors serve both forms.
            std::shared_ptr<ObjetcItem> icon =
                wide ? std::shared_ptr<ObjetcItem>(ObjetcWideItem::create(p)) : ObjetcItem::create(p);
            SCOPED_TRACE(std::string(c.name) + (wide ? " (wide)" : ""));
            EXPECT_TRUE(shown(icon->itemBg()) && shown(icon->itemIcon()));
            EXPECT_EQ(shown(icon->piecesImg()), c.pieces);
            EXPECT_EQ(shown(icon->bgImage()), c.level);
            EXPECT_EQ(shown(icon->numLab()), c.countLine);
            EXPECT_EQ(shown(icon->redNumBg()), c.redBadge);
            EXPECT_EQ(shown(icon->labelGold()), c.goldCount);
            // The order is read only where the part is expected, since the accessor may give null
            // in the other cases.
            if (c.pieces) {
                EXPECT_EQ(icon->piecesImg()->getLocalZOrder(), ObjetcItem::kPiecesZ);
            }
            if (c.redBadge) {
                EXPECT_EQ(icon->redNumBg()->getLocalZOrder(), ObjetcItem::kRedBadgeZ);
            }
            if (c.countLine) {
                EXPECT_EQ(icon->numLab()->getString(), "X7");
            }
        }
    }
}

TEST_F(ItemIconsTest, TheFrameAndTheIconOfTheTwoForms) {
    auto icon = ObjetcItem::create(item(kSpeedUp));
    // No quality colour: the gray frame, drawn at 1.2; the view its own size.
    EXPECT_EQ(icon->itemBg()->getImageName(), "#frame_gray_1.png");
    EXPECT_FLOAT_EQ(icon->itemBg()->getScale(), 1.2f);
    const plat::Size f = icon->getContentSize();
    EXPECT_EQ(f, icon->itemBg()->getContentSize());
    EXPECT_EQ(icon->itemIcon()->getPosition(), plat::Vec2(f.width / 2 - 9, 54));
    // s is the scale at which the picture would be 5 narrower than the frame. The icon is drawn at
    // half of that plus 0.3: with a frame 105 wide and a picture 100 wide, s is 1 and the scale
    // 0.8.
    const float s = (f.width - 5) / icon->itemIcon()->getContentSize().width;
    EXPECT_FLOAT_EQ(icon->itemIcon()->getScale(), s / 2 + 0.3f);
    // The table's icon name has no leading "#", while the view's image name does, so the expected
    // name adds it.
    EXPECT_EQ(icon->itemIcon()->getImageName(), "#" + *DescriptionLT::GetIcon(kSpeedUp));
    // Chip coins show their large icon.
    DescriptionLT::IconParams big;
    big.isBig = true;
    EXPECT_EQ(ObjetcItem::create(item(kChip))->itemIcon()->getImageName(), "#" + *DescriptionLT::GetIcon(kChip, big));

    auto wide = ObjetcWideItem::create(item(kGem));
    // The wide form takes its frame from another function than the plain form, draws it unscaled
    // and puts the icon in the exact middle, without the plain form's offset.
    EXPECT_EQ(wide->itemBg()->getImageName(), "#" + functionCommon::getEquipCellBg1(kGem));
    EXPECT_FLOAT_EQ(wide->itemBg()->getScale(), 1);
    EXPECT_EQ(wide->itemIcon()->getPosition(),
              plat::Vec2(wide->getContentSize().width / 2, wide->getContentSize().height / 2));
}

TEST_F(ItemIconsTest, CountsShowAsPlainWholeNumbers) {
    auto p = item(kSpeedUp);
    p.isSetRedCount = true;
    auto icon = ObjetcItem::create(p);
    // A count of 0 still shows, as "0": the flag alone decides whether there is a badge.
    EXPECT_EQ(icon->redNumLabel()->getString(), "0");
    p.itemCount = 1000000;
    icon->refreshItem(p);
    EXPECT_EQ(icon->redNumLabel()->getString(), "1000000");
    icon->setRedItemCountVisible(false);
    EXPECT_FALSE(icon->redNumBg()->isVisible());
    // The number is checked apart from its background, as each has its own visible flag.
    EXPECT_FALSE(icon->redNumLabel()->isVisible());
    ObjetcItem::create(item(kSpeedUp))->setRedItemCountVisible(true);  // no badge: nothing
}

TEST_F(ItemIconsTest, RefreshingInPlaceSwapsTheFrameAndIconAndHidesOrShowsTheLevelTag) {
    auto icon = ObjetcItem::create(item(kGem));
    // The raw pointers are kept to compare identity after each refresh. The icon owns the nodes,
    // so it must outlive them here.
    auto* frame = icon->itemBg();
    auto* tag = icon->bgImage();
    ASSERT_TRUE(tag);
    // The level's text, not a bare "LV." glued on.
    const auto level = [](int64_t id) { return "Lv." + std::to_string(EquipGemLT::GetGemLV(id).value_or(0)); };
    EXPECT_EQ(icon->lvLabel()->getString(), level(kGem));
    icon->refreshItem(item(kSpeedUp));
    EXPECT_EQ(icon->itemBg(), frame);  // the same parts, new images
    EXPECT_EQ(icon->itemBg()->getImageName(), "#" + functionCommon::getQualityFrame1(kSpeedUp));
    EXPECT_EQ(icon->itemIcon()->getImageName(), "#" + *DescriptionLT::GetIcon(kSpeedUp));
    EXPECT_FALSE(tag->isVisible());
    EXPECT_FALSE(icon->lvLabel()->isVisible());
    // Going back to a gem must show the same tag node again, now with the other gem's level. The
    // refresh in between only hid it.
    icon->refreshItem(item(kOtherGem));
    EXPECT_EQ(icon->bgImage(), tag);
    EXPECT_TRUE(tag->isVisible());
    EXPECT_EQ(icon->lvLabel()->getString(), level(kOtherGem));
}

// A level tag stands wholly on its icon's top left corner, as its badge, in
// both forms (it lay half over the icon's top edge).
TEST_F(ItemIconsTest, TheLevelTagStandsWhollyOnTheIconsCorner) {
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "plain");
        auto icon = wide ? ObjetcWideItem::create(item(kGem)) : ObjetcItem::create(item(kGem));
        kit.show(icon);
        ASSERT_TRUE(icon->bgImage() && icon->itemIcon());
        ASSERT_GT(icon->itemIcon()->getContentSize().width, 0);
        // The content rectangle in world space. Tag and picture may differ in parent and scale, so
        // their local positions could not be compared directly.
        const auto box = [](const plat::Node& n) {
            return n.nodeToWorldTransform().applyToRect(
                plat::Rect(0, 0, n.getContentSize().width, n.getContentSize().height));
        };
        const plat::Rect tag = box(*icon->bgImage()), picture = box(*icon->itemIcon());
        EXPECT_GE(tag.minX(), picture.minX());
        EXPECT_LE(tag.maxX(), picture.maxX());
        EXPECT_GE(tag.minY(), picture.minY());
        EXPECT_LE(tag.maxY(), picture.maxY()) << "under the icon's top edge";
        // Stricter than the check above: with the picture's top at 100, a tag ending at 99.5 would
        // pass there and fail here.
        EXPECT_LT(tag.maxY(), picture.maxY() - 1) << "not on the edge";
        // Taken off so that the plain icon does not stay in the scene while the wide one is
        // measured.
        icon->removeFromParent();
    }
}

TEST_F(ItemIconsTest, ATapOpensTheTroopPopupForATroopAndTheDetailWindowForAnythingElse) {
    auto p = item(kTroop);
    p.isClickPopDetail = true;
    auto troop = ObjetcItem::create(p);
    // The two icons stand 200 apart so that a tap at the centre of one does not land on the other.
    troop->setPosition(100, 100);
    kit.show(troop);
    p.itemKey = kSpeedUp;
    auto speedUp = ObjetcItem::create(p);
    speedUp->setPosition(300, 100);
    kit.show(speedUp);
    kit.tapAt(plat::testkit::ScreenKit::centreOf(*troop));
    // The troop pop-up is the elite troop window itself (when this binary
    // has it), which covers the scene until it is closed.
    size_t expected = 0;
    // Either the real window is in the scene and opened stays empty, or the stub ran and recorded
    // one call. expected keeps that number, so the later checks prove that the other taps opened
    // no further troop pop-up.
    if (auto* popup = kit.find("EliteTroopInfoLayer")) {
        EXPECT_EQ(popup->getLocalZOrder(), functionCommon::PopupZ::kWindow);
        popup->removeFromParent(true);
    } else {
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].first, "EliteTroopInfoLayer");
        EXPECT_EQ(opened[0].second["troopID"], kTroop);
        expected = 1;
    }
    kit.tapAt(plat::testkit::ScreenKit::centreOf(*speedUp));
    // The information window of the item itself, over everything.
    auto* detail = dynamic_cast<ExchangeDetailWindow*>(kit.find("ExchangeDetailWindow"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(opened.size(), expected);
    EXPECT_EQ(detail->goalKey(), kSpeedUp);
    EXPECT_TRUE(detail->informationOnly());
    EXPECT_EQ(detail->param().title, "Info");
    EXPECT_EQ(detail->getLocalZOrder(), functionCommon::PopupZ::kWindow);
    // Removed first, so that the last search could find only a window opened by the tap after the
    // refresh.
    detail->removeFromParent(true);
    // Refreshed without the flag, the icon no longer takes taps.
    p.isClickPopDetail = false;
    speedUp->refreshItem(p);
    kit.tapAt(plat::testkit::ScreenKit::centreOf(*speedUp));
    EXPECT_EQ(opened.size(), expected);
    EXPECT_FALSE(kit.find("ExchangeDetailWindow"));
}

TEST_F(ItemIconsTest, TheFactoryMakesTheTwoFormsByType) {
    plat::Record r = {{"itemKey", kSpeedUp}, {"isSetRedCount", true}, {"itemCount", 3}};
    auto narrow = std::dynamic_pointer_cast<ObjetcItem>(itemicon::createItemObject(0, r));
    ASSERT_TRUE(narrow);
    // The wide form is also an ObjetcItem, so the cast above would accept it too. This check
    // proves that type 0 gives the plain form.
    EXPECT_FALSE(std::dynamic_pointer_cast<ObjetcWideItem>(narrow));
    EXPECT_EQ(narrow->redNumLabel()->getString(), "3");
    EXPECT_TRUE(std::dynamic_pointer_cast<ObjetcWideItem>(itemicon::createItemObject(1, r)));
    // An unknown type gives null, so callers have to check the result.
    EXPECT_FALSE(itemicon::createItemObject(2, r));
}

TEST_F(ItemIconsTest, TheIconViewUsesLargeIconsForResourcesAndTheGivenFrameOrIcon) {
    DescriptionLT::IconParams big;
    big.isBig = true;
    // The two empty values are frame and icon: without them the view chooses both from the key.
    auto food = ObjectIconView::create({kFood, std::nullopt, std::nullopt});
    EXPECT_EQ(food->object()->getImage(), "#" + *DescriptionLT::GetIcon(kFood, big));
    EXPECT_EQ(food->frame()->getImage(), "#" + functionCommon::getQualityFrame1(kFood));
    auto speedUp = ObjectIconView::create({kSpeedUp, std::nullopt, std::nullopt});
    EXPECT_EQ(speedUp->object()->getImage(), "#" + *DescriptionLT::GetIcon(kSpeedUp));
    EXPECT_FALSE(speedUp->piecesMark());
    // Moved 7 left and 8 down from the layout's place.
    auto bare = ObjectIconView::create();
    // A view made without parameters keeps the layout's place and so serves as the reference
    // point.
    EXPECT_EQ(speedUp->object()->getPosition(), bare->object()->getPosition() - plat::Vec2(7, 8));
    // The same fit as in ObjetcItem but with 0.15 added: a frame 105 wide and a picture 100 wide
    // give 0.65.
    const float s = (speedUp->frame()->getContentSize().width - 5) / speedUp->object()->getContentSize().width;
    EXPECT_FLOAT_EQ(speedUp->object()->getScale(), s / 2 + 0.15f);

    // The frame name is used as given, with its "#", while the icon name gets the "#" added. The
    // pieces mark still follows the key, even when the icon is replaced.
    auto given = ObjectIconView::create({kPieces, std::string("#frame_gold.png"), std::string("icon_star.png")});
    EXPECT_EQ(given->frame()->getImage(), "#frame_gold.png");
    EXPECT_EQ(given->object()->getImage(), "#icon_star.png");
    ASSERT_TRUE(given->piecesMark());
    EXPECT_FLOAT_EQ(given->piecesMark()->getScale(), 0.8f);
    // No value means no change: the frame keeps its image.
    given->setFrameTexture(std::nullopt);
    EXPECT_EQ(given->frame()->getImage(), "#frame_gold.png");
    given->setBkVisible(false);
    EXPECT_FALSE(given->frame()->isVisible());
}

TEST_F(ItemIconsTest, TheSimpleInformationShowsNameAndWrappedDescription) {
    auto view = ObjectInfoSimpleView::create({kSpeedUp, {}});
    EXPECT_EQ(view->nameLabel()->getString(), DescriptionLT::GetName(kSpeedUp));
    EXPECT_EQ(view->descLabel()->getString(), DescriptionLT::GetDes(kSpeedUp).value_or(""));
    EXPECT_FLOAT_EQ(view->descLabel()->label().getDimensions().width, ObjectInfoSimpleView::kDescWidth);
    EXPECT_EQ(view->icon()->object()->getImage(), "#" + *DescriptionLT::GetIcon(kSpeedUp));
    view->refreshView(ObjectInfoParam{kFood, {}});
    EXPECT_EQ(view->nameLabel()->getString(), DescriptionLT::GetName(kFood));
    // After the refresh the name belongs to the new key, but the icon is still the one of the key
    // given at creation.
    EXPECT_EQ(view->icon()->object()->getImage(), "#" + *DescriptionLT::GetIcon(kSpeedUp));
}

TEST_F(ItemIconsTest, ATemplateRowKeepsItsIconThreeLeftOfTheTemplatesPlaceOverResets) {
    // The layout has to be written before templateFromLayout below reads it.
    writeTemplate();
    SingleCellParam p;
    p.objID = kGem;
    p.desc = "White gem";
    p.num = "x2";
    p.widget = SingleCell::templateFromLayout(templateFile());
    auto cell = SingleCell::create(p);
    const plat::Vec2 home = cell->templateIconPosition();
    // Resetting several times shows that the shift is taken from the template's place and does not
    // add up: moving 3 from the current place each time would leave the icon at least 9 to the
    // left. The last pass, i = 2, sets isBK to false and the number to "x2", which the checks
    // below rely on.
    for (int i = 0; i < 3; ++i) {
        p.isBK = i % 2 == 1;
        p.num = "x" + std::to_string(i);
        cell->resetData(p);
    }
    EXPECT_EQ(cell->icon()->getPosition(), home - plat::Vec2(3, 0));
    EXPECT_EQ(dynamic_cast<plat::ui::Text*>(cell->widget("lab_num"))->getString(), "x2");
    EXPECT_FALSE(cell->widget("img_bk")->isVisible());
    EXPECT_EQ(dynamic_cast<plat::ui::ImageView*>(cell->widget("img_back"))->getImage(),
              "#" + functionCommon::getQualityFrame1(kGem));
    EXPECT_FALSE(cell->isSwallowTouches());
}

TEST_F(ItemIconsTest, ARewardRowCutsALongNameToItsWidth) {
    RewardEntry entry{kSpeedUp, "12"};
    auto row = RechargeCellCenterLayer::create(entry);
    EXPECT_EQ(row->countLabel()->getString(), "12");
    const std::string name = DescriptionLT::GetName(kSpeedUp);
    EXPECT_EQ(row->nameLabel()->getString(),
              functionCommon::convertOmissionText(RechargeCellCenterLayer::kNameCut, name, 23).text);
    ASSERT_TRUE(row->itemIcon());
    // The icon's drawn width, scale times content width, must fill the item panel exactly,
    // whatever the size of its picture.
    EXPECT_FLOAT_EQ(row->itemIcon()->getScaleX() * row->itemIcon()->getContentSize().width,
                    row->widget("panel_item")->getContentSize().width);
    // A name far longer than 350 px at size 23 ends in " ..." and fits.
    const std::string longName(60, 'n');
    // The table's name may be short enough to stay whole, so the cut itself is tried on 60
    // letters. The measured width includes the added dots.
    const auto cut = functionCommon::convertOmissionText(RechargeCellCenterLayer::kNameCut, longName, 23);
    EXPECT_TRUE(cut.text.ends_with(" ..."));
    EXPECT_LE(views_test::textWidth(cut.text, 23), RechargeCellCenterLayer::kNameCut);
}

TEST_F(ItemIconsTest, TheRewardRowMirrorsInArabic) {
    RewardEntry entry{kSpeedUp, "1"};
    // Built before the language changes, as the left-to-right reference for the row made
    // afterwards.
    auto plain = RechargeCellCenterLayer::create(entry);
    playLanguage(LanguageType::ARABIC);
    auto mirrored = RechargeCellCenterLayer::create(entry);
    const float w = mirrored->widget("panel_content")->getContentSize().width;
    // Mirrored within the content panel: in a panel 400 wide, a label at 60 moves to 340.
    EXPECT_FLOAT_EQ(mirrored->countLabel()->getPositionX(), w - plain->countLabel()->getPositionX());
    EXPECT_FLOAT_EQ(mirrored->widget("panel_item")->getPositionX(), w - plain->widget("panel_item")->getPositionX());
    // The name does not follow the mirror formula: it stands at a fixed x and is anchored at its
    // right edge, so a longer name grows to the left.
    EXPECT_FLOAT_EQ(mirrored->nameLabel()->getPositionX(), 301);
    EXPECT_EQ(mirrored->nameLabel()->getAnchorPoint(), plat::Vec2(1, 0.5f));
}

}  // namespace
