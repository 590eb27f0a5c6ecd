#pragma once
// The sprite sheets a screen of the events loads while it lives: each
// "<name>.plist" that the resources hold; a missing sheet is skipped (its
// pictures then show as placeholders).
#include <string>
#include <vector>

namespace varo::activity {

class SheetSet {
public:
    explicit SheetSet(std::vector<std::string> names);
    ~SheetSet();
    SheetSet(const SheetSet&) = delete;
    SheetSet& operator=(const SheetSet&) = delete;

private:
    std::vector<std::string> loaded_;
};

}  // namespace varo::activity
