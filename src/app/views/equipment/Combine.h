#pragma once
// The combine screen of gems or materials: four of the chosen kind make one
// of the next level. The chosen item and its result side by side, the four
// source slots filled as far as the bag allows and a pulsing preview; the
// combine is sent once and its button stays off until the answer.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class Text;
}  // namespace plat::ui

namespace varo {

class ForgeListviewLayer;
class ObjTabListLayer;
class UIPushButton;

namespace combine {
inline constexpr int kSources = 4;
inline constexpr double kEffectSeconds = 2;
// The level shown: a gem's level, or a material's colour rank (white 1).
int64_t levelOf(int64_t cateid, int64_t objectID);
}  // namespace combine

class ObjCombineController : public SimpleControllerBase {
public:
    static std::shared_ptr<ObjCombineController> create(int64_t cateid);

    void loadView() override;
    void bindWidget() override;
    void translateWidget() override;
    void viewDidLoad() override;

    void btnObjCallback(const ObjectIdPair& objectID);
    void btnCombineCallback();
    void btnBuyCallback();
    void btnInfoCallback();

    const std::optional<ObjectIdPair>& chosen() const { return curObjID_; }
    std::optional<int64_t> result() const { return combineOID_; }
    bool combineEnabled() const;
    bool waiting() const { return waiting_; }
    int slotsShown() const;
    std::string tip() const;
    UIPushButton* combineButton() const { return combine_; }

protected:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    ObjCombineController() = default;
    void resetView();
    void showChosen();
    void refreshList();
    void combineSuccess();
    void endEffect();

    int64_t cateid_ = 0;
    std::optional<ObjectIdPair> curObjID_;
    std::optional<int64_t> combineOID_;
    size_t dataIndex_ = 0;
    bool waiting_ = false;
    bool sent_ = false;
    std::vector<plat::Node*> slots_;
    plat::Node* cur_ = nullptr;
    plat::Node* result_ = nullptr;
    plat::Node* resultGroup_ = nullptr;
    plat::Node* preview_ = nullptr;
    plat::Node* effect_ = nullptr;
    plat::ui::Text* curLevel_ = nullptr;
    plat::ui::Text* resultLevel_ = nullptr;
    plat::ui::Text* tip_ = nullptr;
    UIPushButton* info_ = nullptr;
    UIPushButton* combine_ = nullptr;
    UIPushButton* buy_ = nullptr;
    std::shared_ptr<ObjTabListLayer> gems_;
    std::shared_ptr<ForgeListviewLayer> materials_;
    plat::Subscription bag_, effectEnd_, resend_;
    plat::Subscriptions answers_;
};

}  // namespace varo
