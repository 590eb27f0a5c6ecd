/*
 * Converts cell values to text or numbers and works out column widths from label widths.
 * compareForm takes a base width per column, from formBaseWidth or from the fixed and head rules,
 * then shares out spare width or shrinks the unfixed columns; columnCentres turns the result into
 * positions. The free functions keep no state between calls.
 */
#include "app/kit/tables/TableForm.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/NumberText.h"

namespace varo {

std::string TableCell::plainText() const { return number_ ? functionCommon::plainNumberText(*number_) : text_; }

std::string TableCell::groupedText() const { return number_ ? functionCommon::convertkDecimalStyle(*number_) : text_; }

// The number 12 and the text "12" both give 12, so a caller need not ask which kind the cell is.
std::optional<double> TableCell::asNumber() const { return number_ ? number_ : numberOfText(text_); }

std::optional<double> numberOfText(const std::string& text) {
    const char* begin = text.c_str();
    while (*begin && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    if (!*begin) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin) return std::nullopt;
    while (*end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    // Anything left after the number rejects the text: "12 " gives 12, "12px" gives nothing.
    // Infinite results, such as from "1e999", and NaN are refused as well.
    if (*end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Takes its own copy because it sorts the widths.
float formBaseWidth(std::vector<float> widths) {
    std::sort(widths.begin(), widths.end());
    size_t from = 0, to = widths.size();  // the counted positions [from, to)
    // Widths 10, 20, 30, 40, 50 leave 20 and 30, so the base is 25. Labels of no width still take
    // part in this trimming: 0, 10, 20, 30 leaves only 10.
    if (widths.size() > 3) {
        from = 1;
        to = widths.size() - 2;
    }
    float sum = 0;
    int count = 0;
    for (size_t i = from; i < to; ++i) {
        if (widths[i] <= 0) continue;
        sum += widths[i];
        ++count;
    }
    return count > 0 ? sum / float(count) : 0.0f;
}

// For a table 500 wide with a fixed column of 100 and others of 100 and 150, the spare 150 gives
// 50 to each of the three: 150, 150 and 200.
std::vector<float> compareForm(float tableWidth, const FormColumns& columns) {
    const size_t n = columns.widths.size();
    std::vector<float> width(n, 0);
    std::vector<bool> fixed(n, false);
    for (size_t c = 0; c < n; ++c) {
        const auto& labels = columns.widths[c];
        if (c < columns.fixed.size() && columns.fixed[c]) {
            const float widest = labels.empty() ? 0 : *std::max_element(labels.begin(), labels.end());
            width[c] = widest + 20;
            fixed[c] = true;
            continue;
        }
        width[c] = formBaseWidth(labels);
        // Becoming fixed also keeps the column from being shrunk below its head later.
        if (c < columns.headWidths.size() && width[c] < columns.headWidths[c]) {
            width[c] = columns.headWidths[c];
            fixed[c] = true;
        }
    }

    float fixedSum = 0, unfixedSum = 0;
    for (size_t c = 0; c < n; ++c) (fixed[c] ? fixedSum : unfixedSum) += width[c];
    const float available = tableWidth - fixedSum;
    float spare = 0;
    if (unfixedSum < available) {
        spare = available - unfixedSum;
    } else {
        // Together they fill what the fixed columns leave, or nothing at all
        // when those take the whole table or more.
        const float factor = available > 0 && unfixedSum > 0 ? available / unfixedSum : 0.0f;
        // With 200 available for columns of 100 and 300, the factor is 0.5 and they become 50 and
        // 150.
        for (size_t c = 0; c < n; ++c)
            if (!fixed[c]) width[c] *= factor;
    }

    if (spare > 0 && n > 0) {
        std::vector<size_t> takers;
        const bool masked = !columns.linkNoSpace.empty();
        // Fixed columns take a share too unless the mask excludes them; fixed only protects from
        // shrinking. Columns beyond the end of the mask count as takers.
        for (size_t c = 0; c < n; ++c)
            if (!masked || c >= columns.linkNoSpace.size() || !columns.linkNoSpace[c]) takers.push_back(c);
        if (takers.empty())  // a mask that leaves no column: everyone shares
            for (size_t c = 0; c < n; ++c) takers.push_back(c);
        const float share = spare / float(takers.size());
        for (size_t c : takers) width[c] += share;
    }
    return width;
}

std::vector<float> columnCentres(const std::vector<float>& widths) {
    std::vector<float> centres(widths.size(), 0);
    float left = 0;
    for (size_t c = 0; c < widths.size(); ++c) {
        centres[c] = left + widths[c] / 2;
        left += widths[c];
    }
    return centres;
}

}  // namespace varo
