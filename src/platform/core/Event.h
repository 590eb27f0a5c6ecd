#pragma once
// An event record: named fields, plus what the dispatcher adds (the target
// that owns the dispatcher, the listener's tag, and the stop flag).
#include <string>

#include "platform/core/Record.h"

namespace plat {

class Model;

struct Event {
    Event() : data(Record::object()) {}
    explicit Event(Record fields) : data(std::move(fields)) {
        if (data.is_null()) data = Record::object();
    }
    static Event named(const std::string& name, Record fields = Record::object()) {
        Event e(std::move(fields));
        e.data["name"] = name;
        return e;
    }

    Record data;
    const void* target = nullptr;  // the owner of the dispatcher or component
    std::string tag;               // the tag of the listener being called

    std::string name() const { return textField(data, "name"); }
    Record& operator[](const char* key) { return data[key]; }
    const Record& operator[](const char* key) const { return data.at(key); }
    bool has(const char* key) const { return data.is_object() && data.contains(key); }

    void stop() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

}  // namespace plat
