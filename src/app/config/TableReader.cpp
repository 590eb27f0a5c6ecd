// The tables' JSON reader and the building of a table's row store from it.
#include "app/config/TableReader.h"

#include "app/config/TableLoader.h"

#include <fmt/format.h>

#include <locale.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace varo::config {

namespace {

// Thrown by Reader and caught in readRecord and parseTable, so it does not leave this file. The
// byte offset counts from the start of the text, a byte order mark included.
struct Failure {
    size_t byte;
    std::string what;
};

// Bytes that end the quick scan of a text: the quote, the escape, control
// characters and the start of every multi-byte sequence.
constexpr std::array<bool, 256> kTextStop = [] {
    // Indexed by unsigned char; a plain char may be negative for bytes from 0x80 up and would
    // index before the array.
    std::array<bool, 256> t{};
    for (int c = 0; c < 0x20; ++c) t[c] = true;
    for (int c = 0x80; c < 0x100; ++c) t[c] = true;
    t['"'] = t['\\'] = true;
    return t;
}();

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// strtod in the C locale, whatever the program's locale says the decimal
// point is; only for the rare numbers that from_chars leaves out of range.
double cLocaleStrtod(const std::string& text) {
    // Created once, on first use, and kept for the life of the program, so later calls pay just
    // for the conversion.
    static locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    return strtod_l(text.c_str(), nullptr, c);
}

// A recursive-descent JSON parser over bytes it does not own, which must outlive it. One cursor,
// p_, moves forward through the text; each reading method expects it on the first byte of its item
// and leaves it just after the last. Errors are thrown as Failure, so a reader that has failed is
// not used again.
class Reader {
public:
    explicit Reader(std::string_view text) : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {
        // A byte order mark is allowed before the text, as the record library
        // allows it.
        if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") p_ += 3;
    }

    // The next byte after white space; 0 at the end of the text.
    char next() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
        return p_ == end_ ? '\0' : *p_;
    }
    // next() also gives 0 for a real zero byte in the text, so the cursor is compared as well;
    // such a byte is then reported as extra text and not taken for the end.
    bool atEnd() { return next() == '\0' && p_ == end_; }
    size_t offset() const { return static_cast<size_t>(p_ - begin_); }
    size_t length() const { return static_cast<size_t>(end_ - begin_); }

    // One value, whose enclosing containers are `depth` deep.
    plat::Record value(size_t depth) {
        switch (next()) {
            case '{':
                return object(depth + 1);
            case '[':
                return array(depth + 1);
            case '"':
                return plat::Record(text());
            case 't':
                word("true");
                return plat::Record(true);
            case 'f':
                word("false");
                return plat::Record(false);
            case 'n':
                word("null");
                return plat::Record(nullptr);
            default:
                if (p_ != end_ && (*p_ == '-' || isDigit(*p_))) return number();
                // Tested before the message below, which reads the byte at p_ and must not do so
                // at the end.
                if (p_ == end_) fail("the text ends where a value should be");
                fail(fmt::format("unexpected character '{}' where a value should be", printable(*p_)));
        }
    }

    // The text at the quote; a view of the file's bytes, or of a buffer that
    // the next text read replaces.
    std::string_view text() {
        // Kept so that a missing closing quote is reported at the opening one and not at the end
        // of the file, where the scan runs out.
        const char* quote = p_;
        const char* start = ++p_;
        for (;;) {
            while (p_ != end_ && !kTextStop[static_cast<unsigned char>(*p_)]) ++p_;
            if (p_ == end_) failAt(quote, "a text without its closing quote");
            const char c = *p_;
            if (c == '"') {
                // A text without escapes is returned as a view into the file, with no copy.
                std::string_view out(start, static_cast<size_t>(p_ - start));
                ++p_;
                return out;
            }
            if (c == '\\') break;
            if (static_cast<unsigned char>(c) < 0x20) fail("a control character inside a text");
            // Two-byte letters (Cyrillic, Arabic) are checked here; the rest
            // in full.
            const auto* u = reinterpret_cast<const unsigned char*>(p_);
            // The lead byte must be C2 to DF and the next one 80 to BF. A sequence that fails this
            // goes to utf8(), which accepts the longer forms and throws on bad ones.
            if (u[0] >= 0xC2 && u[0] <= 0xDF && end_ - p_ >= 2 && (u[1] & 0xC0) == 0x80)
                p_ += 2;
            else
                utf8();
        }
        // The first escape ends the plain view: what was read so far is copied, and the loop below
        // goes on appending decoded bytes. For ab\nc the buffer starts as "ab", then gets a line
        // feed and "c".
        scratch_.assign(start, p_);
        for (;;) {
            if (p_ == end_) failAt(quote, "a text without its closing quote");
            const char c = *p_;
            if (c == '"') {
                ++p_;
                return scratch_;
            }
            if (c == '\\') {
                escape();
            } else if (static_cast<unsigned char>(c) < 0x20) {
                fail("a control character inside a text");
            } else if (static_cast<unsigned char>(c) < 0x80) {
                scratch_.push_back(c);
                ++p_;
            } else {
                // utf8() checks the sequence and moves the cursor past it, so the bytes between s
                // and p_ are the whole letter.
                const char* s = p_;
                utf8();
                scratch_.append(s, p_);
            }
        }
    }

    // Takes the quoted name at p_ when its bytes are exactly `name`, which
    // holds nothing that a text must escape.
    bool takePlain(std::string_view name) {
        const size_t n = name.size();
        // The 2 counts both quotes. Looking at the closing quote first turns away most names of
        // another length before any letter is compared. On a refusal the cursor has not moved, so
        // text() can still read the name.
        if (static_cast<size_t>(end_ - p_) < n + 2 || p_[n + 1] != '"') return false;
        for (size_t i = 0; i < n; ++i)
            if (p_[i + 1] != name[i]) return false;
        p_ += n + 2;
        return true;
    }

    void expect(char c, const char* what) {
        if (next() != c) fail(what);
        ++p_;
    }
    void skip() { ++p_; }

    void checkDepth(size_t depth) {
        // The outermost container has depth 1. Each level is a nested call, so without a limit
        // deeply nested input could use up the call stack.
        if (depth > plat::kMaxRecordDepth) fail(fmt::format("nested deeper than {} levels", plat::kMaxRecordDepth));
    }

    [[noreturn]] void fail(std::string what) { failAt(p_, std::move(what)); }
    [[noreturn]] void failAt(const char* at, std::string what) {
        throw Failure{static_cast<size_t>(at - begin_), std::move(what)};
    }

private:
    static std::string printable(char c) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes outside printable ASCII are shown in hexadecimal, so an error message never holds
        // half of a multi-byte letter.
        if (u >= 0x20 && u < 0x7F) return std::string(1, c);
        return fmt::format("\\x{:02X}", u);
    }

    plat::Record object(size_t depth) {
        checkDepth(depth);
        ++p_;
        plat::Record out = plat::Record::object();
        auto& members = out.get_ref<plat::Record::object_t&>();
        if (next() == '}') {
            ++p_;
            return out;
        }
        for (;;) {
            // Also what refuses a trailing comma: after ',' the loop comes back here and finds '}'
            // instead of a quote.
            if (next() != '"') fail("expected a key in quotes");
            // Copied at once, because text() may return a view of scratch_, which an escaped text
            // inside the value would overwrite.
            std::string key(text());
            expect(':', "expected ':' after a key");
            plat::Record v = value(depth);
            // A key that appears twice keeps its later value, as a repeated column in a table row
            // does.
            members.insert_or_assign(std::move(key), std::move(v));
            const char c = next();
            ++p_;
            if (c == ',') continue;
            if (c == '}') return out;
            // The cursor was moved before the byte was judged; stepping back makes the error point
            // at the unexpected byte.
            --p_;
            fail("expected ',' or '}' after a member");
        }
    }

    plat::Record array(size_t depth) {
        checkDepth(depth);
        ++p_;
        // All open lists share stack_, and each owns the part from its base up. In [1,[2,3],4] the
        // inner list has base 1, moves 2 and 3 out and cuts the stack back to one element before
        // it is pushed as an element itself; the outer list then ends with three.
        const size_t base = stack_.size();
        if (next() == ']') {
            ++p_;
            return plat::Record::array();
        }
        for (;;) {
            stack_.push_back(value(depth));
            const char c = next();
            ++p_;
            if (c == ',') continue;
            if (c == ']') break;
            --p_;
            fail("expected ',' or ']' after an element");
        }
        plat::Record out = plat::Record::array();
        auto& elements = out.get_ref<plat::Record::array_t&>();
        elements.reserve(stack_.size() - base);
        for (size_t i = base; i < stack_.size(); ++i) elements.push_back(std::move(stack_[i]));
        // Drops the emptied elements and gives the enclosing list its own top of stack back; the
        // capacity stays for the next list.
        stack_.resize(base);
        return out;
    }

    void word(std::string_view w) {
        // The length is compared first, so a word cut off by the end of the text is not read past
        // it. Letters that follow, as in "truex", are left for the caller, which finds no
        // separator there.
        if (static_cast<size_t>(end_ - p_) < w.size() || std::string_view(p_, w.size()) != w)
            fail(fmt::format("unexpected character '{}' where a value should be", printable(*p_)));
        p_ += w.size();
    }

    // Typed as the record library types numbers: a whole number without a
    // sign is unsigned, with one signed, and a real number (or a whole number
    // beyond 64 bits) a double.
    plat::Record number() {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !isDigit(*p_)) fail("a digit must follow the minus sign");
        uint64_t whole = 0;
        size_t digits = 0;
        // A leading zero stands alone: for 012 the number ends after the 0, and the caller then
        // fails on the 1.
        if (*p_ == '0') {
            ++p_;
            digits = 1;
        } else {
            while (p_ != end_ && isDigit(*p_)) {
                // May wrap from the twentieth digit on, which is harmless because the sum is used
                // just when there are fewer than 20 digits.
                whole = whole * 10 + static_cast<uint64_t>(*p_ - '0');
                ++digits;
                ++p_;
            }
        }
        bool real = false;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            if (p_ == end_ || !isDigit(*p_)) fail("a digit must follow the decimal point");
            while (p_ != end_ && isDigit(*p_)) ++p_;
            real = true;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !isDigit(*p_)) fail("a digit must follow the exponent");
            while (p_ != end_ && isDigit(*p_)) ++p_;
            real = true;
        }
        if (!real) {
            if (digits < 20) {
                // Nineteen digits never overflow the sum above.
                if (!negative) return plat::Record(whole);
                // 2^63 itself is allowed, since -9223372036854775808 is the lowest int64_t.
                // Subtracting from 0 in unsigned arithmetic avoids negating a signed value that
                // has no positive counterpart. One step lower, the number falls through to the
                // double below.
                if (whole <= uint64_t{1} << 63) return plat::Record(static_cast<int64_t>(0 - whole));
            } else if (!negative) {
                uint64_t u = 0;
                // Twenty digits may or may not fit: 18446744073709551615 is still read as a whole
                // number, while 18446744073709551616 is out of range and becomes a double.
                if (std::from_chars(start, p_, u).ec == std::errc()) return plat::Record(u);
            }
        }
        double d = 0;
        // from_chars leaves d at 0 when out of range, for numbers too large and too small alike.
        // strtod tells them apart: 1e-400 comes back as 0 or close to it and is kept, 1e400 comes
        // back infinite and is refused below.
        if (std::from_chars(start, p_, d).ec == std::errc::result_out_of_range)
            d = cLocaleStrtod(std::string(start, p_));
        if (!std::isfinite(d)) failAt(start, "a number beyond a double");
        return plat::Record(d);
    }

    // One well-formed multi-byte sequence at p_.
    void utf8() {
        const auto* u = reinterpret_cast<const unsigned char*>(p_);
        const size_t left = static_cast<size_t>(end_ - p_);
        // Tests the i-th byte as a continuation byte within the text; the narrower bounds serve
        // the second byte, where some lead bytes allow less than 80 to BF.
        auto cont = [&](size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
            return i < left && u[i] >= low && u[i] <= high;
        };
        const unsigned char c = u[0];
        size_t n = 0;
        // C0 and C1 are left out, because they could only begin an overlong form of an ASCII
        // character.
        if (c >= 0xC2 && c <= 0xDF) {
            n = cont(1) ? 2 : 0;
        } else if (c >= 0xE0 && c <= 0xEF) {
            // After E0 a second byte below A0 would be an overlong form, and after ED one above 9F
            // would encode a surrogate.
            const unsigned char low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
            n = cont(1, low, high) && cont(2) ? 3 : 0;
        } else if (c >= 0xF0 && c <= 0xF4) {
            // After F0 a second byte below 90 would be overlong, and after F4 one above 8F would
            // pass 10FFFF, the last code point.
            const unsigned char low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
            n = cont(1, low, high) && cont(2) && cont(3) ? 4 : 0;
        }
        if (n == 0) fail("a text that is not well-formed UTF-8");
        p_ += n;
    }

    unsigned hex4() {
        // Checked once for all four digits, so the loop can read without testing for the end.
        if (end_ - p_ < 4) fail("an escape \\u needs four hexadecimal digits");
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            // Each digit moves the earlier ones up by four bits: 20AC builds 2, 20, 20A, 20AC.
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<unsigned>(c - 'A' + 10);
            else
                failAt(p_ - 1, "an escape \\u needs four hexadecimal digits");
        }
        return v;
    }

    void escape() {
        // Remembers the backslash, so that errors about the escape point at its start and not into
        // the middle of it.
        const char* at = p_++;
        if (p_ == end_) failAt(at, "a text without its closing quote");
        const char c = *p_++;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                scratch_.push_back(c);
                return;
            case 'b':
                scratch_.push_back('\b');
                return;
            case 'f':
                scratch_.push_back('\f');
                return;
            case 'n':
                scratch_.push_back('\n');
                return;
            case 'r':
                scratch_.push_back('\r');
                return;
            case 't':
                scratch_.push_back('\t');
                return;
            case 'u':
                break;
            default:
                failAt(at, "an unknown escape in a text");
        }
        unsigned cp = hex4();
        // Half a surrogate pair has no UTF-8 form. Refusing it here keeps the decoded text as
        // well-formed as the raw text that utf8() checks.
        if (cp >= 0xDC00 && cp <= 0xDFFF) failAt(at, "a low surrogate without its high surrogate");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
                failAt(at, "a high surrogate without its low surrogate");
            p_ += 2;
            const unsigned low = hex4();
            if (low < 0xDC00 || low > 0xDFFF) failAt(at, "a high surrogate without its low surrogate");
            // Each half carries ten bits. D83D and DE00 give 10000 + F400 + 200 = 1F600 in
            // hexadecimal, which is written below as F0 9F 98 80.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        // Written as the shortest UTF-8 form: E9 becomes C3 A9, and 20AC becomes E2 82 AC.
        if (cp < 0x80) {
            scratch_.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            scratch_.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            scratch_.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            scratch_.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            scratch_.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            scratch_.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            scratch_.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            scratch_.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            scratch_.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            scratch_.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    const char* begin_;
    const char* p_;
    const char* end_;
    // Holds the last text that had an escape; a view returned by text() may point here and lasts
    // until the next such text.
    std::string scratch_;
    // Elements of the lists being read, so that each list is made at its
    // final size.
    std::vector<plat::Record> stack_;
};

}  // namespace

std::pair<size_t, size_t> lineAndColumn(std::string_view text, size_t offset) {
    // An offset past the end is brought back to the end, so the loop stays inside the text.
    offset = std::min(offset, text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

std::optional<plat::Record> readRecord(std::string_view text, ReadError* error) {
    Reader reader(text);
    try {
        plat::Record out = reader.value(0);
        // White space may follow the value, but a second value or a stray bracket makes the whole
        // text fail.
        if (!reader.atEnd()) reader.fail("more text after the value");
        return out;
    } catch (Failure& f) {
        // A caller that passes no error pointer still gets the empty optional.
        if (error) *error = {f.byte, std::move(f.what)};
        return std::nullopt;
    }
}

std::string_view recordTypeName(const plat::Record& v) {
    // The two answers follow the same test as isWhole in the loader, so a number refused for its
    // size is not logged as "expected a whole number, found a whole number".
    if (v.is_number_integer()) return plat::numberAs<int64_t>(v) ? "a whole number" : "a whole number beyond 64 bits";
    if (v.is_number_float()) return "a real number";
    if (v.is_string()) return "a text";
    if (v.is_array()) return "a list";
    if (v.is_object()) return "a record";
    if (v.is_boolean()) return "a boolean";
    // Left for null, after the other types have been ruled out.
    return "nothing";
}

// ---- The row store ------------------------------------------------------------

// Reads a list of rows straight into a table's columns and cells.
class TableBuilder {
public:
    // Stands outside the unnamed namespace because Table names it as a friend; a class of that
    // name inside would be a different one and could not reach the private members. It expects a
    // fresh table, so that lastRow_ and plain_ grow in step with the columns.
    TableBuilder(Table& table, Reader& reader) : t_(table), r_(reader) {}

    // At the list's opening bracket; gives the first row that is not a
    // record, as an error text (empty when all are records).
    std::string rows() {
        std::string badRow;
        r_.skip();
        if (r_.next() == ']') {
            r_.skip();
            return badRow;
        }
        for (size_t n = 1;; ++n) {
            if (r_.next() == '{') {
                // Offset of the row's opening brace; the difference after row() is the length of
                // the first row in bytes.
                const size_t at = r_.offset();
                row();
                // The rows of a table are much alike: the first one tells
                // about how many cells the whole text holds.
                if (n == 1)
                    t_.cells_.reserve(t_.cells_.size() * (r_.length() / std::max<size_t>(r_.offset() - at, 1) + 1));
            } else {
                // Read in full even though the table will be refused, so that a syntax error
                // further down is still found and reported instead of this one. The 1 is the
                // enclosing list. Just the first bad row is remembered.
                plat::Record v = r_.value(1);
                if (badRow.empty())
                    badRow = fmt::format("{} row {}: a row must be a record, found {}", t_.file_, n, recordTypeName(v));
            }
            const char c = r_.next();
            if (c == ',') {
                r_.skip();
                continue;
            }
            if (c == ']') {
                r_.skip();
                return badRow;
            }
            r_.fail("expected ',' or ']' after a row");
        }
    }

private:
    void row() {
        r_.skip();
        const size_t first = t_.cells_.size();
        // rowStart_ begins with one entry, so its size is the number of this row counted from 1.
        // That leaves 0 in lastRow_ free to mean that no row has named the column yet.
        const auto rowNumber = static_cast<uint32_t>(t_.rowStart_.size());
        if (r_.next() == '}') {
            r_.skip();
            // An empty row still gets its end mark, equal to its start; without it the later rows
            // would shift up by one.
            t_.rowStart_.push_back(static_cast<uint32_t>(first));
            return;
        }
        for (size_t k = 0;; ++k) {
            if (r_.next() != '"') r_.fail("expected a column name in quotes");
            // Quickest way first: when the k-th name is byte for byte the k-th column, no text is
            // decoded and nothing is looked up. Otherwise the cursor is still at the quote, and
            // text() reads the name. A view into scratch_ is fine here, as columnOf copies a new
            // name before anything else is read.
            const uint32_t column = k < plain_.size() && plain_[k] && r_.takePlain(t_.columns_[k])
                                        ? static_cast<uint32_t>(k)
                                        : columnOf(r_.text(), k);
            r_.expect(':', "expected ':' after a column name");
            // The 2 stands for the list and the row around the cell, so the depth limit counts as
            // it does for a record read in one piece.
            plat::Record v = r_.value(2);
            // Keeps one cell per column in a row, which the binary search and the direct hit in
            // Table::cellAt both need.
            if (lastRow_[column] == rowNumber) {
                // A column named twice in a row: the later cell counts.
                for (size_t i = first; i < t_.cells_.size(); ++i)
                    if (t_.cells_[i].column == column) t_.cells_[i].value = std::move(v);
            } else {
                lastRow_[column] = rowNumber;
                t_.cells_.push_back({column, std::move(v)});
            }
            const char c = r_.next();
            if (c == ',') {
                r_.skip();
                continue;
            }
            if (c == '}') {
                r_.skip();
                break;
            }
            r_.fail("expected ',' or '}' after a cell");
        }
        auto begin = t_.cells_.begin() + static_cast<std::ptrdiff_t>(first);
        auto byColumn = [](const Table::Cell& a, const Table::Cell& b) { return a.column < b.column; };
        // Rows that name the columns in table order pass the check and skip the sort. A row
        // written b, a where the table has a before b is put in order here; no column occurs
        // twice, so an unstable sort is enough.
        if (!std::is_sorted(begin, t_.cells_.end(), byColumn)) std::sort(begin, t_.cells_.end(), byColumn);
        t_.rowStart_.push_back(static_cast<uint32_t>(t_.cells_.size()));
    }

    // Rows mostly name the columns in one order: the k-th name of a row is
    // tried against the k-th column before the name is looked up.
    uint32_t columnOf(std::string_view name, size_t k) {
        // A row that leaves out a column misses here for the names after the gap, and those are
        // found through the index instead.
        if (k < t_.columns_.size() && t_.columns_[k] == name) return static_cast<uint32_t>(k);
        auto it = t_.columnIndex_.find(name);
        if (it != t_.columnIndex_.end()) return it->second;
        // A name seen for the first time becomes the next column, even in a late row; earlier rows
        // need no change, because they simply have no cell for it.
        const auto column = static_cast<uint32_t>(t_.columns_.size());
        t_.columns_.emplace_back(name);
        t_.columnIndex_.emplace(t_.columns_.back(), column);
        // lastRow_ and plain_ must grow together with columns_, since row() indexes them by column
        // number.
        lastRow_.push_back(0);
        // takePlain compares raw bytes, which works just for names that JSON may write without a
        // backslash. A name with a quote in it always goes through text().
        plain_.push_back(std::none_of(name.begin(), name.end(), [](char c) {
            return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
        }));
        return column;
    }

    Table& t_;
    Reader& r_;
    std::vector<uint32_t> lastRow_;  // per column, the last row (from 1) that named it
    std::vector<bool> plain_;        // per column, whether its name is written without escapes
};

Table parseTable(std::string modulePath, std::string file, std::string_view bytes) {
    Table t;
    t.modulePath_ = std::move(modulePath);
    t.file_ = std::move(file);
    Reader reader(bytes);
    std::string error;
    try {
        if (reader.next() == '[') {
            // The builder writes into t directly; what comes back is the complaint about a row
            // that is not a record, or an empty text.
            error = TableBuilder(t, reader).rows();
        } else {
            plat::Record v = reader.value(0);
            if (v.is_object())
                t.shape_ = std::move(v);
            else
                error =
                    fmt::format("{}: a table must be a list of rows or a record, found {}", t.file_, recordTypeName(v));
        }
        // A throw from here replaces an error set above, so text after the table is what gets
        // reported, not the wrong shape.
        if (!reader.atEnd()) reader.fail("more text after the table");
    } catch (Failure& f) {
        // Line numbers are worked out just on failure, so a normal load does not count lines.
        auto [line, column] = lineAndColumn(bytes, f.byte);
        error = fmt::format("{} line {} column {}: the table does not parse ({})", t.file_, line, column, f.what);
    }
    // Rows read before the error are dropped with t, so the caller gets either the complete table
    // or an empty one that says why, never a part.
    if (!error.empty()) return Table::failed(std::move(t.modulePath_), std::move(t.file_), std::move(error));
    return t;
}

}  // namespace varo::config
