// Data-table files through the loader's parse, then every cell of every row
// through every typed read and every cell-form decoder: bad data gives the
// logged empty table or empty values, never an exception or a conversion
// out of range.
#include <string>

#include "FuzzSupport.h"
#include "app/config/GeneralLogic.h"
#include "app/config/TableLoader.h"

namespace {

namespace gl = varo::GeneralLogic;

void readEveryWay(const varo::config::Row& row, const std::string& column, const plat::Record& cell,
                  const plat::Record& previous) {
    if (auto n = row.integer(column)) FUZZ_CHECK(cell.is_number_integer());
    if (auto r = row.real(column)) FUZZ_CHECK(cell.is_number());
    if (auto t = row.text(column)) FUZZ_CHECK(cell.is_string());
    FUZZ_CHECK(row.numbers(column).size() <= cell.size());
    FUZZ_CHECK(row.integers(column).size() <= cell.size());
    (void)gl::ArrToMap(cell);
    (void)gl::ResultToTaitan(cell);
    (void)gl::ResultToMapForTwo(cell);
    (void)gl::ResultToMap(cell);
    (void)gl::Monster(cell);
    const plat::Record merged = gl::MergeCond(cell, previous);
    FUZZ_CHECK(merged.is_null() || merged.is_array() || merged == cell || merged == previous);
    if (cell.is_string()) {
        const std::string& text = cell.get_ref<const std::string&>();
        FUZZ_CHECK(!gl::Split(text, "=").empty());
        (void)gl::ReadTargetString(text);
        (void)gl::ReadPrizeString(text);
    }
    if (auto n = row.integer(column)) FUZZ_CHECK(row.table().find(column, *n).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const varo::config::Table table = varo::config::parseTable("L_Fuzz", "L_Fuzz.json", bytes);
    if (!table.ok()) {
        FUZZ_CHECK(table.size() == 0 && table.data().is_array() && table.data().empty());
        return 0;
    }
    FUZZ_CHECK(table.data().is_array() || table.data().is_object());
    plat::Record previous;
    for (const varo::config::Row& row : table.rows()) {
        for (const auto& [column, cell] : row.record().items()) {
            readEveryWay(row, column, cell, previous);
            previous = cell;
        }
    }
    return 0;
}
