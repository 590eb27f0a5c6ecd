#pragma once
// The campaign entry: two tabs (the chapter list and the explore list) over
// a bottom bar with the open tab's description and the player's vitality.
// The chapter list starts with the full-star reward strip, then one cell per
// chapter in the campaign's display order; a chapter that opened while the
// player was in its zones screen flips open on return, and the chapter after
// it is added at the end.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/views/campaign/PVERules.h"
#include "app/views/campaign/VitalityBar.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class ChapterItem;
class TabBarTwoBtnLayer;

class ChapterBottom : public pve::VitalityBar {
public:
    static constexpr const char* kLayout = "chapter_bottom.json";
    static constexpr float kWrap = 600;
    static std::shared_ptr<ChapterBottom> create();

    // Shows the description, lays the bar out again and gives its height.
    float changeDes(const std::string& str);
    void refreshvitality();

private:
    friend plat::NodeMaker;
    ChapterBottom() : VitalityBar("ChapterBottom", "lab_vitality") {}
    void init();
};

class PVEChapterCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "chapter_cell.json";
    static constexpr float kCondWidth = 550;
    static std::shared_ptr<PVEChapterCell> create(int64_t chapterID);

    // The stars, the star count and the completed mark, from the live chapter.
    void refreshStar();
    // Shrinks, explodes, redraws and grows back, then calls `callback`.
    void FlipSpriteHandler(std::function<void()> callback);
    virtual void initView();
    virtual void onClick();

    int64_t chapterID() const { return chapterID_; }
    int litCount() const { return lit_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    friend plat::NodeMaker;
    void init(int64_t chapterID);
    PVEChapterCell() = default;
    void build(int64_t chapterID);
    const ChapterItem* chapter() const;
    void showGrey(bool grey);
    // The condition line: text in green in 550 x 82, its backing fitted.
    void setCondText(const std::string& text);

    int64_t chapterID_ = 0;
    int lit_ = 0;
    WidgetStore widgets_{"PVEChapterCell"};
    plat::Node* content_ = nullptr;
    plat::Node* grey_ = nullptr;
    plat::Node* condLabel_ = nullptr;
    std::function<void()> flipDone_;
};

class PVEChapterCell_explore : public PVEChapterCell {
public:
    static std::shared_ptr<PVEChapterCell_explore> create(int64_t chapterID);
    void initView() override;
    void onClick() override;
    // The zone's fights left, again.
    void refreshView();
    bool available() const { return available_; }

private:
    friend plat::NodeMaker;
    void init(int64_t chapterID);
    PVEChapterCell_explore() = default;
    int64_t zoneID() const;
    bool available_ = false;
};

// The chapter list (first tab).
class PVENormalLayer : public plat::ui::Layout {
public:
    static std::shared_ptr<PVENormalLayer> create(float bottomHeight = 70);

    plat::ui::ListView* list() const { return list_.get(); }
    const std::vector<int64_t>& order() const { return order_; }
    PVEChapterCell* cellOf(int64_t chapterID) const;
    bool filled() const { return !timer_.active(); }
    int64_t remembered() const { return unlockID_; }

protected:
    void onEnter() override;
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    PVENormalLayer() = default;
    void init(float bottomHeight);
    void addNext();
    void addCell(int64_t chapterID);
    void playUnlock();

    std::shared_ptr<plat::ui::ListView> list_;
    std::vector<int64_t> order_;
    size_t next_ = 0;
    bool stripAdded_ = false;
    std::map<int64_t, std::weak_ptr<PVEChapterCell>> cells_;
    int64_t unlockID_ = 0;
    bool flipping_ = false;
    plat::Subscription timer_, unlockListener_;
};

// The explore list (second tab).
class PVEExporeLayer : public plat::ui::Layout {
public:
    static std::shared_ptr<PVEExporeLayer> create(float bottomHeight = 70);
    plat::ui::ListView* list() const { return list_.get(); }
    const std::vector<int64_t>& order() const { return order_; }
    PVEChapterCell_explore* cellOf(int64_t chapterID) const;
    bool filled() const { return !timer_.active(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    PVEExporeLayer() = default;
    void init(float bottomHeight);
    void addNext();

    std::shared_ptr<plat::ui::ListView> list_;
    std::vector<int64_t> order_;
    size_t next_ = 0;
    std::map<int64_t, std::weak_ptr<PVEChapterCell_explore>> cells_;
    plat::Subscription timer_, refreshListener_;
};

class PVEMainController : public SimpleControllerBase {
public:
    static constexpr const char* kName = "PVEMainController";
    static std::shared_ptr<PVEMainController> create(int tabIndex = 1);

    void translateWidget() override;
    void selectTab(int tag);

    ChapterBottom* bottom() const { return bottom_.get(); }
    TabBarTwoBtnLayer* tabBar() const { return tabBar_; }
    PVENormalLayer* normalLayer() const { return normal_.get(); }
    PVEExporeLayer* exploreLayer() const { return explore_.get(); }

private:
    friend plat::NodeMaker;
    PVEMainController() = default;
    void init(int tabIndex);

    std::shared_ptr<ChapterBottom> bottom_;
    TabBarTwoBtnLayer* tabBar_ = nullptr;
    std::shared_ptr<PVENormalLayer> normal_;
    std::shared_ptr<PVEExporeLayer> explore_;
};

}  // namespace varo
