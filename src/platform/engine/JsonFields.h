#pragma once
// Strict reading of the fields of one JSON object of our own file formats
// (armatures, particles): each read checks the type and the range and
// records the first fault with its path ("bones[2].position: ..."); finish()
// refuses keys that no read asked for. Included by readers only.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Record.h"
#include "platform/engine/Geometry.h"

namespace plat {

// The document of one of our files: the parsed text, or nothing with
// `error` set when the text is not JSON (a cleared `error` otherwise).
std::optional<Record> parseJsonDocument(const std::string& text, std::string& error);

class JsonFields {
public:
    // `error` collects the first fault of the whole file; reads after it do
    // nothing and return false.
    JsonFields(const Record& object, std::string path, std::string& error);

    bool ok() const { return error_.empty(); }
    // Each read leaves `out` alone when the key is absent and not required.
    bool number(const char* key, double& out, double lo, double hi, bool required = false);
    bool number(const char* key, float& out, double lo, double hi, bool required = false);
    bool integer(const char* key, int& out, int lo, int hi, bool required = false);
    bool boolean(const char* key, bool& out, bool required = false);
    bool text(const char* key, std::string& out, bool required = false);
    // [x, y]
    bool vec2(const char* key, Vec2& out, bool required = false);
    // [r, g, b] or [r, g, b, a], whole numbers 0..255.
    bool color(const char* key, Color& out, bool required = false);
    // The array or object at the key; null when absent (an error when required).
    const Record* array(const char* key, bool required = false);
    const Record* object(const char* key, bool required = false);
    // Refuses the keys that no read named.
    bool finish();
    // Records a fault of this object's own (a value out of order, a name unknown).
    bool fail(const std::string& what);
    std::string pathOf(const char* key) const { return path_.empty() ? key : path_ + "." + key; }

private:
    const Record* find(const char* key, bool required);
    bool wrong(const char* key, const std::string& expected);
    const Record& object_;
    std::string path_;
    std::string& error_;
    std::vector<std::string> seen_;
};

// "name[3]" for the element paths of an array.
inline std::string elementPath(const std::string& arrayPath, size_t index) {
    return arrayPath + "[" + std::to_string(index) + "]";
}

}  // namespace plat
