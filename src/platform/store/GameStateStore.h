#pragma once
// The signed game-state store: one record kept in a file of the writable
// folder, signed with a phrase (HMAC-SHA256). init() takes the callback, the
// file name and the phrase; load() and save() report through the callback:
//   "init"  the store was set up;
//   "load"  with the values, or with an error code (missing file, bad
//           contents, bad signature) and an empty record;
//   "save"  the callback returns the values to write.
#include <functional>
#include <string>

#include "platform/core/Record.h"

namespace plat {

class GameStateStore {
public:
    enum Error { kNone = 0, kMissingFile = 1, kBadContents = 2, kBadSignature = 3, kWriteFailed = 4 };

    struct StoreEvent {
        std::string name;  // "init", "load" or "save"
        std::string fileName;
        int errorCode = kNone;
        Record values;
    };
    // For "save" the returned record is written; for other events it is ignored.
    using Callback = std::function<Record(const StoreEvent&)>;

    void init(Callback callback, const std::string& fileName, const std::string& phrase);
    void load();
    // False when the file could not be written.
    bool save();

    std::string filePath() const;
    // The signature (hex) that the file carries for its data text.
    std::string sign(const std::string& data) const;

private:
    Callback callback_;
    std::string fileName_;
    std::string phrase_;
};

}  // namespace plat
