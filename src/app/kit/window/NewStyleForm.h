#pragma once
// The level-table window: the "more information" of buildings, research,
// titans, heroes and armies. Its sections (descriptions, sub-titles, head
// rows and data rows with the current level marked) stack in one scrolling
// list. The window appears first; one frame later every text is measured and
// the list filled with empty blocks of their final size, and the texts and
// images themselves arrive in batches, so a long table never stalls a frame.
#include <memory>
#include <optional>
#include <string>

#include "app/constant/macros.h"
#include "app/kit/window/InfoSectionBlocks.h"
#include "app/kit/window/WindowBase.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Subscription.h"

namespace varo {

struct NewStyleFormParam {
    std::optional<std::string> title;
    // The sub-titles and head texts; the window title keeps its own colour.
    plat::Color titleColor = macros::COLOR_GREEN;
    InfoSections info;
};

class NewStyleForm : public WindowBase {
public:
    static constexpr const char* kLayout = "window_full.json";
    static constexpr float kContentWidth = 428;
    // The background (606 by 730) less 60 across and 190 down.
    static constexpr float kListWidth = 546, kListHeight = 540;
    static constexpr int kListZ = 2;

    static std::shared_ptr<NewStyleForm> create(NewStyleFormParam param);

    // Measures the sections, fills the list with sized blocks, lays it out
    // from the top and starts the batch creation.
    void initData();
    void startTimer() { blocks_.startTimer(*this); }
    void stopTimer() { blocks_.stopTimer(); }

    UIListView* list() const { return list_; }
    const InfoSectionBlocks& blocks() const { return blocks_; }
    bool isStartPending() const { return start_.active(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    NewStyleForm() = default;
    void init(NewStyleFormParam param);

    NewStyleFormParam param_;
    UIListView* list_ = nullptr;
    InfoSectionBlocks blocks_;
    plat::Subscription start_;
};

// The farm's more information as its building screen builds it: the output
// per hour and the capacity of every level, the given level marked.
InfoSections farmMoreInfo(double level);

}  // namespace varo
