#pragma once
// The program's loader of layout files, over the platform's layout reader.
// It prefers the mirrored "_AR" layout in the Arabic version, makes the
// game's push button for every button and a particle emitter for every custom
// particle node, records on every node it makes the layout's name ("unknow
// node" when the layout gives none) and a map of its direct children by that
// name, fills the caller's widget store, and resolves the images, fonts and
// sprite sheets a layout names beside the layout first. Its searches find
// nodes by that recorded name, by tag and by path.
#include <memory>
#include <optional>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/engine/Node.h"

namespace varo {

class uiloader {
public:
    static constexpr const char* kUnnamed = "unknow node";

    struct Loaded {
        plat::Node::Ptr root;
        // The visible design size when the layout adapts to the screen, else
        // the layout's design size.
        float width = 0, height = 0;
    };

    static uiloader& shared();

    // A layout read and prepared once, built as often as asked: each build
    // is a new tree, as a load would make it, without reading the file
    // again (the chat's bubbles, one tree a line).
    class Prototype {
    public:
        Prototype();
        ~Prototype();
        Prototype(Prototype&&) noexcept;
        Prototype& operator=(Prototype&&) noexcept;
        bool valid() const { return bool(prepared_); }
        std::optional<Loaded> build(WidgetStore* root = nullptr) const;

    private:
        friend class uiloader;
        struct Prepared;
        std::unique_ptr<Prepared> prepared_;
    };
    // Invalid (and a log line) when the file cannot be read or decoded.
    Prototype prototype(const std::string& file);

    // Nothing (and a log line) when the file cannot be read or decoded.
    std::optional<Loaded> load(const std::string& file, WidgetStore* root = nullptr);
    // The file a load reads: in the Arabic version the name cut at its first
    // ".json" followed by "_AR.json", when that file exists.
    std::string chooseFile(const std::string& file) const;

    // Depth first from node (node itself first), children in child order.
    plat::Node* seekNodeByName(plat::Node* node, const std::string& name) const;
    plat::Node* seekNodeByTag(plat::Node* node, int tag) const;
    // node itself, else its direct child of that name; nothing for a node the
    // loader did not make.
    plat::Node* seekNodeByNameFast(plat::Node* node, const std::string& name) const;
    // Names separated by "/", one direct child per step.
    plat::Node* seekNodeByPath(plat::Node* node, const std::string& path) const;
    // Inside the node named nodeName, the node named "Component" + index.
    plat::Node* seekComponents(plat::Node* node, const std::string& nodeName, int index) const;

    // The recorded name, or null for a node the loader did not make.
    static const std::string* recordedName(const plat::Node& node);

private:
    uiloader();
};

namespace functionCommon {
// The node tree of a binary layout name (a ".csb" name, read as our layout
// format); in the Arabic version "a.csb" becomes "a_AR.csb" when that exists.
plat::Node::Ptr createNodeUseCSB(const std::string& file);
// The candidate of that rule, or empty for a name without a point.
std::string csbArabicCandidate(const std::string& file);
}  // namespace functionCommon

}  // namespace varo
