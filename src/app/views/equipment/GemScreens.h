#pragma once
// The gem-socket screen of one piece (its sockets, properties and suit
// bonuses; set a gem, take one out, break the piece, get gems), and the two
// screens it opens for one socket: the gem choice and the four ways to take
// a gem out.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"

namespace varo {

class EquipCardItem;
class ObjListLayer;
class UIListView;
class UIPushButton;

namespace gemsockets {
inline constexpr int kSockets = 3;
// A socket as the piece reports it: nothing for a socket it does not report
// (shown locked, no tap), else the gem id, 0 for empty.
std::optional<int64_t> socketGem(const EquipCardItem& item, int k);
}  // namespace gemsockets

namespace gemdown {
inline constexpr int64_t kToolShops[3] = {120024, 120025, 120026};
struct Row {
    int64_t shopID = 0;    // 0: the free way
    int64_t downCate = 0;  // GemDown_Cate
    int64_t limit = 0;     // the highest gem level it takes; 0: no limit
    double owned = 0;      // tools held
    bool enabled = true;
    bool buy = false;  // none held: bought and used at once
};
// The four rows for a gem of `gemLevel`, with the tools held now.
std::vector<Row> rows(int64_t gemLevel);
}  // namespace gemdown

class SettingGemsViewController : public SimpleControllerBase {
public:
    static std::shared_ptr<SettingGemsViewController> create(ObjectIdPair equip);

    void loadView() override;
    void bindWidget() override;
    void translateWidget() override;
    void viewDidLoad() override;

    void loadGemInfo();
    void loadEquipInfo();
    void setButtonCallBack(int k);
    void decompositionButtonCallBack();
    void destroyEquip();
    void getGemCallBack();

    UIPushButton* socketButton(int k) const;
    size_t propertyBlocksBuilt() const { return blocks_; }
    size_t suitRows() const { return suitRows_; }
    std::string text(const std::string& name) const;

protected:
    void onCleanup() override;

private:
    SettingGemsViewController() = default;
    void refreshLayer();

    ObjectIdPair equip_;
    bool isHaveSuitProperty_ = true;
    std::shared_ptr<UIListView> list_;
    plat::Node* panel_ = nullptr;
    plat::Node* block_ = nullptr;
    std::vector<plat::Node*> slots_;
    std::vector<UIPushButton*> buttons_;
    UIPushButton* left_ = nullptr;
    UIPushButton* right_ = nullptr;
    size_t blocks_ = 0;
    size_t suitRows_ = 0;
    plat::Subscription handler_;
};

class SelectGemController : public SimpleControllerBase {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<SelectGemController> create(ObjectIdPair equip, int64_t slot);
    void confirm();
    void cancel();
    UIPushButton* confirmButton() const { return right_; }
    void choose(const ObjectIdPair& gem) { chosen_ = gem; }

private:
    SelectGemController() = default;
    void init();

    ObjectIdPair equip_;
    int64_t slot_ = 0;
    std::optional<ObjectIdPair> chosen_;
    std::shared_ptr<ObjListLayer> list_;
    UIPushButton* left_ = nullptr;
    UIPushButton* right_ = nullptr;
};

class GemDownItemsController : public SimpleControllerBase {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<GemDownItemsController> create(ObjectIdPair equip, ObjectIdPair gem, int64_t slot);
    const std::vector<gemdown::Row>& rows() const { return rows_; }
    // A row's button, as a tap on it; nothing for a disabled row.
    void use(size_t row);
    UIPushButton* rowButton(size_t row) const { return row < buttons_.size() ? buttons_[row] : nullptr; }

protected:
    void onCleanup() override;

private:
    GemDownItemsController() = default;
    void init();
    void refreshNum();

    ObjectIdPair equip_, gem_;
    int64_t slot_ = 0;
    std::vector<gemdown::Row> rows_;
    std::vector<UIPushButton*> buttons_;
    std::vector<plat::Node*> cells_;
    std::shared_ptr<UIListView> list_;
    plat::Subscription bag_, shops_;
};

}  // namespace varo
