#pragma once
// A small, strict XML reader for the tile maps: elements, attributes, text,
// comments, processing instructions and CDATA. Documents with a DOCTYPE (and
// so with entities of their own) are refused; only the five predefined and
// numeric character references are read. Deeper than 64 levels is refused.
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text;  // the character data directly inside, joined
    int line = 0;      // where the element starts

    const std::string* attribute(std::string_view key) const;
    // The children of that name, in order.
    std::vector<const XmlElement*> childrenNamed(std::string_view child) const;
    const XmlElement* firstChild(std::string_view child) const;
};

// The root element; false with `error` ("line 3: ...") when the text is not
// well-formed XML.
bool parseXml(std::string_view text, XmlElement& root, std::string& error);

}  // namespace plat
