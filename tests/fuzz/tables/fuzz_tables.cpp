// Data-table files through the loader's parse, then every cell of every row
// through every typed read and every cell-form decoder: bad data gives the
// logged empty table or empty values, never an exception or a conversion
// out of range. The tables' own reader must take exactly what the JSON
// library takes, with the same values and number types.
#include <algorithm>
#include <cmath>
#include <string>

#include "FuzzSupport.h"
#include "app/config/GeneralLogic.h"
#include "app/config/TableLoader.h"
#include "app/config/TableReader.h"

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

// Equal values of equal types all the way down (the library's own comparison
// takes 1 and 1.0, or signed and unsigned 1, as equal).
bool same(const plat::Record& a, const plat::Record& b) {
    if (a.type() != b.type()) return false;
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            auto other = b.find(it.key());
            if (other == b.end() || !same(*it, *other)) return false;
        }
        return true;
    }
    if (a.is_number_float()) {
        const double x = a.get<double>(), y = b.get<double>();
        return x == y && std::signbit(x) == std::signbit(y);
    }
    return a == b;
}

// The row store against the library's rows: every column reads back as the
// library has it, and nothing else is there.
void sameAsLibrary(const varo::config::Table& table, const plat::Record& library) {
    FUZZ_CHECK(same(table.data(), library));
    if (!table.isRows()) return;
    FUZZ_CHECK(table.size() == library.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const varo::config::Row row = table.row(i);
        for (const auto& [column, cell] : library[i].items()) {
            const plat::Record* mine = row.cell(column);
            FUZZ_CHECK(cell.is_null() ? mine == nullptr : mine != nullptr && same(*mine, cell));
        }
        for (const std::string& column : table.columns())
            FUZZ_CHECK(row.has(column) == (library[i].contains(column) && !library[i][column].is_null()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const varo::config::Table table = varo::config::parseTable("L_Fuzz", "L_Fuzz.json", bytes);
    const std::optional<plat::Record> library = plat::parseRecord(bytes);
    const std::optional<plat::Record> mine = varo::config::readRecord(bytes);
    // The library stops at a NUL byte and takes the text before it; no JSON
    // holds one outside a text, where it is refused too.
    if (bytes.find('\0') != std::string_view::npos) {
        FUZZ_CHECK(!mine && !table.ok());
        return 0;
    }
    FUZZ_CHECK(library.has_value() == mine.has_value());
    if (library) FUZZ_CHECK(same(*mine, *library));
    const bool tableShape =
        library &&
        (library->is_object() || (library->is_array() && std::all_of(library->begin(), library->end(),
                                                                     [](const auto& r) { return r.is_object(); })));
    FUZZ_CHECK(table.ok() == tableShape);
    if (!table.ok()) {
        FUZZ_CHECK(table.size() == 0 && table.data().is_array() && table.data().empty());
        return 0;
    }
    sameAsLibrary(table, *library);
    plat::Record previous;
    for (const varo::config::Row& row : table.rows()) {
        for (const std::string& column : table.columns()) {
            const plat::Record* cell = row.cell(column);
            const plat::Record value = cell ? *cell : plat::Record();
            readEveryWay(row, column, value, previous);
            previous = value;
        }
    }
    return 0;
}
