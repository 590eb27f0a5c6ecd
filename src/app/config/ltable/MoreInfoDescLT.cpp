/*
 * Groups the rows of the current language's table by object id in one shared index and hands out
 * pointers into it. The first lookup builds the index; a later init replaces its contents, so a
 * row list obtained before a language switch must be fetched again afterwards.
 */
#include "app/config/ltable/MoreInfoDescLT.h"
#include "app/ModuleCatalogue.h"

#include "app/config/ltable/ObjectRows.h"
#include "app/config/multiLanguage/MultiLanguageLogic.h"

namespace varo::MoreInfoDescLT {
namespace {

ltable::LanguageIndex<MoreInfoMap>& index() {
    static ltable::LanguageIndex<MoreInfoMap> i;
    return i;
}

}  // namespace

const MoreInfoMap& MoreInfoList() {
    if (!index().built) init();
    return index().rows;
}

void init() {
    const config::Table& table =
        config::loadLanguageTable("L_MoreInfoDesc", MultiLanguageLogic::currentTableLanguage());
    MoreInfoMap rows;
    // Appends, so all rows that share an id are kept, in table order.
    ltable::forEachObjectRow(table, [&](int64_t id, const config::Row& row) { rows[id].push_back(row); });
    // The new map is complete before it replaces the old one, and it is moved into the same
    // object, so references to the map itself stay good.
    index().rows = std::move(rows);
    index().built = true;
}

const std::vector<config::Row>* GetMoreInfoList(int64_t id) {
    const auto& rows = MoreInfoList();
    auto it = rows.find(id);
    return it == rows.end() ? nullptr : &it->second;
}

}  // namespace varo::MoreInfoDescLT

namespace varo {
namespace {
const ModuleRegistration VARO_UNIQUE_NAME(registration){"app.config.ltable.MoreInfoDescLT",
                                                        [] { MoreInfoDescLT::init(); }};
}  // namespace
}  // namespace varo
