#include "app/config/multiLanguage/MultiLanguageLogic.h"

#include "app/util/functionCommon/Language.h"

namespace varo::MultiLanguageLogic {

config::TableLanguage currentTableLanguage() {
    const std::string& postfix = gMultiLanguagePostfix();
    if (postfix == "_EN") return config::TableLanguage::English;
    if (postfix == "_AR") return config::TableLanguage::Arabic;
    if (postfix == "_RU") return config::TableLanguage::Russian;
    return config::TableLanguage::Chinese;
}

const plat::Record& getGameHelpText() {
    static const plat::Record empty = plat::Record::array();
    const config::Table& table = config::loadLanguageTable("multiLanguage.L_GameHelpText", currentTableLanguage());
    return table.isRows() ? table.data() : empty;
}

}  // namespace varo::MultiLanguageLogic
