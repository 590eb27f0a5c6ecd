/*
 * Builds a static column of reward tiers for one event. ActivityRewardLayer::create takes one
 * snapshot from pointSourceOf and feeds a LayerColumn from top to bottom: an intro text chosen by
 * the event kind, then for each tier a heading cell followed by a row per reward, then a closing
 * text. The parts get their places only in LayerColumn::finish, which also sizes the layer. The
 * cells copy what they show into labels and pictures, so a later change in points or claims needs
 * a newly created layer.
 */
#include "app/views/activity/ActivityLayers/ActivityRewardLayer.h"

#include "app/constant/whole/Events.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/text/TitleStrips.h"
#include "app/kit/window/WindowParts.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/activity/ActivityLayers/LayerColumn.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
namespace solo = WholeDefine::soloType;
constexpr float kLineHeight = 56;

float screenWidth() { return plat::Director::shared().getWinSize().width; }
}  // namespace

std::shared_ptr<ActivityRewardCell> ActivityRewardCell::create(const Param& p) {
    auto cell = std::make_shared<ActivityRewardCell>();
    cell->setName("ActivityRewardCell");
    std::vector<std::string> lines;
    // The invasion flag is tested before the kind because an invasion tier has two thresholds and
    // needs two lines. The line count sets the cell's height: one line gives 50 + 56 = 106, two
    // give 50 + 112 = 162.
    if (p.flag) {
        lines.push_back(i18nText("need_personal_point", {{"points", p.points}}));
        lines.push_back(i18nText("need_alliance_point", {{"points", p.alliancePoints}}));
    } else if (p.actType == solo::Solo_Player) {
        lines.push_back(i18nText("need_personal_point", {{"points", p.points}}));
    } else if (p.actType == solo::Mvip) {
        lines.push_back(i18nText("MVIP_point", {{"points", p.points}}));
    } else {
        // Every kind other than Solo_Player and Mvip lands here, so a new kind with personal
        // points needs its own branch above or its heading will speak of alliance points.
        lines.push_back(i18nText("need_alliance_point", {{"points", p.points}}));
    }
    const float width = screenWidth();
    const float titleHeight = 50;
    const float height = titleHeight + kLineHeight * float(lines.size());
    cell->setContentSize({width, height});
    auto title = titlestrips::createTitle(i18nText("activity_reward_index", {{"index", p.rewardIndex}}), true,
                                          plat::Size{width, titleHeight});
    // Without a strip the cell keeps its 50 of title height, so the requirement lines stay in the
    // same place.
    if (title.strip) {
        title.strip->setName("title_bar");
        title.strip->setAnchorPoint({0.5f, 0.5f});
        title.strip->setPosition(width / 2, height - titleHeight / 2);
        cell->addChild(title.strip);
    }
    const bool arabic = functionCommon::isArabLanguageVersion();
    for (size_t i = 0; i < lines.size(); ++i) {
        auto label = factory::newLabel(lines[i], 22, plat::colors::White);
        label->setName("lab_need_" + std::to_string(i + 1));
        label->setAnchorPoint({arabic ? 1.f : 0.f, 0.5f});
        // y grows upwards, so the lines count down from the title. With two lines in a height of
        // 162 the centres are 162 - 50 - 28 = 84 and 162 - 50 - 84 = 28.
        label->setPosition(arabic ? width - 50 : 50, height - titleHeight - kLineHeight * (float(i) + 0.5f));
        cell->addChild(label);
    }
    return cell;
}

std::shared_ptr<ActivityRewardCellCell> ActivityRewardCellCell::create(const Param& p) {
    auto cell = std::make_shared<ActivityRewardCellCell>();
    cell->setName("ActivityRewardCellCell");
    const float width = screenWidth();
    cell->setContentSize({width, kHeight});
    const bool arabic = functionCommon::isArabLanguageVersion();
    // Turns a distance from the reading start into an x. On a screen 640 wide x(70) is 570 in
    // Arabic and 70 otherwise. A label placed with it must flip its anchor too, or its text would
    // run off the wrong way.
    auto x = [&](float fromStart) { return arabic ? width - fromStart : fromStart; };
    // The strip is 66 high in a row of 74 and centred at 33, not 37, which leaves 8 free above it
    // as the gap between stacked rows.
    auto strip = WindowParts::stretched("spr9_gray_1.png", {width, kHeight - 8});
    strip->setPosition(width / 2, (kHeight - 8) / 2);
    cell->addChild(strip);
    auto icon = itemicon::createItemLayer(p.rewardID, 1, true);
    if (icon.layer) {
        icon.layer->setName("item_icon");
        icon.layer->setScale(0.45f);
        icon.layer->setPosition(x(70), kHeight / 2);
        cell->addChild(icon.layer);
    }
    auto amount = factory::newLabel(std::to_string(p.rewardNum), 22, plat::colors::White);
    amount->setName("lab_num");
    amount->setAnchorPoint({arabic ? 1.f : 0.f, 0.5f});
    amount->setPosition(x(130), kHeight / 2);
    cell->addChild(amount);
    auto mark = plat::ui::ImageView::create(p.IsClaimed ? "yes.png" : "no.png");
    mark->setName("img_claimed");
    mark->setContentSize({40, 40});
    mark->setPosition(x(width - 60), kHeight / 2);
    cell->addChild(mark);
    return cell;
}

std::shared_ptr<ActivityRewardLayer> ActivityRewardLayer::create(const activity::Entry& entry, bool invasion) {
    auto layer = std::make_shared<ActivityRewardLayer>();
    layer->setName("ActivityRewardLayer");
    const auto source = activity::pointSourceOf(entry, invasion);
    activity::LayerColumn column(screenWidth());
    // Kinds outside these three get no intro text, while the closing text at the end is added for
    // every kind.
    if (entry.actType == solo::Solo_Player)
        column.addText(i18nText("activity_reward_personal_desc_up"));
    else if (entry.actType == solo::Solo_Alliance)
        column.addText(i18nText("activity_reward_alliance_desc_up"));
    else if (entry.actType == solo::Mvip)
        column.addText(i18nText("MVIP_reward_personal_desc_up"));
    int64_t index = 1;
    for (const auto& tier : source.tiers) {
        auto head =
            ActivityRewardCell::create({index++, entry.actType, invasion, tier.activation, tier.activationAlliance});
        // The heading's height depends on how many lines it holds, so it is read from the cell;
        // the reward rows have the fixed kHeight.
        const float h = head->getContentSize().height;
        column.add(head, h);
        for (const auto& g : tier.reward)
            column.add(ActivityRewardCellCell::create({tier.IsClaimed, g.key, g.value}),
                       ActivityRewardCellCell::kHeight);
    }
    column.addText(i18nText(entry.actType == solo::Mvip ? "MVIP_reward_personal_desc_down"
                                                        : "activity_reward_personal_desc_down"));
    column.finish(*layer);
    return layer;
}

}  // namespace varo
