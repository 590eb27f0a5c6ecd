#pragma once
// The prop window: one prop (a rename card, a recall, a refresh or reset
// item, the extra build queue) that the player uses when holding one, buys
// when holding none, or buys and uses through the caller's function. The
// owned count is read when the window opens and again at the tap. A held
// prop whose use condition is not met says so and the window stays; every
// other action closes it. Its buttons work once while a request is out.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/config/ltable/LookupSupport.h"
#include "app/kit/window/WindowBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Record.h"

namespace varo {

class UIButton;

class PropWindow : public WindowBase {
public:
    static constexpr const char* kLayout = "shi_yong_dao_ju.json";
    static constexpr float kUseTitleSize = 24;

    struct Param {
        std::optional<std::string> title;  // "bottom_pop_info_use_prop" when absent
        int64_t objID = 0;
        std::function<void(UIButton*)> useCallback;  // instead of using a held prop
        int64_t managerID = 2500;                    // the shop the prop is bought in
        std::function<void()> funUse;                // buy and use, when none is held
    };
    // {title, objID, managerID}; the two functions come from code only.
    static Param paramOf(const plat::Record& args);

    // The shop row that sells the prop and its gold price.
    struct Offer {
        int64_t shopID = 0;
        double gold = 0;
        bool operator==(const Offer&) const = default;
    };
    static Offer offerOf(int64_t objID, int64_t managerID);

    // What the window shows for the owned count.
    enum class Look { BuyAndUse, Buy, Use };
    static Look lookOf(double owned, bool hasFunUse);
    // A held prop may be used when it has no use condition or one of its
    // valued conditions is met.
    static bool mayUse(const std::optional<ltable::AmountMap>& cond);

    static std::shared_ptr<PropWindow> create(const Param& param);

    Look look() const { return look_; }
    const Offer& offer() const { return offer_; }
    // The tap of either button.
    void act(UIButton* tapped);

private:
    friend plat::NodeMaker;
    PropWindow() = default;
    void init(Param param);
    void show();
    void setButtonsEnabled(bool on);
    double owned() const;

    Param param_;
    Offer offer_;
    Look look_ = Look::Buy;
    bool acted_ = false;
    WidgetStore widgets_{"PropWindow"};
};

}  // namespace varo
