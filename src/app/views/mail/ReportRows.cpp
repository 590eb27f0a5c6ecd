/*
 * Builds the rows that a mail report is made of: title and content rows with a left, a centre and
 * a right text, and object rows with a picture, a name and an amount. A row loads its layout into
 * its own widget store, and later calls find the widgets there by name. The text rows set their
 * texts first and then shrink them with fit, because the widths depend on the texts. The object
 * row picks its picture, frame and scale from the key and its category, and doubles its height for
 * troops and traps to make room for stars.
 */
#include "app/views/mail/ReportRows.h"

#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/Quality.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/objectCate.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
namespace OC = objectCateID;
constexpr const char* kCellPiecesMark = "#icon_troop_pieces2.png";
constexpr const char* kCellStar = "#star.png";

plat::ui::Text* rowTextOf(const WidgetStore& w, const char* name) { return w.get<plat::ui::Text>(name); }
}  // namespace

// ---- the text rows ----

bool ReportTextRow::load(const char* layout) {
    // On failure the row stays empty and false is returned. The setters tolerate missing text
    // widgets, so the create functions can go on without checking.
    auto loaded = factory::loadLayer(layout, &widgets_);
    if (!loaded) return false;
    setContentSize(loaded->root->getContentSize());
    addChild(loaded->root);
    return true;
}

// Call it after the texts are set. A text twice as wide as its limit is scaled to 0.5 in both
// directions; one that fits goes back to 1, so repeated calls do not shrink it further.
void ReportTextRow::fit() {
    auto cap = [](plat::ui::Text* t, float width) {
        if (!t) return;
        const float w = t->getContentSize().width;
        t->setScale(w > width ? width / w : 1.0f);
    };
    auto* left = rowTextOf(widgets_, "lab_left");
    auto* right = rowTextOf(widgets_, "lab_right");
    const bool sides = (left && !left->getString().empty()) || (right && !right->getString().empty());
    cap(left, kSideWidth);
    cap(right, kSideWidth);
    // The centre is held to its width only when a side has text it could run into. Alone in the
    // row, it keeps its full size.
    if (sides) cap(rowTextOf(widgets_, "lab_center"), kCentreWidth);
}

void ReportTextRow::setLeftLabText(const std::string& text) { setText(widgets_, "lab_left", text); }
void ReportTextRow::setTitleLabText(const std::string& text) { setText(widgets_, "lab_center", text); }
void ReportTextRow::setRightLabText(const std::string& text) { setText(widgets_, "lab_right", text); }
void ReportTextRow::setLeftLabColor(plat::Color color) {
    if (auto* t = rowTextOf(widgets_, "lab_left")) t->setTextColor(color);
}
void ReportTextRow::setTitleLabColor(plat::Color color) {
    if (auto* t = rowTextOf(widgets_, "lab_center")) t->setTextColor(color);
}
void ReportTextRow::setRightLabColor(plat::Color color) {
    if (auto* t = rowTextOf(widgets_, "lab_right")) t->setTextColor(color);
}

std::shared_ptr<TitleLayer> TitleLayer::create(const Param& param) {
    std::shared_ptr<TitleLayer> row(new TitleLayer());
    row->setName("TitleLayer");
    row->load(kLayout);
    // Replaces the size that load took from the layout, so title rows have one fixed size.
    row->setContentSize({kWidth, kHeight});
    row->setTitleLabText(param.title);
    const bool arabic = functionCommon::isArabLanguageVersion();
    // In Arabic the two texts change sides, and fit then measures them where they ended up.
    row->setLeftLabText(arabic ? param.right : param.left);
    row->setRightLabText(arabic ? param.left : param.right);
    row->fit();
    if (param.isDownHight)
        if (auto* panel = row->widgets_.get("panel_title"))
            panel->setPosition(panel->getPositionX(), panel->getPositionY() - kDown);
    return row;
}

std::shared_ptr<ContentLayer> ContentLayer::create(const Param& param) {
    std::shared_ptr<ContentLayer> row(new ContentLayer());
    row->setName("ContentLayer");
    row->load(kLayout);
    row->setTitleLabText(param.title);
    row->setLeftLabText(param.left);
    row->setRightLabText(param.right);
    row->fit();
    auto* left = rowTextOf(row->widgets_, "lab_left");
    // Rows without a level, such as those for heroes and buffs, get no label.
    if (param.troopLevel && left && left->getParent()) {
        // Levels below 1 are shown as 1, so 0 never reaches the reader.
        const int64_t level = *param.troopLevel < 1 ? 1 : *param.troopLevel;
        auto label =
            factory::newLabel(i18nText("troopLevel", {{"level", level}}), kLevelFontSize, left->getTextColor());
        label->setName("lab_level");
        // After the name on the reading side: before it in Arabic, where
        // the mirrored row grows the name leftwards.
        const bool arabic = functionCommon::isArabLanguageVersion();
        // The content size ignores scaling, so it is multiplied by the scale fit has set. A name
        // 300 wide at scale 0.5 takes up 150, and the label starts kLevelGap beyond that; with the
        // raw width it would stand 150 too far off.
        const float width = left->getContentSize().width * left->getScaleX();
        label->setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
        label->setPosition(arabic ? left->getPositionX() - width - kLevelGap : left->getPositionX() + width + kLevelGap,
                           left->getPositionY());
        row->level_ = label.get();
        left->getParent()->addChild(label);
    }
    return row;
}

// ---- the object row ----

std::shared_ptr<MailResourceCell> MailResourceCell::create(const Param& param) {
    return plat::makeNode<MailResourceCell>(
        plat::beforeInit([](MailResourceCell& row) { row.setName("MailResourceCell"); }), param);
}

// If the layout fails to load, the row stays empty. If just one of the pictures is absent, the
// name and the amount are still filled in.
void MailResourceCell::init(const Param& param) {
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    setContentSize(loaded->root->getContentSize());
    addChild(loaded->root);
    const int64_t key = param.key;
    setText(widgets_, "lab_name", DescriptionLT::GetName(key));
    setText(widgets_, "lab_count", param.value);
    auto* item = widgets_.get<plat::ui::ImageView>("img_item");
    auto* frame = widgets_.get<plat::ui::ImageView>("img_frame");
    if (!item || !frame) return;
    const int64_t cate = ItemLibClassify::GetCateIDOID(key);
    float scale = 0.4f;
    bool framed = true;
    // The chain mixes tests on the exact key with tests on its category, and the first match wins.
    // It settles the scale and the frame; the picture itself is chosen further down. What matches
    // nothing keeps a scale of 0.4 and its frame.
    if (key == OC::ACTIVATION) {
        item->setVisible(false);
        framed = false;
    } else if (cate == OC::GEM) {
        scale = 0.5f;
    } else if (cate == OC::FOOD || cate == OC::WOOD || cate == OC::STONE || cate == OC::ORE || cate == OC::SILVER ||
               cate == OC::HERO_EXP || cate == OC::MEDAL_OF_HONOR) {
        scale = 0.7f;
    } else if (cate == OC::GOLD) {
        scale = 0.6f;
        framed = false;
    } else if (key == OC::CHIP_COIN) {
        scale = 0.3f;
    } else if (cate == OC::ARMY_PIECES) {
        auto mark = plat::Sprite::create(kCellPiecesMark);
        mark->setName("img_troop_pieces");
        mark->setScale(0.55f);
        mark->setPosition(item->getPositionX() + 3, item->getPositionY() + 2);
        // The mark is a sibling of the picture, not its child, so the scale set on the picture at
        // the end does not shrink it. The higher z-order keeps it on top.
        item->getParent()->addChild(mark, item->getLocalZOrder() + 1);
    }
    frame->loadTexture("#" + functionCommon::getQualityFrame1(key));
    frame->setVisible(framed);
    if (key == OC::CHIP_COIN) {
        item->loadTexture(DescriptionLT::GetIcon(key, {true, "", ""}).value_or(""));
    } else if (cate == OC::ARMY || cate == OC::TRAP_ARMY) {
        item->loadTexture("#" + TroopLT::getTroopSmallIcon(key));
        // Overrides the scale from the chain above, and the next line likewise hides the frame
        // that was just made visible.
        scale = 0.6f;
        frame->setVisible(false);
        // A troop's row is twice as high, its stars under the picture.
        const plat::Size size = getContentSize();
        // The old size is kept in a copy because the steps below still need it. For a row 60 high
        // the new height is 120: the widgets move up by 30, so one centred at 30 now sits at 60,
        // and the doubled background is centred at 60 too.
        setContentSize({size.width, size.height * 2});
        loaded->root->setContentSize(getContentSize());
        for (const char* name : {"img_item", "img_frame", "lab_name", "lab_count"})
            if (auto* n = widgets_.get(name)) n->setPosition(n->getPositionX(), n->getPositionY() + size.height / 2);
        if (auto* bg = widgets_.get<plat::ui::ImageView>("img_zhanbaoBg")) {
            bg->setContentSize({bg->getContentSize().width, bg->getContentSize().height * 2});
            bg->setPosition(bg->getPositionX(), size.height);
        }
        auto strip = factory::newLayer();
        strip->setName("panel_stars");
        strip->setContentSize({100, 40});
        strip->setPosition(15, 0);
        const int64_t level = TroopLT::GetLevel(key);
        // Stars run from the left, one kStarGap apart: level 3 puts them at 0, 1 and 2 gaps. A
        // level of 0 or less adds none.
        for (int64_t i = 0; i < level; ++i) {
            auto star = plat::Sprite::create(kCellStar);
            star->setAnchorPoint({0, 0});
            star->setPosition(float(i) * kStarGap, 10);
            strip->addChild(star);
        }
        // A negative level is raised to 0 before the cast, as it would otherwise wrap to a huge
        // unsigned count.
        stars_ = size_t(level > 0 ? level : 0);
        addChild(strip, 2);
    } else {
        item->loadTexture(DescriptionLT::GetIcon(key).value_or(""));
    }
    // Applied last, so that the troop branch can still change the value chosen earlier.
    item->setScale(scale);
}

void MailResourceCell::setCountLabColor(plat::Color color) {
    if (auto* t = rowTextOf(widgets_, "lab_count")) t->setTextColor(color);
}

}  // namespace varo
