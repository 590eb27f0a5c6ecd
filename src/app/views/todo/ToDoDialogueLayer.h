#pragma once
// The to-do prompt: the guide character proposes one thing to do; the go
// button (and the box) close it and go there, a tap beside the box only
// closes it (unless the opener asked that every tap goes).
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace varo {

class UIPushButton;

class ToDoDialogueLayer : public plat::Node {
    friend plat::NodeMaker;

public:
    using Ptr = std::shared_ptr<ToDoDialogueLayer>;
    static constexpr int kZOrder = 102;
    static Ptr create(const std::string& text, std::function<void()> go);

    UIPushButton* goButton() const { return go_; }
    plat::Node* box() const { return box_; }
    void goTap();
    void outsideTap();
    void setCloseCallBack() { everyTapGoes_ = true; }
    void close();

    ToDoDialogueLayer(std::string text, std::function<void()> go);

protected:
    void onCleanup() override;

private:
    void init();

    std::string text_;
    std::function<void()> goAction_;
    UIPushButton* go_ = nullptr;
    plat::Node* box_ = nullptr;
    bool everyTapGoes_ = false;
    plat::Subscription handleBack_;
    bool done_ = false;
};

}  // namespace varo
