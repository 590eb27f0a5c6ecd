#pragma once
// The notebook's screen: a title and the number of notes.
#include <memory>
#include <string>

#include "platform/engine/Node.h"

namespace varo {

class NotebookController : public plat::Node {
public:
    friend plat::NodeMaker;
    static std::shared_ptr<NotebookController> create(const std::string& title);

private:
    NotebookController() = default;
    void init(const std::string& title);
};

}  // namespace varo
