#pragma once
// The designers' data tables (res/config/<module path>.json). A table loads
// once, on first use, and the same object answers every later call for the
// run. Rows are read-only. Cells are looked up by the designers' column names;
// a cell written as nothing is stored as null (or left out) and reads as
// absent, which is not the same as an empty list.
//
// A file that does not parse, or a cell of the wrong type, is logged with the
// file, the row (counted from 1) and the column; the caller gets an empty
// table or an empty optional and the client goes on.
//
// Rows are kept as one column list per table and one run of cells per row,
// read straight from the file's text: no record per row is built, so a table
// loads in about the time its text takes to read. record() and data() build
// the record form of a row table on first call, for the few callers that need
// a whole row as a record.
#include "platform/core/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace varo::config {

class Table;

// One row of a table, with enough context to name itself in an error.
class Row {
public:
    Row(const Table& table, size_t index);

    const Table& table() const { return *table_; }
    size_t index() const { return index_; }  // from 0
    // The whole row as a record (built with the table's record form).
    const plat::Record& record() const;

    // The raw cell, or nullptr when the column is absent or written as nothing.
    const plat::Record* cell(std::string_view column) const;
    bool has(std::string_view column) const { return cell(column) != nullptr; }

    // Typed reads. Absent gives an empty optional silently; a cell of another
    // type logs "<file> row <n> column <c>: ..." and gives an empty optional.
    std::optional<int64_t> integer(std::string_view column) const;
    std::optional<double> real(std::string_view column) const;  // whole numbers too
    std::optional<std::string> text(std::string_view column) const;
    // A list of numbers; absent gives an empty list. A bare number or a list
    // holding other things logs the type error and gives an empty list.
    std::vector<double> numbers(std::string_view column) const;
    std::vector<int64_t> integers(std::string_view column) const;

    // The error text for this row and column ("<file> row <n> column <c>: what").
    std::string describe(std::string_view column, std::string_view what) const;

private:
    const Table* table_;
    size_t index_;
};

class Table {
public:
    Table();
    ~Table();
    Table(Table&&) noexcept;
    Table& operator=(Table&&) noexcept;
    // An empty table that carries what went wrong.
    static Table failed(std::string modulePath, std::string file, std::string error);

    const std::string& modulePath() const { return modulePath_; }  // "L_Troops", "buildingdata.L_Build20000"
    const std::string& file() const { return file_; }              // path of the JSON file
    // The whole module: an array of rows (built on the first call), or the
    // own shape of a non-row module (itemID, L_IllegalWords, L_AllianceBase).
    const plat::Record& data() const;
    // Empty when the file was read and parsed; otherwise what went wrong.
    const std::string& error() const { return error_; }
    bool ok() const { return error_.empty(); }

    bool isRows() const { return !shape_.is_object(); }
    size_t size() const { return rowStart_.size() - 1; }
    Row row(size_t index) const { return Row(*this, index); }
    std::vector<Row> rows() const;
    // Every column name that a row uses, in the order of first use.
    const std::vector<std::string>& columns() const { return columns_; }

    // First row whose key column holds the whole number, in table order.
    std::optional<Row> find(std::string_view column, int64_t key) const;
    // First row whose key and level columns hold the two whole numbers.
    std::optional<Row> find(std::string_view keyColumn, int64_t key, std::string_view levelColumn, int64_t level) const;

private:
    friend class Row;
    friend class TableBuilder;
    friend Table parseTable(std::string modulePath, std::string file, std::string_view bytes);
    struct Cell {
        uint32_t column;
        plat::Record value;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct RecordForm;

    std::optional<uint32_t> columnOf(std::string_view name) const;
    // The cell of a row in a column, null included; nullptr when absent.
    const plat::Record* cellAt(size_t row, uint32_t column) const;

    std::string modulePath_;
    std::string file_;
    std::string error_;
    plat::Record shape_;  // the record of a non-row module; null for rows
    std::vector<std::string> columns_;
    std::unordered_map<std::string, uint32_t, NameHash, std::equal_to<>> columnIndex_;
    // Row i's cells are cells_[rowStart_[i], rowStart_[i + 1]), by column.
    std::vector<Cell> cells_;
    std::vector<uint32_t> rowStart_{0};
    std::unique_ptr<RecordForm> recordForm_;
};

// The module path without its "app.config." prefix, in dotted form
// ("app.config.buildingdata.L_Build20000" -> "buildingdata.L_Build20000").
std::string normaliseModulePath(std::string_view modulePath);
// <resource root>/config/<path with dots as folders>.json
std::string tableFile(std::string_view modulePath);

// The table of a module path, with or without the "app.config." prefix.
// Loaded on the first call; every later call gives the same object. A table
// that cannot be read is logged once and stays empty (error() says why).
const Table& loadTable(std::string_view modulePath);
bool isTableLoaded(std::string_view modulePath);

// Parses bytes as a table without caching (the loader's own step; tests and
// the benchmark use it directly).
Table parseTable(std::string modulePath, std::string file, std::string_view bytes);

// Language variants of the description and help tables.
enum class TableLanguage { Chinese, English, Arabic, Russian };
std::string_view languageSuffix(TableLanguage language);  // "", "_EN", "_AR", "_RU"
// "L_Description" + suffix; e.g. loadLanguageTable("multiLanguage.L_GameHelpText", English).
const Table& loadLanguageTable(std::string_view modulePath, TableLanguage language);
// The language whose texts a language variant holds ("L_Description_AR":
// Arabic, "L_MoreInfoDesc": Chinese); nothing for a table of every language.
std::optional<TableLanguage> tableLanguageOf(std::string_view modulePath);

// The buff shop of the channel: "L_BuffObjectShopKR" on a Korean channel,
// otherwise "L_BuffObjectShop".
std::string buffObjectShopPath(bool koreanChannel);

// Every table file under the config root, as module paths, sorted
// (integrity checks walk them).
std::vector<std::string> listTableModules();

}  // namespace varo::config
