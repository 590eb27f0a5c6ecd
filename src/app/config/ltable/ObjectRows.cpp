/*
 * Passes each row that has an object id to the callback before returning, so callers may capture
 * local variables by reference.
 */
#include "app/config/ltable/ObjectRows.h"

#include "platform/core/Log.h"

namespace varo::ltable {

void forEachObjectRow(const config::Table& table, const std::function<void(int64_t, const config::Row&)>& fn) {
    for (const config::Row& row : table.rows()) {
        auto id = row.integer("Index");
        if (!id) {
            plat::logError(row.describe("Index", "has no object id; row skipped"));
            continue;
        }
        fn(*id, row);
    }
}

}  // namespace varo::ltable
