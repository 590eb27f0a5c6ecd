/*
 * Parses XML in one forward pass by recursive descent and fills a tree of XmlElement values. The
 * parser first skips what may stand before the root, then reads each element with its attributes
 * and content, calling itself for children. Its steps share one position and move it past what
 * they accept. A step that fails records the message and returns false, which its callers hand
 * straight up. Lookups on the finished tree are linear scans that return pointers into it.
 */
#include "platform/engine/XmlReader.h"

#include <cstdint>
#include "platform/engine/Utf8.h"

namespace plat {

namespace {
// Bounds the recursion of element(), so that deeply nested input ends in an error and not in an
// exhausted stack.
constexpr int kMostDepth = 64;

bool isNameStart(char c) {
    // Bytes from 0x80 up are let through, so UTF-8 names pass without being decoded. The cast is
    // needed because char may be signed.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || (unsigned char)c >= 0x80;
}
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

class Parser {
public:
    Parser(std::string_view text, std::string& error) : s_(text), error_(error) {}

    bool document(XmlElement& root) {
        // A UTF-8 byte order mark is skipped; left in place, it would be taken for text before the
        // root.
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        if (!misc()) return false;
        if (!at('<')) return fail("expected the root element");
        if (!element(root, 0)) return false;
        if (!misc()) return false;
        if (pos_ != s_.size()) return fail("text after the root element");
        return true;
    }

private:
    bool fail(const std::string& what) {
        // The first message stays. The line is that of pos_ at the moment of failure, so a step
        // that has already moved on reports where it stopped.
        if (error_.empty()) error_ = "line " + std::to_string(line()) + ": " + what;
        return false;
    }
    // The position only moves forward: lines are counted once.
    int line() {
        for (; counted_ < pos_ && counted_ < s_.size(); ++counted_) lines_ += s_[counted_] == '\n';
        return lines_;
    }
    bool at(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
    // At the end of the text substr gives an empty view and nothing matches. It would throw for a
    // position past the end, so every step must keep pos_ within the size.
    bool startsWith(std::string_view p) const { return s_.substr(pos_, p.size()) == p; }
    void spaces() {
        while (pos_ < s_.size() && isSpace(s_[pos_])) ++pos_;
    }

    // Comments, processing instructions and spaces between elements.
    bool misc() {
        for (;;) {
            spaces();
            if (startsWith("<!--")) {
                if (!comment()) return false;
            } else if (startsWith("<?")) {
                const size_t end = s_.find("?>", pos_ + 2);
                if (end == std::string_view::npos) return fail("a processing instruction is not closed");
                pos_ = end + 2;
            } else if (startsWith("<!DOCTYPE")) {
                return fail("document type declarations are not read");
            } else {
                // Anything else is left unread for the caller to judge: the root's '<' before it,
                // the end of the text after it.
                return true;
            }
        }
    }

    bool comment() {
        // The search starts behind the opening four characters, so their dashes cannot serve as
        // the closing ones: "<!-->" alone is not closed.
        const size_t end = s_.find("-->", pos_ + 4);
        if (end == std::string_view::npos) return fail("a comment is not closed");
        pos_ = end + 3;
        return true;
    }

    bool name(std::string& out) {
        if (pos_ >= s_.size() || !isNameStart(s_[pos_])) return fail("expected a name");
        const size_t start = pos_;
        while (pos_ < s_.size() && isNameChar(s_[pos_])) ++pos_;
        out.assign(s_.substr(start, pos_ - start));
        return true;
    }

    bool reference(std::string& out) {
        const size_t end = s_.find(';', pos_);
        // pos_ is on the '&', so at most 11 characters fit before the ';'. A bare '&' is thus not
        // paired with a semicolon far away.
        if (end == std::string_view::npos || end - pos_ > 12) return fail("a character reference is not closed");
        const std::string_view ref = s_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        if (ref == "lt")
            out += '<';
        else if (ref == "gt")
            out += '>';
        else if (ref == "amp")
            out += '&';
        else if (ref == "quot")
            out += '"';
        else if (ref == "apos")
            out += '\'';
        else if (ref.size() > 1 && ref[0] == '#') {
            uint32_t cp = 0;
            const bool hex = ref[1] == 'x';
            const std::string_view digits = ref.substr(hex ? 2 : 1);
            if (digits.empty()) return fail("an empty character reference");
            for (char c : digits) {
                int v = c >= '0' && c <= '9'          ? c - '0'
                        : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                      : -1;
                if (v < 0) return fail("a bad character reference");
                cp = cp * (hex ? 16 : 10) + uint32_t(v);
                // Tested after each digit, so cp is at most 0x10FFFF before the next
                // multiplication and cannot overflow 32 bits. "&#65;" goes 6, then 65, and appends
                // 'A'.
                if (cp > 0x10FFFF) return fail("a character reference out of range");
            }
            // Zero and the surrogate range are numbers within the limit but not characters that
            // XML allows.
            if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) return fail("a character reference out of range");
            appendUtf8(out, cp);
        } else {
            return fail("an unknown entity &" + std::string(ref) + ";");
        }
        return true;
    }

    bool attributeValue(std::string& out) {
        if (!at('"') && !at('\'')) return fail("expected a quoted attribute value");
        const char quote = s_[pos_++];
        // Only the quote that opened the value closes it; the other kind is ordinary text.
        while (pos_ < s_.size() && s_[pos_] != quote) {
            if (s_[pos_] == '<') return fail("'<' in an attribute value");
            if (s_[pos_] == '&') {
                if (!reference(out)) return false;
            } else {
                out += s_[pos_++];
            }
        }
        if (!at(quote)) return fail("an attribute value is not closed");
        ++pos_;
        return true;
    }

    bool element(XmlElement& e, int depth) {
        if (depth > kMostDepth) return fail("elements nest deeper than 64 levels");
        // Taken while pos_ is still on the '<', which both callers have checked, so it is the line
        // where the tag opens.
        e.line = line();
        ++pos_;  // '<'
        if (!name(e.name)) return false;
        for (;;) {
            const size_t before = pos_;
            spaces();
            if (startsWith("/>")) {
                pos_ += 2;
                return true;
            }
            if (at('>')) {
                ++pos_;
                break;
            }
            // Tested after both tag ends, so <a> and <a/> need no space, while <a b="1"c="2">
            // fails at c.
            if (pos_ == before) return fail("expected a space before an attribute");
            std::string key, value;
            if (!name(key)) return false;
            spaces();
            if (!at('=')) return fail("expected '=' after attribute " + key);
            ++pos_;
            spaces();
            if (!attributeValue(value)) return false;
            if (e.attribute(key)) return fail("attribute " + key + " appears twice");
            e.attributes.emplace_back(std::move(key), std::move(value));
        }
        // Content up to the end tag.
        for (;;) {
            if (pos_ >= s_.size()) return fail("element <" + e.name + "> is not closed");
            // The order of these tests matters: the longer openers must come before "<!" and the
            // plain '<', or a comment would be refused as a declaration and an end tag read as a
            // child.
            if (startsWith("</")) {
                pos_ += 2;
                std::string end;
                if (!name(end)) return false;
                if (end != e.name) return fail("</" + end + "> closes <" + e.name + ">");
                spaces();
                if (!at('>')) return fail("expected '>'");
                ++pos_;
                return true;
            }
            if (startsWith("<!--")) {
                if (!comment()) return false;
            } else if (startsWith("<![CDATA[")) {
                const size_t end = s_.find("]]>", pos_ + 9);
                if (end == std::string_view::npos) return fail("a CDATA section is not closed");
                // CDATA is copied as it stands, so an "&lt;" in it stays four characters.
                e.text.append(s_.substr(pos_ + 9, end - pos_ - 9));
                pos_ = end + 3;
            } else if (startsWith("<?")) {
                const size_t end = s_.find("?>", pos_ + 2);
                if (end == std::string_view::npos) return fail("a processing instruction is not closed");
                pos_ = end + 2;
            } else if (startsWith("<!")) {
                return fail("declarations are not read inside elements");
            } else if (at('<')) {
                // The child is filled in place. The reference to it stays valid because the
                // recursion adds only to the child's own vectors, not to this one.
                e.children.emplace_back();
                if (!element(e.children.back(), depth + 1)) return false;
            } else if (at('&')) {
                if (!reference(e.text)) return false;
            } else {
                // Whitespace is kept, and the text around children runs together: "a<b/>c" gives
                // "ac".
                e.text += s_[pos_++];
            }
        }
    }

    std::string_view s_;
    size_t pos_ = 0;
    size_t counted_ = 0;
    int lines_ = 1;
    std::string& error_;
};
}  // namespace

const std::string* XmlElement::attribute(std::string_view key) const {
    // The pointer leads into this element's own vector and holds only until the attributes change
    // or the element goes away.
    for (const auto& [k, v] : attributes)
        if (k == key) return &v;
    return nullptr;
}

std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view child) const {
    std::vector<const XmlElement*> out;
    for (const auto& c : children)
        if (c.name == child) out.push_back(&c);
    return out;
}

const XmlElement* XmlElement::firstChild(std::string_view child) const {
    for (const auto& c : children)
        if (c.name == child) return &c;
    return nullptr;
}

// Clears what root and error held before. On failure root keeps the part read so far, so use it
// only after true.
bool parseXml(std::string_view text, XmlElement& root, std::string& error) {
    error.clear();
    root = XmlElement{};
    Parser p(text, error);
    return p.document(root);
}

}  // namespace plat
