// XML documents through the tile maps' reader: a document that reads is no
// deeper than the reader's bound and, written out again with every character
// escaped that needs it, reads back as the same tree; one that does not says
// on which line it fails.
#include "FuzzSupport.h"
#include "platform/engine/XmlReader.h"

namespace {

size_t depthOf(const plat::XmlElement& e) {
    size_t deepest = 0;
    for (const auto& c : e.children) deepest = std::max(deepest, depthOf(c));
    return deepest + 1;
}

std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The element's text first, then its children: the reader joins the text
// wherever it stands.
void write(const plat::XmlElement& e, std::string& out) {
    out += "<" + e.name;
    for (const auto& [key, value] : e.attributes) out += " " + key + "=\"" + escaped(value) + "\"";
    out += ">" + escaped(e.text);
    for (const auto& c : e.children) write(c, out);
    out += "</" + e.name + ">";
}

bool same(const plat::XmlElement& a, const plat::XmlElement& b) {
    if (a.name != b.name || a.attributes != b.attributes || a.text != b.text || a.children.size() != b.children.size())
        return false;
    for (size_t i = 0; i < a.children.size(); ++i)
        if (!same(a.children[i], b.children[i])) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::XmlElement root;
    std::string error;
    if (!plat::parseXml(fuzz::bytesOf(data, size), root, error)) {
        FUZZ_CHECK(error.rfind("line ", 0) == 0);
        return 0;
    }
    FUZZ_CHECK(error.empty());
    FUZZ_CHECK(depthOf(root) <= 65);
    std::string text;
    write(root, text);
    plat::XmlElement again;
    if (!plat::parseXml(text, again, error)) std::fprintf(stderr, "written again, it fails: %s\n", error.c_str());
    FUZZ_CHECK(error.empty() && same(root, again));
    return 0;
}
