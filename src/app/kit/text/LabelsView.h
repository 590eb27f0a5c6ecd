#pragma once
// A row of text labels placed at fractions of the row's width, on an optional
// background and under an optional selection image; its preset as a title
// row; and the unfinished form that was meant to stack such rows.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Label.h"

namespace varo {

struct LabelsViewLabel {
    std::string text;
    std::string font;
    float fontSize = 24;
    std::optional<plat::TextHAlignment> align;
    std::optional<float> width;  // a wrap width; one line without it
    std::optional<float> scale;  // x of the label's centre as a fraction of the width; 1 when absent
};

struct LabelsViewParam {
    bool bkVisible = false;
    std::string customBkImg = "#spr9_gray.png";
    bool selected = false;
    std::string customSelectImg = "#text_bk_blue.png";
    std::optional<float> width;   // 600 when absent
    std::optional<float> height;  // 0 when absent; the row grows to its tallest label
    std::vector<LabelsViewLabel> list;
};

class LabelsView : public plat::Node {
    friend plat::NodeMaker;

public:
    static constexpr plat::Color kTextColor{1, 160, 236};
    static constexpr float kDefaultWidth = 600;
    static constexpr int kLabelZ = 2;

    // Without a parameter record nothing is configured: the node keeps the
    // screen's size and shows nothing.
    static std::shared_ptr<LabelsView> create(const std::optional<LabelsViewParam>& param);
    // Does nothing.
    void refreshView() {}

    const std::vector<plat::Label*>& labels() const { return labels_; }
    plat::Node* background() const { return background_; }
    plat::Node* selection() const { return selection_; }

protected:
    LabelsView();
    void init(const std::optional<LabelsViewParam>& param);

private:
    std::vector<plat::Label*> labels_;
    plat::Node* background_ = nullptr;
    plat::Node* selection_ = nullptr;
};

// A LabelsView preset as a title row: shown background "text_bk_dark2.png",
// 600 wide and at least 40 high, the title at half the width.
class LabelsTitleView : public LabelsView {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<LabelsTitleView> create(const std::optional<std::string>& title);

private:
    LabelsTitleView() = default;
};

// Keeps its fields and builds nothing: an empty layer.
class BuildingFormView : public plat::Node {
public:
    struct Param {
        std::string title, subTitle;
        std::vector<LabelsViewParam> list;
        bool showLine = false;
    };
    static std::shared_ptr<BuildingFormView> create(Param param);
    const Param& param() const { return param_; }

private:
    BuildingFormView() = default;
    Param param_;
};

}  // namespace varo
