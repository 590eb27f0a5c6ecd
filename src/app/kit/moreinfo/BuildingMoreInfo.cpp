/*
 * Converts a building's more-information page into the window's section format and shows it in the
 * current window. open looks up the title and the page by type, while the instance goes only into
 * the page lookup. sectionsOf keeps the order of sections, columns and rows, and leaves optional
 * values unset when the page has none.
 */
#include "app/kit/moreinfo/BuildingMoreInfo.h"

#include <variant>

#include "app/config/ltable/DescriptionLT.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/widgets/PopupPlacement.h"

namespace varo::BuildingMoreInfo {

InfoSections sectionsOf(const MoreInfoPage& page) {
    InfoSections sections;
    for (const auto& in : page) {
        InfoSection out;
        out.desc = in.desc;
        out.subTitle = in.subTitle;
        for (const auto& head : in.tbHead) {
            // An image wins over text when a heading has both.
            InfoCell cell = head.img ? InfoCell::ofImage(*head.img) : InfoCell::ofText(head.text);
            if (head.scale) cell.scale = float(*head.scale);
            if (head.centred) cell.align = 1;
            out.tbHead.push_back(std::move(cell));
        }
        for (const auto& row : in.tbData) {
            TableRow cells;
            // A number stays a number in its cell instead of becoming text here. Anything else
            // must be a string, or std::get throws.
            for (const auto& v : row)
                cells.push_back(std::holds_alternative<double>(v) ? TableCell(std::get<double>(v))
                                                                  : TableCell(std::get<std::string>(v)));
            out.tbData.push_back(std::move(cells));
        }
        // Left unset rather than 0 when absent, so that no level is not mistaken for level 0.
        if (in.currLv) out.currLv = TableCell(*in.currLv);
        out.numAlign = in.numAlign;
        if (in.tbHeight) out.tbHeight = float(*in.tbHeight);
        sections.push_back(std::move(out));
    }
    return sections;
}

std::shared_ptr<NewStyleForm> open(int64_t type, int64_t instance) {
    NewStyleFormParam param;
    param.title = DescriptionLT::GetName(type);
    param.info = sectionsOf(MoreInfoLogic::GetMoreInfo(type, instance));
    auto form = NewStyleForm::create(std::move(param));
    functionCommon::addWidgetToCurWindow(form, functionCommon::PopupZ::kWindow);
    return form;
}

}  // namespace varo::BuildingMoreInfo
