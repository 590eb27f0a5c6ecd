/*
 * Pure decisions for the march skin screen, kept apart from its widgets: where paging wraps, which
 * buttons a status calls for, what a skin is called and which offers activate it. The functions
 * take plain values and hold no screen state; what stays between calls is the set of skins already
 * logged as unnamed. MarchAppearanceController and MarchInfoLayer turn the answers into widgets.
 */
#include "app/views/marchskin/AppearanceRules.h"

#include <set>

#include "app/config/ltable/DescriptionLT.h"
#include "app/models/marchskin/MarchAppearanceMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/CommonLook.h"
#include "platform/core/Log.h"

namespace varo::appearancerules {

namespace st = MarchAppearanceDefine::status;

int nextIndex(int index, int count) { return index + 1 > count ? 1 : index + 1; }

int previousIndex(int index, int count) { return index - 1 < 1 ? count : index - 1; }

// Of five skins with 2 shown, a choice of 2 gives nothing, 6 gives 1, 0 gives 5 and 4 gives 4.
std::optional<int> chosenIndex(int current, int chosen, int count) {
    if (chosen == current) return std::nullopt;
    if (chosen > count) return 1;
    if (chosen <= 0) return count;
    return chosen;
}

float dotX(int i, int count) { return 220 + look::pageDotOffset(i, count, 40); }

Buttons buttonsFor(int64_t status, bool free) {
    Buttons b;
    switch (status) {
        case st::Type_Lock:
            b.unlock = {true, true, "appearance_btn_lock"};
            break;
        case st::Type_Unactivate:
        case st::Type_Activate:
            b.use = {true, true, "appearance_btn_use"};
            // With no activation button beside it, the use button moves from x 160 to 320.
            if (free)
                b.useX = 320;
            else
                b.activation = {true, true, "appearance_btn_activation"};
            break;
        case st::Type_Using:
            if (free) {
                // A free skin in use borrows the unlock button as a disabled label.
                b.unlock = {true, false, "appearance_btn_using"};
            } else {
                b.use = {true, false, "appearance_btn_using"};
                b.activation = {true, true, "appearance_btn_activation"};
            }
            break;
        // Another status leaves the buttons hidden, as ButtonLook starts with shown false.
        default:
            break;
    }
    return b;
}

std::string appearanceName(int64_t appearanceID) {
    std::string name = DescriptionLT::GetName(appearanceID);
    if (name != "unKnown") return name;
    static std::set<int64_t> logged;
    if (logged.insert(appearanceID).second)
        plat::logWarnf("march skins: no description row names skin {}", appearanceID);
    // The skin two after Appearance_1 gets the index 3.
    return i18nText("appearance_default_name",
                    {{"index", appearanceID - MarchAppearanceDefine::appearances::Appearance_1 + 1}});
}

std::vector<int64_t> shopIDs(int64_t appearanceID) {
    namespace ap = MarchAppearanceDefine::appearances;
    switch (appearanceID) {
        case ap::Appearance_3:
            return {136000, 136001, 136002};
        case ap::Appearance_4:
            return {136003, 136004, 136005};
        case ap::Appearance_5:
            return {136006, 136007, 136008};
        default:
            return {};
    }
}

}  // namespace varo::appearancerules
