#pragma once
// The older information window (the altar, the conditions-and-rewards panel
// of an upgrade or a research, the technology pop-up): the sections of the
// level-table window on fixed-height rows in evenly divided column slots,
// all built at once in one scroll view. One current level holds for the
// whole window: the last one a section gives.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kit/moreinfo/Form.h"
#include "app/kit/window/InfoSection.h"
#include "app/kit/window/WindowBase.h"

namespace plat::ui {
class ScrollView;
}

namespace varo {

struct MoreInformationParam {
    std::string title;
    std::optional<std::string> wType;  // "Large" when absent
    InfoSections info;
    // Slot shifts per section; a section without an entry takes kSectionShift.
    std::vector<std::vector<float>> shift;
};

class MoreInformation : public WindowBase {
public:
    static constexpr const char* kLayout = "window_full.json";
    // The "Large" background (606 by 730) less 60 across and 140 down.
    static constexpr float kViewWidth = 546, kViewHeight = 590;
    // Below the content view's origin: the content view reaches up to the
    // title line, and the scroll's top must stand clear of it.
    static constexpr float kViewY = -35;
    static constexpr int kScrollZ = 2, kZ = 99;
    static constexpr float kDefaultRowHeight = 40;
    static constexpr float kSectionGap = 5;
    static constexpr float kExtraHeight = 100;
    static constexpr float kDescWidth = 380, kSubTitleWidth = 600;
    static constexpr float kHeadPadding = 22;
    static constexpr float kHeadImageScale = 0.6f;
    static inline const std::vector<float> kSectionShift{-0.5f, -0.7f, -0.7f, -0.5f, -0.5f};

    static std::shared_ptr<MoreInformation> create(MoreInformationParam param);

    plat::ui::ScrollView* scrollView() const { return scroll_; }
    // The window's one current level (0 when no section gives one).
    double currentLevel() const { return currentLevel_; }
    // --- what was built, per section ---
    struct SectionNodes {
        MoreInfoCell* desc = nullptr;
        plat::Node* subTitleBand = nullptr;
        MoreInfoCell* subTitle = nullptr;
        plat::Node* headBand = nullptr;
        std::vector<MoreInfoCell*> head;
        Form* form = nullptr;
    };
    const std::vector<SectionNodes>& sections() const { return sections_; }

private:
    friend plat::NodeMaker;
    MoreInformation() = default;
    void init(MoreInformationParam param);
    void initMoreInformationWidget();

    MoreInformationParam param_;
    plat::ui::ScrollView* scroll_ = nullptr;
    double currentLevel_ = 0;
    std::vector<SectionNodes> sections_;
};

}  // namespace varo
