#include "app/support/ShownToPlayer.h"

#include "app/models/ErrHandle.h"
#include "app/util/Localize.h"
#include "app/util/functionCommon/Language.h"

namespace testutil {

ShownToPlayer::ShownToPlayer() {
    static const int tables = varo::localize::registerStringTables();
    (void)tables;
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
    varo::ErrHandle::setTipWindow(&tips);
    varo::Feedback::setHost(&feedback);
}

ShownToPlayer::~ShownToPlayer() {
    varo::Feedback::setHost(nullptr);
    varo::ErrHandle::setTipWindow(nullptr);
}

}  // namespace testutil
