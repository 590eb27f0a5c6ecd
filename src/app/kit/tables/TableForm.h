#pragma once
// What the table views share: a cell value (a text, or a number shown as its
// plain decimal text) and the column-width rule `compareForm`, which sizes
// each column from the natural widths of its labels and shares out the width
// that is left.
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace varo {

class TableCell {
public:
    TableCell() = default;
    TableCell(std::string text) : text_(std::move(text)) {}
    TableCell(const char* text) : text_(text ? text : "") {}
    template <class N, class = std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>>>
    TableCell(N number) : number_(static_cast<double>(number)) {}

    bool isNumber() const { return number_.has_value(); }
    // A number as its plain decimal text ("%.14g"), a text as it stands.
    std::string plainText() const;
    // Digits grouped by threes with commas for a number; a text as it stands.
    std::string groupedText() const;
    // The number, or a text that is wholly a decimal number; nothing else.
    std::optional<double> asNumber() const;

private:
    std::string text_;
    std::optional<double> number_;
};

using TableRow = std::vector<TableCell>;

// The numeric value of a text, or nothing when the text is not wholly a
// decimal number (leading and trailing blanks allowed).
std::optional<double> numberOfText(const std::string& text);

struct FormColumns {
    // The natural widths of a column's labels, one per row: widths[column][row].
    std::vector<std::vector<float>> widths;
    // A column whose flag is set takes its widest label + 20 and never
    // shrinks; empty: no fixed columns.
    std::vector<bool> fixed;
    // When given, spare width goes only to the columns whose flag is false.
    std::vector<bool> linkNoSpace;
    // The level-table sections: a column narrower than its head cell takes
    // the head's width and is fixed; empty: no minimum.
    std::vector<float> headWidths;
};

// The base width of a column: the mean of its labels' widths, leaving out the
// narrowest and the two widest when there are more than three. Labels of no
// width count neither in the sum nor in the count; a column without any
// counted label is 0 wide.
float formBaseWidth(std::vector<float> widths);

// Column widths that fill tableWidth: unfixed columns keep their base
// widths and share the spare width, or shrink together when they do not
// fit. Fixed columns wider than the table leave the others at 0.
std::vector<float> compareForm(float tableWidth, const FormColumns& columns);

// The centre of each column: the widths before it plus half its own.
std::vector<float> columnCentres(const std::vector<float>& widths);

}  // namespace varo
