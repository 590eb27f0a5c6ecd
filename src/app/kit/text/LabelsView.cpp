/*
 * Builds a row of labels in one pass at creation, together with a title preset and a window that
 * shows both. LabelsView::init measures the labels first, since the row's height depends on the
 * tallest, then places them and adds the optional images. LabelsTitleView only fills in a
 * parameter record and goes through the same init. The registered window stacks a title and rows
 * of up to three names downwards.
 */
#include "app/kit/text/LabelsView.h"

#include <algorithm>

#include "app/controllers/ScreenRegistry.h"
#include "app/util/I18n.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Director.h"

namespace varo {

// The size a view keeps when init returns early, for a missing record or an empty label list.
LabelsView::LabelsView() { setContentSize(plat::Director::shared().getWinSize()); }

std::shared_ptr<LabelsView> LabelsView::create(const std::optional<LabelsViewParam>& param) {
    return plat::makeNode<LabelsView>(param);
}

void LabelsView::init(const std::optional<LabelsViewParam>& given) {
    // Nothing is built without one.
    if (!given) return;
    const LabelsViewParam& param = *given;
    if (param.list.empty()) return;
    const float width = param.width.value_or(kDefaultWidth);
    // The given height is a minimum: 40 with labels 28 high stays 40, while a label 52 high raises
    // it to 52.
    float height = param.height.value_or(0);
    std::vector<plat::Label::Ptr> made;
    for (const auto& record : param.list) {
        factory::LabelParams p;
        p.text = record.text;
        p.font = record.font;
        p.size = record.fontSize;
        p.color = kTextColor;
        p.align = record.align;
        auto label = factory::newLabel(p);
        // Must come before the height is read, as wrapping can make the label taller.
        if (record.width) label->setDimensions(*record.width, 0);
        height = std::max(height, label->getContentSize().height);
        made.push_back(label);
    }
    for (size_t i = 0; i < made.size(); ++i) {
        // Needs the final height, hence the second loop. In a row 600 wide a scale of 0.2 gives x
        // = 120, and a missing scale gives x = 600, the right edge.
        made[i]->setPosition(width * param.list[i].scale.value_or(1), height / 2);
        addChild(made[i], kLabelZ);
        labels_.push_back(made[i].get());
    }
    setContentSize({width, height});
    auto stretched = [&](const std::string& image) {
        auto sprite = plat::Scale9Sprite::create(image, {}, {width, height});
        // Anchored at its lower left corner, the image covers the row exactly from the row's
        // origin. The labels' kLabelZ keeps them in front although the images are added after
        // them.
        sprite->setAnchorPoint({0, 0});
        addChild(sprite);
        return sprite.get();
    };
    if (param.bkVisible) background_ = stretched(param.customBkImg);
    if (param.selected) selection_ = stretched(param.customSelectImg);
}

std::shared_ptr<LabelsTitleView> LabelsTitleView::create(const std::optional<std::string>& title) {
    LabelsViewParam p;
    p.bkVisible = true;
    p.customBkImg = "text_bk_dark2.png";
    p.height = 40;
    LabelsViewLabel label;
    label.text = title.value_or("");
    label.scale = 0.5f;
    p.list.push_back(label);
    return plat::makeNode<LabelsTitleView>(p);
}

std::shared_ptr<BuildingFormView> BuildingFormView::create(Param param) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<BuildingFormView> view(new BuildingFormView());
    view->param_ = std::move(param);
    return view;
}

namespace {
// A title row over the rows of the alliance catalogue's marking window,
// three names to a row: args {title, names: [..]}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "LabelsView", ScreenKind::Window, [](const plat::Record& args) {
        auto holder = plat::Node::create();
        const auto win = plat::Director::shared().getWinSize();
        // These names appear only when the arguments hold no "names" array. An empty array leaves
        // the title alone, and entries that are not strings are dropped.
        std::vector<std::string> names = {"Aldric", "Brenna", "Cato", "Dagny", "Eldor", "Fenna", "Gorm"};
        if (auto it = args.find("names"); it != args.end() && it->is_array()) {
            names.clear();
            for (const auto& n : *it)
                if (n.is_string()) names.push_back(n.get<std::string>());
        }
        float y = win.height - 200;
        auto title = LabelsTitleView::create(screenArg(args, "title").value_or(i18nText("labels_marked_by")));
        title->setPosition((win.width - 600) / 2, y);
        holder->addChild(title);
        for (size_t i = 0; i < names.size(); i += 3) {
            LabelsViewParam p;
            for (size_t k = i; k < names.size() && k < i + 3; ++k) {
                LabelsViewLabel label;
                label.text = names[k];
                label.align = plat::TextHAlignment::Center;
                // The three columns stand at 0.2, 0.5 and 0.8 of the width. With seven names the
                // third row holds one, in the first column.
                label.scale = 0.2f + 0.3f * float(k - i);
                p.list.push_back(label);
            }
            auto row = LabelsView::create(p);
            // Each row moves down by its own height plus a gap of 10, so rows of different heights
            // do not overlap.
            y -= row->getContentSize().height + 10;
            row->setPosition((win.width - 600) / 2, y);
            holder->addChild(row);
        }
        return holder;
    }};
}  // namespace

}  // namespace varo
