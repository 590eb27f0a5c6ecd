#pragma once
// The ranking list window of the rank layers: a large window with a list of
// rows (rank, name, score) under a header row. ActivitySingleCell is one
// row; odd entries hide their background strip.
#include <memory>
#include <vector>

#include "app/command/rank/RankCmd.h"
#include "app/kit/window/WindowBase.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class ActivitySingleCell : public plat::ui::Layout {
public:
    static constexpr float kWidth = 550, kHeight = 56;
    struct Row {
        std::string ranking, name, score;
    };
    static std::shared_ptr<ActivitySingleCell> create(const Row& row, bool showBackground);
    bool backgroundShown() const;
};

class ActivityScrollWindow : public WindowBase {
public:
    // The list stands under the window's title.
    static constexpr float kListWidth = 550, kListHeight = 520;
    static std::shared_ptr<ActivityScrollWindow> create(const std::string& title);
    // Empties the list, then the header row and one row per entry.
    void setContent(const std::vector<RankCmd::Row>& rows);
    plat::ui::ListView* list() const { return list_; }

private:
    friend plat::NodeMaker;
    void init(const std::string& title);
    ActivityScrollWindow() = default;
    plat::ui::ListView* list_ = nullptr;
};

}  // namespace varo
