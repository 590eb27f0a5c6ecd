#pragma once
// The ways to obtain an item: a window of four buttons, one per source,
// the sources that give the item enabled and leading there; a list window
// of concrete places (campaign zones, monsters); and the window of one item
// that offers to buy it or to find where to get it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/kit/window/WindowBase.h"
#include "app/kit/window/WindowNewStyleBase.h"
#include "app/views/items/obtain/ObtainSources.h"

namespace plat::ui {
class Button;
class ListView;
}  // namespace plat::ui

namespace varo {

class UIPushButton;

class ChoiceViewWindow : public WindowBase {
public:
    // The buttons, top to bottom.
    static constexpr const char* kButtonNames[4] = {"btn_info", "btn_invite", "btn_mail", "btn_shield"};
    struct Row {
        std::string name;                // shown on the button
        std::function<void()> callback;  // none: disabled
    };

    // The rows of an item and the window over them, added over the scene.
    static std::shared_ptr<ChoiceViewWindow> getItemsByItemID(int64_t itemID);
    static std::shared_ptr<ChoiceViewWindow> create(std::vector<Row> rows);
    // The rows of an item's sources, with their actions.
    static std::vector<Row> rowsFor(int64_t itemID);

    UIPushButton* buttonAt(size_t index) const;
    const std::vector<Row>& rows() const { return rows_; }

private:
    friend plat::NodeMaker;
    ChoiceViewWindow() = default;
    void init(std::vector<Row> rows);
    std::vector<Row> rows_;
    std::vector<UIPushButton*> buttons_;
};

struct PlaceRow {
    std::string desc;
    std::function<void()> callback;
    std::function<std::shared_ptr<plat::Node>()> iconCreate;
};

class ChoiceWithInfoAndButtonView : public WindowNewStyleBase {
public:
    friend plat::NodeMaker;
    static constexpr float kWidth = 560;
    static constexpr float kHeight = 620;
    static constexpr float kDefaultRowHeight = 130;
    // What a row keeps beside its text: the icon before it, the go button after.
    static constexpr float kPlaceTextRoom = 305;
    struct Param {
        std::string title;
        float rowHeight = kDefaultRowHeight;
        std::vector<PlaceRow> selectList;
    };
    // Shown over the scene at z 222.
    static std::shared_ptr<ChoiceWithInfoAndButtonView> createView(Param param);
    static std::shared_ptr<ChoiceWithInfoAndButtonView> create(Param param);

    plat::ui::ListView* list() const { return list_.get(); }
    size_t rowCount() const;
    UIPushButton* goButton(size_t row) const;

private:
    ChoiceWithInfoAndButtonView() = default;
    void init(Param param);
    Param param_;
    std::shared_ptr<plat::ui::ListView> list_;
    std::vector<UIPushButton*> goButtons_;
};

class ObtainItemWindow : public WindowBase {
public:
    struct Param {
        int64_t itemID = 0;
        bool buy = false;
    };
    // Shown over the scene at z 99.
    static std::shared_ptr<ObtainItemWindow> popWiondwView(Param param);
    static std::shared_ptr<ObtainItemWindow> create(Param param);

    UIPushButton* useButton() const { return btn_use_; }
    plat::Node* widget(const std::string& name) const;
    void onUse();

private:
    friend plat::NodeMaker;
    ObtainItemWindow() = default;
    void init(Param param);
    Param param_;
    UIPushButton* btn_use_ = nullptr;
};

// The place rows of the campaign zones and the monsters that drop an item.
std::vector<PlaceRow> campaignPlaces(int64_t itemID, const std::map<int64_t, std::vector<int64_t>>& zones);
std::vector<PlaceRow> monsterPlaces(const std::vector<int64_t>& monsters);

}  // namespace varo
