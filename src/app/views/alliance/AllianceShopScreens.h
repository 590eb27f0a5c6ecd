#pragma once
// The alliance shop: goods for the member's loyalty points or honour medals
// in three sections (basic goods, the alliance's stock, design pages), each
// a grid of three columns filled one cell per tick. A cell opens the buy
// pop-up, whose limit follows the money held and the stock; the purchase
// holds the pop-up's buttons until the server answers.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/window/WindowBase.h"
#include "app/models/alliance/AllianceExtLogic.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
class Slider;
}  // namespace plat::ui

namespace varo {

class UIListView;

namespace allianceshop {
// A row's price in the member's money: loyalty points when it asks them,
// else honour medals; 0 when the row asks neither.
struct Price {
    int64_t money = 0;
    double amount = 0;
};
Price memberPrice(int64_t shopID);
// The count for a slider position (0..100): the left end is 1, the right
// end the limit.
int64_t countAtSlider(int64_t limit, int percent);
// The slider position that shows a count.
int sliderAtCount(int64_t count, int64_t limit);
// How many the money pays for; a row without a price sells none.
int64_t affordable(double held, double price);
struct GridSize {
    int rows = 0;
    float gap = 0, width = 0, height = 0;
};
GridSize gridOf(size_t cells, float cellWidth, float cellHeight);
}  // namespace allianceshop

// The header: the money shown with its amount, the honour medals beside
// it once asked for, the shop's description and the help button.
class AllianceShopTitleView : public plat::Node {
public:
    static constexpr float kHeight = 130;
    static std::shared_ptr<AllianceShopTitleView> create(int64_t cateid = 0);
    void setMoneyType(int64_t cateid);
    void addHonorMoney();
    void setMoneyIcon(const std::string& icon);
    void setMoneyName(const std::string& name);
    void setMoneyNum(const std::optional<std::string>& num1, const std::optional<std::string>& num2 = std::nullopt);
    void setHelpCallBack(std::function<void()> listen);
    void setShopDescribe(const std::string& text);
    void btnHelp();
    int64_t cateid() const { return cateid_; }
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    AllianceShopTitleView() = default;
    void init(int64_t cateid);
    void placeAmount();

    WidgetStore widgets_{"AllianceShopTitleView"};
    int64_t cateid_ = 0;
    std::function<void()> help_;
};

// An item cell, 132 by 200: frame and icon, count badge, price bar, mark
// star and name.
class AllianceTestCell : public plat::Node {
public:
    static constexpr float kWidth = 132, kHeight = 200;
    void setMoneyIcon(const std::optional<std::string>& icon, std::optional<float> scale = std::nullopt);
    void setObjectIcon(const std::optional<std::string>& icon);
    void setObjectFrame(const std::optional<std::string>& frame);
    void setMoneyNum(double num);
    void setObjectNum(std::optional<int64_t> num);
    void setStarNum(int64_t num);
    void setDescText(const std::string& text);
    virtual void refreshView() {}
    virtual void btnDetailCheck() {}
    const WidgetStore& widgets() const { return widgets_; }

protected:
    AllianceTestCell() = default;
    void buildCell();
    WidgetStore widgets_{"AllianceTestCell"};
};

class AllianceShopCell : public AllianceTestCell {
public:
    static std::shared_ptr<AllianceShopCell> create(const AllianceExtLogic::ShopEntry& entry);
    void refreshView() override;
    void btnDetailCheck() override;
    int64_t shopID() const { return entry_.key; }

private:
    friend plat::NodeMaker;
    AllianceShopCell() = default;
    void init(const AllianceExtLogic::ShopEntry& entry);
    AllianceExtLogic::ShopEntry entry_;
};

// A catalogue entry: its fund price and the members who wish it in stock.
class AllianceCatalogueCell : public AllianceTestCell {
public:
    static std::shared_ptr<AllianceCatalogueCell> create(int64_t shopID);
    void refreshView() override;
    void btnDetailCheck() override;
    int64_t shopID() const { return shopID_; }
    const std::vector<int64_t>& players() const { return players_; }

private:
    friend plat::NodeMaker;
    AllianceCatalogueCell() = default;
    void init(int64_t shopID);
    int64_t shopID_ = 0;
    std::vector<int64_t> players_;
};

// The grid of one section: three columns, 20 between rows and around them.
class AllianceShopListView : public plat::Node {
public:
    using CellMaker = std::function<std::shared_ptr<AllianceTestCell>(const AllianceExtLogic::ShopEntry*)>;
    static constexpr double kFillStep = 1.0 / 30;
    static constexpr float kWidth = 600, kRowGap = 20;
    static std::shared_ptr<AllianceShopListView> create(std::vector<AllianceExtLogic::ShopEntry> itemList);
    void setCellWidget(CellMaker maker);
    void refreshView();
    const std::vector<std::shared_ptr<AllianceTestCell>>& cells() const { return cells_; }
    size_t cellCount() const { return items_.size(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceShopListView() = default;
    void init(std::vector<AllianceExtLogic::ShopEntry> itemList);
    void startAdding();
    void addNext();

    std::vector<AllianceExtLogic::ShopEntry> items_;
    CellMaker maker_;
    allianceshop::GridSize grid_;
    float cellW_ = 0, cellH_ = 0;
    std::vector<std::shared_ptr<AllianceTestCell>> cells_;
    plat::Subscription fill_;
};

// The buy pop-up: a count between 1 and the limit, chosen by slider or
// steps, at the unit price.
class AllianceShopBuyLayer : public WindowBase {
    friend plat::NodeMaker;

public:
    static constexpr double kAnswerPoll = 0.1;
    void setHaveNum(std::optional<int64_t> num);
    void setBuyNum(int64_t num);
    void updateSlider();
    void sliderEvent(int percent);
    void btnReduceCheck();
    void btnAddCheck();
    void btnBuyCheck();
    void setMoneyIcon(const std::string& icon, std::optional<float> scale = std::nullopt);
    void setMoneyNum(double num);
    void updateBuyMaxNum(double moneyNum);

    int64_t shopid() const { return shopid_; }
    double price() const { return price_; }
    int64_t haveNum() const { return have_num_; }
    int64_t maxNum() const { return max_num_; }
    int64_t limitNum() const { return limit_num_; }
    int64_t buyNum() const { return buy_num_; }
    bool waitingForAnswer() const { return waiting_; }
    const WidgetStore& widgets() const { return widgets_; }
    plat::ui::Slider* slider() const { return slider_; }

protected:
    AllianceShopBuyLayer() = default;
    // Builds the pop-up for the shop id; each variant's create() calls it.
    void init(int64_t shopid);
    virtual void initWidget();
    virtual void initData();
    virtual void updateLimitBuyNum() {}
    virtual void setPrice() {}
    virtual double moneyHeld() const { return 0; }
    // The money changed while open: the limit follows what can be paid.
    void moneyChanged();
    void onCleanup() override;

    WidgetStore widgets_{"AllianceShopBuyLayer"};
    int64_t shopid_ = 0;
    double price_ = 0;
    int64_t have_num_ = 0;
    bool stocked_ = false;  // the row has an entry in the stock list
    int64_t max_num_ = 0;
    int64_t limit_num_ = 0;
    int64_t buy_num_ = 0;
    bool waiting_ = false;
    plat::ui::Slider* slider_ = nullptr;
    plat::Subscriptions listening_;

private:
    void enableControls(bool on);
    plat::Subscription poll_;
};

class AllianceLoyaltyShopBuyView : public AllianceShopBuyLayer {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<AllianceLoyaltyShopBuyView> create(int64_t shopid);
    int64_t moneyType() const { return moneyType_; }

protected:
    void initData() override;
    void updateLimitBuyNum() override;
    void setPrice() override;
    double moneyHeld() const override;

private:
    AllianceLoyaltyShopBuyView() = default;
    int64_t moneyType_ = 0;
};

class AllianceFundShopBuyView : public AllianceShopBuyLayer {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<AllianceFundShopBuyView> create(int64_t shopid);

protected:
    void initData() override;
    void updateLimitBuyNum() override;
    void setPrice() override;
    double moneyHeld() const override;

private:
    AllianceFundShopBuyView() = default;
};

// The wish pop-up of a catalogue entry: who marked it, and the player's
// own mark or unmark, held until the answer.
class AllianceShopMarkView : public WindowBase {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<AllianceShopMarkView> create(int64_t shopid);
    void btnMarkCallback();
    bool ownMark() const;
    // The rows of names, up to three to a row.
    const std::vector<std::vector<std::string>>& nameRows() const { return nameRows_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    AllianceShopMarkView() = default;
    void init(int64_t shopid);
    void fillMembers();

    WidgetStore widgets_{"AllianceShopMarkView"};
    int64_t shopid_ = 0;
    std::vector<int64_t> player_list_;
    std::vector<std::vector<std::string>> nameRows_;
    plat::ui::ListView* members_ = nullptr;
    plat::Subscription poll_;
};

// The shop screens' base: the header over a list of section titles and
// grids.
class AllianceShopBaseController : public SimpleControllerBase {
public:
    void bindWidget() override;
    void translateWidget() override;
    void addSubTitleWidget(const std::string& text, std::optional<bool> flag = std::nullopt);
    void setAllianceMoneyType();
    virtual void addShopList(const std::vector<AllianceExtLogic::ShopEntry>& list);
    void btnHelpCheck();

    AllianceShopTitleView* header() const { return widget_title_; }
    UIListView* list() const { return listview_; }
    // The section titles and grids in their order.
    const std::vector<plat::Node*>& rows() const { return rows_; }

protected:
    AllianceShopBaseController() = default;
    void clearRows();
    void appendRow(const std::shared_ptr<plat::Node>& row);

    AllianceShopTitleView* widget_title_ = nullptr;
    UIListView* listview_ = nullptr;
    std::vector<plat::Node*> rows_;
};

class AllianceShopController : public AllianceShopBaseController {
public:
    static constexpr double kRebuildDelay = 0.5;
    static std::shared_ptr<AllianceShopController> create();
    void viewDidLoad() override;
    void refreshShopList();
    void addShopList(const std::vector<AllianceExtLogic::ShopEntry>& list) override;
    void updateLoyaltyPoints();
    int rebuilds() const { return rebuilds_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceShopController() = default;
    void init();

    std::vector<std::vector<AllianceExtLogic::ShopEntry>> shop_list_;
    int rebuilds_ = 0;
};

// The fund catalogue: the entries officers buy into the alliance's stock
// and members mark as wishes, in four sections.
class AllianceCatalogueController : public AllianceShopBaseController {
public:
    static std::shared_ptr<AllianceCatalogueController> create();
    void viewDidLoad() override;
    void refreshShopList();
    void addShopList(const std::vector<AllianceExtLogic::ShopEntry>& list) override;
    void updateFund();
    const std::vector<AllianceShopListView*>& grids() const { return grids_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceCatalogueController() = default;
    void init();
    std::vector<AllianceShopListView*> grids_;
};

}  // namespace varo
