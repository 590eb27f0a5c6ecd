/*
 * Turns a module path into a JSON file under the resource root, reads it once and answers typed
 * questions about its rows. loadTable cleans the path, looks the file up in one mutex-guarded
 * cache and, on a miss, has readTable fetch the bytes and parseTable build the Table. A Row is
 * just a table pointer and an index, so its reads go back through columnOf and cellAt, and the
 * typed ones log a cell of the wrong type. Tables are never dropped from the cache here, which is
 * what keeps the references and rows handed out valid.
 */
#include "app/config/TableLoader.h"

#include "app/config/TableReader.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace varo::config {

namespace {

constexpr std::string_view kModulePrefix = "app.config.";

// A whole number that fits the 64 bits the readers give.
bool isWhole(const plat::Record& v) { return v.is_number_integer() && plat::numberAs<int64_t>(v).has_value(); }

// Module names become file names, so only plain name parts are accepted.
bool isPlainModulePath(std::string_view path) {
    // tableFile turns each dot into a folder separator, so a dot at either end, or two in a row,
    // would make an empty folder name. "buildingdata.L_Build20000" passes; "a..b", ".a" and "a/b"
    // do not.
    if (path.empty() || path.front() == '.' || path.back() == '.') return false;
    char previous = 0;
    for (char c : path) {
        bool nameChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!nameChar && c != '.') return false;
        if (c == '.' && previous == '.') return false;
        previous = c;
    }
    return true;
}

// Entries are added and never erased or replaced. Each table sits behind its own pointer, so
// growth of the map does not move a table that callers already refer to.
struct Cache {
    std::mutex mutex;
    std::unordered_map<std::string, std::unique_ptr<Table>> tables;
};

// Made on the first call, so code that runs during static initialisation can load tables too.
Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

// ---- Row --------------------------------------------------------------------

Row::Row(const Table& table, size_t index) : table_(&table), index_(index) {}

// Row i of the table is element i of the record form; a row without cells still has its empty
// record there, so the two counts agree.
const plat::Record& Row::record() const { return table_->data().at(index_); }

const plat::Record* Row::cell(std::string_view column) const {
    auto c = table_->columnOf(column);
    if (!c) return nullptr;
    const plat::Record* v = table_->cellAt(index_, *c);
    // A null cell and a missing one become the same answer here, and the typed reads below rely on
    // it to stay silent for both.
    return v && !v->is_null() ? v : nullptr;
}

std::string Row::describe(std::string_view column, std::string_view what) const {
    return fmt::format("{} row {} column {}: {}", table_->file(), index_ + 1, column, what);
}

namespace {
// A single cell of the checked type; absent gives nothing quietly, another
// type a logged error and nothing.
template <class T, class Check>
std::optional<T> scalarCell(const Row& row, std::string_view column, Check isWanted, std::string_view expected) {
    const plat::Record* c = row.cell(column);
    if (!c) return std::nullopt;
    // The type is checked before get. In a whole-number column 12.5 gives a log line and nothing,
    // and so does 12.0, because the reader types a number with a decimal point as real.
    if (!isWanted(*c)) {
        plat::logError(row.describe(column, fmt::format("expected {}, found {}", expected, recordTypeName(*c))));
        return std::nullopt;
    }
    return c->get<T>();
}
}  // namespace

std::optional<int64_t> Row::integer(std::string_view column) const {
    return scalarCell<int64_t>(*this, column, isWhole, "a whole number");
}

std::optional<double> Row::real(std::string_view column) const {
    return scalarCell<double>(
        *this, column, [](const plat::Record& v) { return v.is_number(); }, "a number");
}

std::optional<std::string> Row::text(std::string_view column) const {
    return scalarCell<std::string>(
        *this, column, [](const plat::Record& v) { return v.is_string(); }, "a text");
}

namespace {
// A list cell whose every element passes the check; absent gives an empty
// list, anything else a logged type error and an empty list.
template <class T, class Check>
std::vector<T> listCell(const Row& row, std::string_view column, Check isElement, std::string_view expected) {
    const plat::Record* c = row.cell(column);
    if (!c) return {};
    // One wrong element, a null included, rejects the whole list, and the log then says "found a
    // list" since it names the type of the cell. An empty list passes and looks the same as an
    // absent cell; has() tells the two apart.
    if (!c->is_array() || !std::all_of(c->begin(), c->end(), isElement)) {
        plat::logError(row.describe(column, fmt::format("expected {}, found {}", expected, recordTypeName(*c))));
        return {};
    }
    std::vector<T> out;
    out.reserve(c->size());
    for (const auto& v : *c) out.push_back(v.get<T>());
    return out;
}
}  // namespace

std::vector<double> Row::numbers(std::string_view column) const {
    return listCell<double>(
        *this, column, [](const plat::Record& v) { return v.is_number(); }, "a list of numbers");
}

std::vector<int64_t> Row::integers(std::string_view column) const {
    return listCell<int64_t>(*this, column, isWhole, "a list of whole numbers");
}

// ---- Table ------------------------------------------------------------------

// The record form of a row table, made once on first demand.
struct Table::RecordForm {
    // A once_flag can be neither copied nor moved, so this struct lives behind a pointer to keep
    // Table movable.
    std::once_flag once;
    plat::Record rows = plat::Record::array();
};

Table::Table() : recordForm_(std::make_unique<RecordForm>()) {}
// The destructor and the moves are defined here and not in the header, because unique_ptr needs
// the complete RecordForm to delete it.
Table::~Table() = default;
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;

const plat::Record& Table::data() const {
    if (!isRows()) return shape_;
    // Several threads may ask for the same table at once: one builds the rows and the others wait
    // for it. The cells are copied, so the row store stays usable and the table then holds both
    // forms.
    std::call_once(recordForm_->once, [this] {
        auto& rows = recordForm_->rows.get_ref<plat::Record::array_t&>();
        rows.reserve(size());
        for (size_t i = 0; i < size(); ++i) {
            plat::Record row = plat::Record::object();
            // Columns that the row leaves out get no key, while a cell written as null keeps its
            // key with a null value.
            for (uint32_t c = rowStart_[i]; c < rowStart_[i + 1]; ++c)
                row[columns_[cells_[c].column]] = cells_[c].value;
            rows.push_back(std::move(row));
        }
    });
    return recordForm_->rows;
}

// The shape stays null and there are no rows, so a failed table counts as a row table of size 0.
// The error must not be empty, or ok() would report success.
Table Table::failed(std::string modulePath, std::string file, std::string error) {
    Table t;
    t.modulePath_ = std::move(modulePath);
    t.file_ = std::move(file);
    t.error_ = std::move(error);
    return t;
}

std::optional<uint32_t> Table::columnOf(std::string_view name) const {
    // The index hashes and compares string views directly, so a lookup builds no temporary string.
    auto it = columnIndex_.find(name);
    if (it == columnIndex_.end()) return std::nullopt;
    return it->second;
}

const plat::Record* Table::cellAt(size_t row, uint32_t column) const {
    // The row must be below size(); nothing checks it here.
    const Cell* begin = cells_.data() + rowStart_[row];
    const Cell* end = cells_.data() + rowStart_[row + 1];
    // A row that names every column up to this one keeps it at its own place.
    if (column < static_cast<size_t>(end - begin) && begin[column].column == column) return &begin[column].value;
    // Cells are sorted by column within a row, which this search depends on. With cells for
    // columns 0, 1 and 3, column 3 is found here at place 2, while a search for column 2 stops at
    // the cell of column 3 and gives nullptr.
    const Cell* c =
        std::lower_bound(begin, end, column, [](const Cell& cell, uint32_t wanted) { return cell.column < wanted; });
    return c != end && c->column == column ? &c->value : nullptr;
}

std::vector<Row> Table::rows() const {
    std::vector<Row> out;
    out.reserve(size());
    // Each Row points at this table, so the list must not outlive the table or a move of it.
    for (size_t i = 0; i < size(); ++i) out.emplace_back(*this, i);
    return out;
}

namespace {
bool holdsWhole(const plat::Record* cell, int64_t value) {
    // A text "5" or a real 5.0 does not match the key 5, and a number that does not fit int64_t
    // gives an empty optional, which equals no key.
    return cell && cell->is_number_integer() && plat::numberAs<int64_t>(*cell) == value;
}
}  // namespace

std::optional<Row> Table::find(std::string_view column, int64_t key) const {
    auto c = columnOf(column);
    // An unknown column gives the same silent empty answer as a missing key. The search walks the
    // rows from the top on each call, so its cost grows with the table.
    if (!c) return std::nullopt;
    for (size_t i = 0; i < size(); ++i) {
        if (holdsWhole(cellAt(i, *c), key)) return Row(*this, i);
    }
    return std::nullopt;
}

std::optional<Row> Table::find(std::string_view keyColumn, int64_t key, std::string_view levelColumn,
                               int64_t level) const {
    // Both names are resolved once, before the walk, so each row costs two cell lookups and no
    // name lookups.
    auto k = columnOf(keyColumn), l = columnOf(levelColumn);
    if (!k || !l) return std::nullopt;
    for (size_t i = 0; i < size(); ++i) {
        if (holdsWhole(cellAt(i, *k), key) && holdsWhole(cellAt(i, *l), level)) return Row(*this, i);
    }
    return std::nullopt;
}

// ---- Loading ----------------------------------------------------------------

std::string normaliseModulePath(std::string_view modulePath) {
    // substr cuts at the end of a short path instead of throwing, so paths shorter than the prefix
    // pass through unchanged.
    if (modulePath.substr(0, kModulePrefix.size()) == kModulePrefix) modulePath.remove_prefix(kModulePrefix.size());
    return std::string(modulePath);
}

std::string tableFile(std::string_view modulePath) {
    std::string relative = normaliseModulePath(modulePath);
    std::replace(relative.begin(), relative.end(), '.', '/');
    return plat::resourceRoot() + "/config/" + relative + ".json";
}

namespace {
Table readTable(const std::string& modulePath) {
    // Checked before a path is built, so a rejected name never reaches the file system; the name
    // itself stands in for the file in the error.
    if (!isPlainModulePath(modulePath)) {
        return Table::failed(modulePath, modulePath, fmt::format("{}: not a table module name", modulePath));
    }
    std::string file = tableFile(modulePath);
    std::string bytes;
    if (!plat::readFile(file, bytes))
        return Table::failed(modulePath, file, fmt::format("{}: the table file cannot be read", file));
    return parseTable(modulePath, file, bytes);
}
}  // namespace

// Tables are kept by file, so that a run (or a test) that points the
// resource root elsewhere never meets a table of the other root.
const Table& loadTable(std::string_view modulePath) {
    std::string path = normaliseModulePath(modulePath);
    std::string key = tableFile(path);
    Cache& c = cache();
    // Held through the read and the parse, so two threads asking for one table load it once. The
    // mutex is not recursive: nothing called from here may call loadTable or isTableLoaded.
    std::lock_guard lock(c.mutex);
    auto it = c.tables.find(key);
    if (it != c.tables.end()) return *it->second;
    auto table = std::make_unique<Table>(readTable(path));
    if (!table->ok()) plat::logError(table->error());
    // A failed table is cached as well, so its file is not tried again later in the run.
    return *c.tables.emplace(key, std::move(table)).first->second;
}

bool isTableLoaded(std::string_view modulePath) {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    // True for a table whose load failed too, since that is also in the cache.
    return c.tables.count(tableFile(normaliseModulePath(modulePath))) != 0;
}

std::string_view languageSuffix(TableLanguage language) {
    switch (language) {
        case TableLanguage::Chinese:
            return "";
        case TableLanguage::English:
            return "_EN";
        case TableLanguage::Arabic:
            return "_AR";
        case TableLanguage::Russian:
            return "_RU";
    }
    // Reached just for a value outside the enum; it then acts as the variant without a suffix.
    return "";
}

const Table& loadLanguageTable(std::string_view modulePath, TableLanguage language) {
    return loadTable(normaliseModulePath(modulePath) + std::string(languageSuffix(language)));
}

std::optional<TableLanguage> tableLanguageOf(std::string_view modulePath) {
    const std::string path = normaliseModulePath(modulePath);
    for (std::string_view base : {"L_Description", "L_MoreInfoDesc", "multiLanguage.L_GameHelpText"}) {
        if (path.substr(0, base.size()) != base) continue;
        // The whole rest of the path must equal a suffix: "L_Description_AR" leaves "_AR" and
        // gives Arabic, the bare base leaves "" and gives Chinese, and "L_DescriptionX" matches
        // none.
        for (auto language :
             {TableLanguage::Chinese, TableLanguage::English, TableLanguage::Arabic, TableLanguage::Russian})
            if (path.substr(base.size()) == languageSuffix(language)) return language;
    }
    return std::nullopt;
}

std::string buffObjectShopPath(bool koreanChannel) { return koreanChannel ? "L_BuffObjectShopKR" : "L_BuffObjectShop"; }

std::vector<std::string> listTableModules() {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    const fs::path root = fs::path(plat::resourceRoot()) / "config";
    std::error_code ec;
    // A missing config folder gives an empty list; the error_code overloads keep the walk from
    // throwing.
    if (!fs::is_directory(root, ec)) return out;
    // Names are cut from the walked paths, which all start with the root:
    // working them out path by path (fs::relative) costs a resolution of
    // every folder on the way, milliseconds over all tables.
    const std::string prefix = root.generic_string() + "/";
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // An error on the way ends the walk, and the names gathered so far are still sorted and
        // returned.
        if (ec) break;
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        std::string name = it->path().generic_string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // The 5 is the length of ".json", which the extension check above has established.
        // "<root>/config/buildingdata/L_Build20000.json" becomes "buildingdata/L_Build20000", then
        // gets its dot.
        name = name.substr(prefix.size(), name.size() - prefix.size() - 5);
        std::replace(name.begin(), name.end(), '/', '.');
        out.push_back(std::move(name));
    }
    // Directory order is unspecified, so the sort makes the result the same on each run.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace varo::config
