/*
 * Builds one table section from the troop list, with translated blue heads and a row for each
 * entry, and hands it to a NewStyleForm added to the current window; an empty list gives heads
 * without rows.
 */
#include "app/kit/troops/TroopDetailForm.h"

#include "app/config/ltable/DescriptionLT.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/util/I18n.h"
#include "app/widgets/PopupPlacement.h"

namespace varo::troopdetail {

void openForm(const TroopList& troops) {
    constexpr plat::Color kFormYellow{255, 205, 2, 255};
    constexpr plat::Color kFormBlue{80, 170, 255, 255};
    InfoSection section;
    for (const char* head : {"mail_army1", "mail_resourcecount", "level"}) {
        InfoCell c = InfoCell::ofText(i18nText(head));
        c.color = kFormBlue;
        c.fontsize = 26;
        c.align = 1;
        section.tbHead.push_back(c);
    }
    // The cells follow the order of the heads above (name, count, level), so both have to change
    // together.
    for (const TroopEntry& t : troops)
        section.tbData.push_back({TableCell(DescriptionLT::GetName(t.troopID)), TableCell(t.count), TableCell(t.lv)});
    NewStyleFormParam p;
    p.title = i18nText("title_troop_detail");
    p.titleColor = kFormYellow;
    p.info = {section};
    functionCommon::addWidgetToCurWindow(NewStyleForm::create(std::move(p)), functionCommon::PopupZ::kWindow);
}

}  // namespace varo::troopdetail
