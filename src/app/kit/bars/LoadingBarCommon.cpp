/*
 * Draws the base bar from a layout chosen at creation; the file name must be stored before init,
 * because loadView reads it there.
 */
#include "app/kit/bars/LoadingBarCommon.h"

namespace varo {

std::shared_ptr<LoadingBarCommon> LoadingBarCommon::create(const std::optional<std::string>& ccsFile) {
    return plat::makeNode<LoadingBarCommon>(
        plat::beforeInit([&](LoadingBarCommon& n) { n.ccsFile_ = ccsFile.value_or(kLayout); }), std::nullopt);
}

void LoadingBarCommon::loadView() { loadLayoutFile(ccsFile_); }

void LoadingBarCommon::setEffetLightPosition(bool show) {
    if (!effectLight_) return;
    // The scale is put back to 1 only on showing; hiding leaves it alone.
    if (show) effectLight_->setScale(1);
    effectLight_->setVisible(show);
}

}  // namespace varo
