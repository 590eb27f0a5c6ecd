#pragma once
// The card slots and rows of every card grid: a slot (`ScienceCardBlank`:
// a question mark, a plus or the card it holds), the slot of an
// operation's product (`ScienceCardBlankResult`, tappable only while it
// holds a card), a row of up to three views or slots
// (`ScienceCardRowLayer`) and the lazily filled list of such rows
// (`ScienceCardListViewLayer`) whose owner answers as its delegate.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "app/models/techcard/ScienceCardMgr.h"
#include "app/widgets/list/UIListViewEx.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ImageView;
}

namespace varo {

class ScienceCard;

// What fills a slot: 1 waits for a result (a question mark), 2 is empty (a
// plus), above 2 holds `cardItem`.
struct SlotRecord {
    int state = 2;
    ScienceCardMgr::Card cardItem;
    std::function<void(const ScienceCardMgr::Card&)> callback;  // read by the constructor
    bool materialClick = false;
};

class ScienceCardBlank : public plat::ui::Layout {
public:
    static constexpr const char* kBackground = "icon_sci_card_0.png";
    static constexpr float kWidth = 200, kHeight = 281;
    static std::shared_ptr<ScienceCardBlank> create(const SlotRecord& record);

    void refreshData(const SlotRecord& record) { setCardState(record); }
    void setCardState(const SlotRecord& record);
    void addCardItem(const ScienceCardMgr::Card& card);
    // The one-second strengthen effect over the slot.
    void playEffect();

    static float getScale() { return 1; }
    static std::vector<float> getPositonList() { return {110, 320, 530}; }

    const ScienceCardMgr::Card& cardItem() const { return cardItem_; }
    ScienceCard* cardView() const { return cardView_; }
    plat::ui::ImageView* placeholder() const { return placeholder_; }
    bool acceptsTaps() const { return accepts_; }

protected:
    friend plat::NodeMaker;
    ScienceCardBlank() = default;
    void init(const SlotRecord& record);
    virtual void tapped();
    void setAccepts(bool on);
    std::function<void(const ScienceCardMgr::Card&)> callback_;
    ScienceCardMgr::Card cardItem_;

private:
    plat::ui::ImageView* placeholder_ = nullptr;
    ScienceCard* cardView_ = nullptr;
    bool accepts_ = false;
};

class ScienceCardBlankResult : public ScienceCardBlank {
public:
    friend plat::NodeMaker;
    static std::shared_ptr<ScienceCardBlankResult> create(const SlotRecord& record);
    void refreshData(const SlotRecord& record);

private:
    ScienceCardBlankResult() = default;
    void tapped() override;
};

// One row: views of one class made as needed and never destroyed.
class ScienceCardRowLayer : public plat::Node, public ListRowContent {
public:
    // The view class: its scale and centres, a maker and a refresher.
    struct ViewClass {
        float scale = 1;
        std::vector<float> centres;
        std::function<std::shared_ptr<plat::Node>(const std::any& record)> make;
        std::function<void(plat::Node& view, const std::any& record)> refresh;
        bool isBlank = false;
    };
    static std::shared_ptr<ScienceCardRowLayer> create(const std::vector<std::any>& records, ViewClass viewClass,
                                                       float scale = 1);
    void setData(const std::vector<std::any>& records);
    void setData(const std::any& param, bool) override { setData(std::any_cast<std::vector<std::any>>(param)); }
    const std::vector<plat::Node*>& views() const { return views_; }

    static ViewClass blanks();
    // A row of slots' height at scale 1.
    static float blankRowHeight();
    static ViewClass pokedexCards();
    static ViewClass selectCards();

private:
    ScienceCardRowLayer() = default;
    ViewClass class_;
    float scale_ = 1;
    std::vector<plat::Node*> views_;
};

class ScienceCardListViewLayer : public plat::ui::Layout {
public:
    static std::shared_ptr<ScienceCardListViewLayer> create(ListDataSource* owner, float width, float height);
    void refreshListLayer();
    UIListViewEx* list() const { return list_; }

private:
    ScienceCardListViewLayer() = default;
    UIListViewEx* list_ = nullptr;
};

// The delegate answers every owner of such a list gives: rows of three
// records, each row a new empty row of the owner's view class.
class ScienceCardRows : public ListDataSource {
public:
    int GetDataArrCount() override;
    plat::Node::Ptr GetItem(int index) override;
    std::any GetData(int index) override;

protected:
    virtual std::vector<std::any> rowRecords() = 0;
    virtual ScienceCardRowLayer::ViewClass rowClass() = 0;
    virtual float rowScale() { return 1; }
};

}  // namespace varo
