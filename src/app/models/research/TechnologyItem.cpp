/*
 * Builds a technology's record with its top level looked up by id, and sends its research request.
 */
#include "app/models/research/TechnologyItem.h"

#include "app/command/research/ResearchInstituteCmd.h"
#include "app/config/ltable/TechnologyLT.h"

namespace varo {

TechnologyItem::TechnologyItem(int64_t technologyID)
    : ObjectID_(technologyID), MaxLv_(TechnologyLT::GetTechnologyMaxLevel(technologyID)) {
    ResearchInstituteCmd::registerallpbfiles();
}

// Only sends: the record's own level and state stay unchanged.
void TechnologyItem::Research(int64_t researchWay) const {
    ResearchInstituteCmd::sendResearchTechnology(ObjectID_, PrivateID_, researchWay);
}

}  // namespace varo
