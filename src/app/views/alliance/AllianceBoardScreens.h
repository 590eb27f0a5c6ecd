/*
 * Declares screens that are made through their static create functions, since the constructors are
 * private and init must run before use. Each one keeps plain pointers to child widgets that the
 * node tree owns, null until init has made them. The accessors hand out those same pointers, so
 * they must not be kept beyond the screen's life.
 */
#pragma once
// The alliance's blacklist, the leader's badge editor and the message-board
// input: three small screens of their own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"

namespace plat {
class Label;
}
namespace plat::ui {
class EditBox;
}

namespace varo {

class UIPushButton;
class UIListView;
class AllianceChangeBadgeWidget;

class AllianceShieldController : public SimpleControllerBase {
public:
    static std::shared_ptr<AllianceShieldController> create();
    void translateWidget() override;
    void refreshAllianceInfo();
    // The number of rows at the last rebuild, kept apart from the list widget itself.
    size_t rowCount() const { return rows_; }

private:
    friend plat::NodeMaker;
    AllianceShieldController() = default;
    void init();
    void initData();
    void initItem();
    int64_t aid_ = 0;
    std::vector<int64_t> dataList_;
    size_t rows_ = 0;
    UIListView* list_ = nullptr;
};

// The editor uses the one badge picker of the game, arrows and all.
class AllianceSignController : public SimpleControllerBase {
public:
    static std::shared_ptr<AllianceSignController> create();
    void translateWidget() override;
    void btnResetCheck();
    void btnConfirmCheck();
    void refreshLayer();
    AllianceChangeBadgeWidget* picker() const { return picker_; }
    UIPushButton* confirmButton() const { return confirm_; }

private:
    friend plat::NodeMaker;
    AllianceSignController() = default;
    void init();
    void initData();
    // The badge and the flag last read from the alliance record; a pick not yet confirmed lives in
    // the picker alone.
    int64_t topUrl_ = 0, bottomUrl_ = 0;
    AllianceChangeBadgeWidget* picker_ = nullptr;
    UIPushButton* confirm_ = nullptr;
};

class InputAllianceDiscussController : public SimpleControllerBase {
public:
    static std::shared_ptr<InputAllianceDiscussController> create(int64_t aid);
    void translateWidget() override;
    void viewDidLoad() override;
    void openKeyboard();
    void postDiscuss();
    plat::ui::EditBox* editBox() const { return box_; }
    plat::Label* textLabel() const { return text_; }
    plat::Label* counter() const { return len_; }
    UIPushButton* postButton() const { return post_; }

private:
    friend plat::NodeMaker;
    InputAllianceDiscussController() = default;
    void init(int64_t aid);
    // Takes the edit box's event as an int, so this header needs no more than a forward
    // declaration of EditBox.
    void onEdit(int event);
    void refreshCounter();
    int64_t aid_ = 0;
    // The last accepted text, restored when an edit would pass the byte limit.
    std::string oldText_;
    size_t oldLen_ = 0;
    // True from sending a post until it is refused; a success leaves the screen instead.
    bool posting_ = false;
    plat::ui::EditBox* box_ = nullptr;
    plat::Label *text_ = nullptr, *len_ = nullptr;
    UIPushButton* post_ = nullptr;
};

}  // namespace varo
