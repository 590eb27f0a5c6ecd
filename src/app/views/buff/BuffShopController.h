#pragma once
// The buff list: one row per bonus property, in a fixed order, with the
// bonus held now and its remaining time; a row leads to the items that start
// that buff (or, for a production bonus, to the player's production items).
// It comes as a plain layer (the castle screen's third tab) and as a screen
// of the stack with a band of text under the title.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/buff/BuffMgr.h"
#include "app/views/buff/BuffRows.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"

namespace varo {

class TimeLoadingBarBase;

class BuffShopCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "buff_type_cell.json";
    static std::shared_ptr<BuffShopCell> create(const buffs::BuffRow& row);

    void setBuffValue();
    void refreshTime();
    // A throne row's buff is held.
    bool isActive() const;
    bool isNotTitleBuff() const { return row_.propertyID != buffs::kThroneTitle; }
    void btnToCheck();

    const buffs::BuffRow& row() const { return row_; }
    plat::Node* widget(const std::string& name) const { return widgets_.get(name); }
    TimeLoadingBarBase* bar() const { return bar_.get(); }

private:
    friend plat::NodeMaker;
    BuffShopCell() = default;
    void init(const buffs::BuffRow& row);
    void drawTexts();

    buffs::BuffRow row_;
    WidgetStore widgets_{"BuffShopCell"};
    std::shared_ptr<TimeLoadingBarBase> bar_;
};

// The list itself, shared by both forms.
class BuffShopList : public plat::ui::Layout {
public:
    static constexpr double kRowInterval = 0.03;
    static std::shared_ptr<BuffShopList> create(plat::Size size);

    // Rows by property id, as far as they are added.
    const std::map<int64_t, BuffShopCell*>& rows() const { return rows_; }
    plat::ui::ListView* list() const { return list_.get(); }
    bool filling() const { return timer_.active(); }
    // The list's order of property ids.
    std::vector<int64_t> order() const;

    void stop();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    BuffShopList() = default;
    void init(plat::Size size);
    void addNextRow();
    void onBuffEvent(const BuffMgr::PropertyChanged& event);

    std::shared_ptr<plat::ui::ListView> list_;
    std::map<int64_t, BuffShopCell*> rows_;
    size_t next_ = 0;
    plat::Subscription timer_, listener_;
    bool stopped_ = false;
};

// The layer form.
class BuffShopController : public plat::ui::Layout {
public:
    static std::shared_ptr<BuffShopController> create(plat::Size size = {});
    BuffShopList* list() const { return list_; }

private:
    BuffShopController() = default;
    BuffShopList* list_ = nullptr;
};

// The screen form.
class BuffShopControllerNew : public SimpleControllerBase {
public:
    static constexpr float kTopHeight = 105;
    static constexpr float kBandHeight = 70;
    static std::shared_ptr<BuffShopControllerNew> create();
    void translateWidget() override;
    BuffShopList* list() const { return list_; }

private:
    friend plat::NodeMaker;
    BuffShopControllerNew() = default;
    void init();
    BuffShopList* list_ = nullptr;
};

}  // namespace varo
