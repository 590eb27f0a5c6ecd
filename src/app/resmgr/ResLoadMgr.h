#pragma once
// The loader of the big sprite sheets: texture groups loaded one file at a
// time, each started in the frame the one before it completed, with progress, UI atlas sets added and removed at once,
// the monster frame cache and the pool of loaded widget trees.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/Manager.h"
#include "platform/core/Scheduler.h"
#include "platform/engine/Node.h"

namespace varo {

class ResLoadMgr : public Manager {
public:
    static constexpr const char* kName = "ResLoadMgr";
    using FinishCallback = std::function<void()>;
    using ProgressCallback = std::function<void(int current, int total)>;

    // A sheet (description file and texture) or, with no sheet, a bare texture.
    struct Entry {
        std::string sheet;
        std::string texture;
        bool operator==(const Entry&) const = default;
    };

    explicit ResLoadMgr(const plat::Record& properties);
    ~ResLoadMgr() override;

    // The entries of a texture group; a name outside the five is a
    // programming error.
    static const std::vector<Entry>& imageResource(const std::string& group);
    // The sheets of a UI atlas set; nullptr for an unknown set.
    static const std::vector<std::string>* uitp(const std::string& set);

    void setTexture(const std::vector<std::string>& groups, FinishCallback finishCallback,
                    ProgressCallback asyncCallback = {});
    void unloadTexture(const std::vector<std::string>& groups);
    void loadUITexturePacker(const std::string& set);
    void unloadUITexturePacker(const std::string& set);
    // The sheet and texture of a monster, its frames added on first use.
    std::pair<std::string, std::string> LoadMonster(int64_t monsterId);
    void DeleteMonsterCache();
    plat::Node::Ptr getJsonNode(const std::string& file);
    void removeJsonNode(const std::string& file);
    void purgeJsonNodePool();
    // Groups stay loaded across logins.
    void Refresh() override {}

    bool isLoading() const { return load_handler.active(); }
    size_t jsonPoolSize() const { return jsonPool.size(); }

private:
    void onFrame_();
    void startEntry_();
    void onEntryLoaded_(uint64_t load);
    void stopDriver_();

    FinishCallback finishCallback;
    ProgressCallback asyncCallback;
    std::vector<Entry> resourceToLoad;
    int totalLoadNum = 0;
    int curLoadNum = 0;
    bool isLoading_ = false;  // the finish (or the first entry) is due on the next frame
    plat::Subscription load_handler;
    uint64_t loadSerial_ = 0;  // completions of an earlier load are ignored
    std::map<int64_t, Entry> cateMonsterCache;
    std::map<std::string, plat::Node::Ptr> jsonPool;
};

}  // namespace varo
