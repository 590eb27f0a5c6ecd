#include "app/models/researchinstitute/ResearchInstituteMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<ResearchInstituteMgr> registration{"ResearchInstituteMgr"};
}  // namespace

}  // namespace varo
