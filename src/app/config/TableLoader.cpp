#include "app/config/TableLoader.h"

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

const char* typeName(const plat::Record& v) {
    if (v.is_number_integer()) return isWhole(v) ? "a whole number" : "a whole number beyond 64 bits";
    if (v.is_number_float()) return "a real number";
    if (v.is_string()) return "a text";
    if (v.is_array()) return "a list";
    if (v.is_object()) return "a record";
    if (v.is_boolean()) return "a boolean";
    return "nothing";
}

// Line and column (from 1) of a byte offset, for parse errors.
std::pair<size_t, size_t> lineAndColumn(std::string_view bytes, size_t offset) {
    offset = std::min(offset, bytes.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (bytes[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// Module names become file names, so only plain name parts are accepted.
bool isPlainModulePath(std::string_view path) {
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

// The first row that is not a record, as an error text; empty when all are.
std::string checkRowShape(const std::string& file, const plat::Record& data) {
    if (!data.is_array()) return {};
    for (size_t i = 0; i < data.size(); ++i) {
        if (!data[i].is_object()) {
            return fmt::format("{} row {}: a row must be a record, found {}", file, i + 1, typeName(data[i]));
        }
    }
    return {};
}

struct Cache {
    std::mutex mutex;
    std::unordered_map<std::string, std::unique_ptr<Table>> tables;
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

// ---- Row --------------------------------------------------------------------

Row::Row(const Table& table, size_t index) : table_(&table), index_(index) {}

const plat::Record& Row::record() const { return table_->data().at(index_); }

const plat::Record* Row::cell(std::string_view column) const {
    const plat::Record& r = record();
    auto it = r.find(column);
    if (it == r.end() || it->is_null()) return nullptr;
    return &*it;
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
    if (!isWanted(*c)) {
        plat::logError(row.describe(column, fmt::format("expected {}, found {}", expected, typeName(*c))));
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
    if (!c->is_array() || !std::all_of(c->begin(), c->end(), isElement)) {
        plat::logError(row.describe(column, fmt::format("expected {}, found {}", expected, typeName(*c))));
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

Table::Table(std::string modulePath, std::string file, plat::Record data, std::string error)
    : modulePath_(std::move(modulePath)), file_(std::move(file)), data_(std::move(data)), error_(std::move(error)) {}

std::vector<Row> Table::rows() const {
    std::vector<Row> out;
    out.reserve(size());
    for (size_t i = 0; i < size(); ++i) out.emplace_back(*this, i);
    return out;
}

namespace {
bool holdsWhole(const plat::Record& row, std::string_view column, int64_t value) {
    auto it = row.find(column);
    return it != row.end() && it->is_number_integer() && plat::numberAs<int64_t>(*it) == value;
}
}  // namespace

std::optional<Row> Table::find(std::string_view column, int64_t key) const {
    for (size_t i = 0; i < size(); ++i) {
        if (holdsWhole(data_[i], column, key)) return Row(*this, i);
    }
    return std::nullopt;
}

std::optional<Row> Table::find(std::string_view keyColumn, int64_t key, std::string_view levelColumn,
                               int64_t level) const {
    for (size_t i = 0; i < size(); ++i) {
        if (holdsWhole(data_[i], keyColumn, key) && holdsWhole(data_[i], levelColumn, level)) return Row(*this, i);
    }
    return std::nullopt;
}

// ---- Loading ----------------------------------------------------------------

std::string normaliseModulePath(std::string_view modulePath) {
    if (modulePath.substr(0, kModulePrefix.size()) == kModulePrefix) modulePath.remove_prefix(kModulePrefix.size());
    return std::string(modulePath);
}

std::string tableFile(std::string_view modulePath) {
    std::string relative = normaliseModulePath(modulePath);
    std::replace(relative.begin(), relative.end(), '.', '/');
    return plat::resourceRoot() + "/config/" + relative + ".json";
}

Table parseTable(std::string modulePath, std::string file, std::string_view bytes) {
    // Every way the text can fail (bad syntax, a number beyond a double, too
    // deep a nesting) gives the logged empty table, never an exception.
    plat::RecordParseError parseError;
    std::optional<plat::Record> parsed = plat::parseRecord(bytes, plat::kMaxRecordDepth, &parseError);
    if (!parsed) {
        std::string where = file;
        if (parseError.byte) {
            auto [line, column] = lineAndColumn(bytes, *parseError.byte);
            where = fmt::format("{} line {} column {}", file, line, column);
        }
        std::string error = fmt::format("{}: the table does not parse ({})", where, parseError.what);
        return Table(std::move(modulePath), std::move(file), plat::Record::array(), std::move(error));
    }
    plat::Record data = std::move(*parsed);
    if (!data.is_array() && !data.is_object()) {
        std::string error =
            fmt::format("{}: a table must be a list of rows or a record, found {}", file, typeName(data));
        return Table(std::move(modulePath), std::move(file), plat::Record::array(), std::move(error));
    }
    std::string error = checkRowShape(file, data);
    if (!error.empty()) data = plat::Record::array();
    return Table(std::move(modulePath), std::move(file), std::move(data), std::move(error));
}

namespace {
Table readTable(const std::string& modulePath) {
    if (!isPlainModulePath(modulePath)) {
        return Table(modulePath, modulePath, plat::Record::array(),
                     fmt::format("{}: not a table module name", modulePath));
    }
    std::string file = tableFile(modulePath);
    std::string bytes;
    if (!plat::readFile(file, bytes)) {
        return Table(modulePath, file, plat::Record::array(), fmt::format("{}: the table file cannot be read", file));
    }
    return parseTable(modulePath, file, bytes);
}
}  // namespace

// Tables are kept by file, so that a run (or a test) that points the
// resource root elsewhere never meets a table of the other root.
const Table& loadTable(std::string_view modulePath) {
    std::string path = normaliseModulePath(modulePath);
    std::string key = tableFile(path);
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    auto it = c.tables.find(key);
    if (it != c.tables.end()) return *it->second;
    auto table = std::make_unique<Table>(readTable(path));
    if (!table->ok()) plat::logError(table->error());
    return *c.tables.emplace(key, std::move(table)).first->second;
}

bool isTableLoaded(std::string_view modulePath) {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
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
    return "";
}

const Table& loadLanguageTable(std::string_view modulePath, TableLanguage language) {
    return loadTable(normaliseModulePath(modulePath) + std::string(languageSuffix(language)));
}

std::string buffObjectShopPath(bool koreanChannel) { return koreanChannel ? "L_BuffObjectShopKR" : "L_BuffObjectShop"; }

std::vector<std::string> listTableModules() {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    fs::path root = fs::path(plat::resourceRoot()) / "config";
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::string relative = fs::relative(it->path(), root).replace_extension().generic_string();
        std::replace(relative.begin(), relative.end(), '/', '.');
        out.push_back(relative);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace varo::config
