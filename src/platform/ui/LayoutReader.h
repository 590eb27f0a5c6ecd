#pragma once
// Reads our JSON layout format (docs/layouts.md) into a widget tree. In the
// Arabic version a file with "_AR" before the extension is preferred when it
// exists. A missing or malformed file, and an unknown widget type, give a
// log line and an empty node: a screen never fails to open over a layout.
#include <functional>
#include <map>
#include <string>

#include "platform/core/Record.h"
#include "platform/engine/Node.h"
#include "platform/engine/ParsedFiles.h"

namespace plat::ui {

struct LayoutOptions {
    bool arabic = false;
};

struct LayoutResult {
    Node::Ptr root;    // never null
    Size size;         // the layout's design size, or the visible size when it adapts
    std::string file;  // the file chosen (after the Arabic choice)
    std::string path;  // its full path; empty when missing
    bool ok = false;   // false when the file was missing or malformed
};

class LayoutReader {
public:
    // Makes a node of one type and applies the type's own properties.
    using Builder = std::function<Node::Ptr(const Record& props)>;

    static LayoutReader& shared();
    LayoutResult load(const std::string& file, const LayoutOptions& options = {});
    // Builds from an already-decoded layout document.
    LayoutResult build(const Record& doc, const std::string& file = {});
    void registerType(const std::string& type, Builder builder);
    bool hasType(const std::string& type) const { return builders_.count(type) != 0; }

    // "ui/shop.json" -> "ui/shop_AR.json"; "camp.csb" -> "camp_AR.csb".
    static std::string arabicVariant(const std::string& file);
    // The file a load reads: the Arabic variant when asked for and present.
    std::string chooseFile(const std::string& file, const LayoutOptions& options) const;
    // Full path on the search path, also trying the "layout/" folder.
    std::string resolve(const std::string& file) const;
    // The layout files read so far, parsed, by full path: every load builds
    // from them while the file stays the same.
    ParsedFiles<Record>& parsedFiles() { return parsed_; }

private:
    LayoutReader();
    Node::Ptr buildNode(const Record& widget, const std::string& file, int depth);
    std::map<std::string, Builder> builders_;
    ParsedFiles<Record> parsed_{kParsedTextBytes};
    // The main scene's layouts are some 200 KB of text.
    static constexpr size_t kParsedTextBytes = 512 * 1024;
};

// Applies the properties that every node shares (name, tag, position, ...).
void applyNodeProps(Node& node, const Record& props);

}  // namespace plat::ui
