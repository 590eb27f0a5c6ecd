#pragma once
// A technology tree: the technologies of one category (or one hero's
// skills) as cells in the slots of the category's layout, joined by lines
// from each prerequisite of the same tree, lit when the technology is
// unlocked; a tap leads to the research level screen, to the information
// window at the top level, or to the skill window. The institute's
// categories (app/views/research/TechCommonViewController) and the heroes'
// skills are such trees.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/window/WindowBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat {
class Armature;
}

namespace varo {

class UIListView;
class UIButton;

// What one cell shows: a technology's record, or a hero's skill.
struct TechCellRecord {
    int64_t ObjectID_ = 0;
    int64_t PrivateID_ = 0;
    int64_t lv_ = 0;
    int64_t MaxLv_ = 0;
    bool UnLock_ = false;
    int64_t state_ = 0;
    bool heroSkill = false;
    ObjectIdPair hero;  // hero skills: the hero
};

// The tree's parameters: a category of the institute or a hero's skills.
struct TechTreeParam {
    int64_t cate = 0;
    std::string layout;  // the tree layout
    std::string labTip;
    std::vector<int64_t> techIDs;  // position k holds techIDs[k - 1]
    ObjectIdPair hero;             // hero skills only
    float offset = 0;
};

class TechCell : public plat::Node {
public:
    static constexpr const char* kLayout = "keji_cell.json";
    static constexpr const char* kArmature = "yanjiu";
    static std::shared_ptr<TechCell> create(const TechCellRecord& record);

    void resetData(const TechCellRecord& record);
    void Researching();
    void ResearchFinish();
    void tap();

    const TechCellRecord& record() const { return record_; }
    const WidgetStore& widgets() const { return widgets_; }
    plat::Node* icon() const { return icon_; }
    bool animating() const { return animation_ != nullptr; }
    int pulses() const { return pulses_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    TechCell() = default;
    void init(const TechCellRecord& record);

    WidgetStore widgets_{"TechCell"};
    TechCellRecord record_;
    // Where the name's first line tops, taken from the layout once.
    float nameTop_ = 0;
    plat::Node* icon_ = nullptr;
    plat::Armature* animation_ = nullptr;
    bool loadedArmature_ = false;
    int pulses_ = 0;
};

class TechContentView : public plat::Node {
public:
    static constexpr const char* kTop = "keji_top.json";
    static constexpr float kListWidth = 620;
    static constexpr float kTitle = 105, kStrip = 70, kListMargin = 23, kStripMargin = 9, kDrop = 30;

    static std::shared_ptr<TechContentView> create(TechTreeParam param);
    void setMoreBtnCallBack(std::function<void()> listener, std::optional<std::string> btnText = std::nullopt);
    void refreshContentView(TechTreeParam param);
    // Fills the tree; `changed` names the technology whose news caused it.
    void initData(std::optional<int64_t> changed = std::nullopt);

    // ---- for tests ----
    TechCell* cellAt(size_t position) const;
    // Lit (true) or dim (false) edge from position a to b; nothing when no
    // edge is drawn.
    std::optional<bool> edge(size_t a, size_t b) const;
    const TechTreeParam& param() const { return param_; }
    const WidgetStore& tree() const { return tree_; }
    float treeDrop() const { return drop_; }
    // The strip's extra button (the hero trees' reset).
    UIButton* moreButton() const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    void init(TechTreeParam param);
    TechContentView() = default;
    void build();
    void listen();
    std::map<int64_t, TechCellRecord> records() const;
    void drawEdge(size_t a, size_t b, bool lit);
    void clearEdges();

    TechTreeParam param_;
    WidgetStore tree_{"TechContentView"};
    WidgetStore top_{"TechContentView.top"};
    std::shared_ptr<UIListView> list_;
    plat::Node* topStrip_ = nullptr;
    float drop_ = 0;
    std::map<size_t, std::shared_ptr<TechCell>> cells_;
    std::map<std::pair<size_t, size_t>, bool> edges_;
    std::function<void()> more_;
    plat::Subscription listening_;
};

// A technology at its top level: its name, description, icon and full bar,
// and the way to its level table.
class TechInfoLayer : public WindowBase {
public:
    static constexpr const char* kLayout = "layer_tech_pop.json";
    static std::shared_ptr<TechInfoLayer> create(ObjectIdPair tech, int64_t sid);
    void btnMoreCallback();
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    void init(ObjectIdPair tech, int64_t sid);
    TechInfoLayer() = default;
    WidgetStore widgets_{"TechInfoLayer"};
    ObjectIdPair tech_;
    int64_t sid_ = 0;
};

}  // namespace varo
