/*
 * Declares the screens as nodes made only through their static create: the constructors are
 * private, and NodeMaker is a friend so that it can reach them and init. The widget pointers stay
 * null until init has run.
 */
#pragma once
// Three settings of the own alliance, one screen each: the description (or
// the throne's battle notice) in a text editor with a character counter,
// the alliance language, and the open-recruitment switch.
#include <cstdint>
#include <memory>
#include <string>

#include "app/controllers/SimpleControllerBase.h"

namespace plat {
class Label;
}
namespace plat::ui {
class EditBox;
}

namespace varo {

class UIPushButton;
class AllianceLanguageSetItem;

class AllianceDescribeController : public SimpleControllerBase {
public:
    // The limit is handed to the edit box as its maximum length and shown behind the slash of the
    // counter.
    static constexpr size_t kDescriptionChars = 120, kNoticeChars = 300;
    static std::shared_ptr<AllianceDescribeController> create(bool battleNotice = false,
                                                              const std::string& contentStr = {});
    void translateWidget() override;
    // The keyboard opened over the shown text.
    void beginEdit();
    void btnCheckCallback();
    plat::Label* textLabel() const { return text_; }
    plat::Label* counter() const { return counter_; }
    plat::ui::EditBox* editBox() const { return box_; }

private:
    friend plat::NodeMaker;
    AllianceDescribeController() = default;
    void init(bool battleNotice, const std::string& contentStr);
    void refreshCounter();
    bool notice_ = false;
    // Set by init from the kind of text; the counter and the edit box must use the same value.
    size_t longest_ = kDescriptionChars;
    // The widgets are children of the screen, which these raw pointers do not keep alive.
    plat::Label *text_ = nullptr, *counter_ = nullptr;
    plat::ui::EditBox* box_ = nullptr;
};

class AllianceLanguageChangeController : public SimpleControllerBase {
public:
    static std::shared_ptr<AllianceLanguageChangeController> create();
    void translateWidget() override;
    void btnSureCallback();
    // Puts the picker back to the language in the cached alliance row; it runs at the start and
    // after each language change event.
    void selectCached();
    AllianceLanguageSetItem* picker() const { return picker_; }

private:
    friend plat::NodeMaker;
    AllianceLanguageChangeController() = default;
    void init();
    AllianceLanguageSetItem* picker_ = nullptr;
};

class AllianceSetRecruitController : public SimpleControllerBase {
public:
    static std::shared_ptr<AllianceSetRecruitController> create();
    void translateWidget() override;
    void btnTurnOnCallback();
    bool isOn() const { return on_; }
    plat::Node* knob() const { return knob_; }

private:
    friend plat::NodeMaker;
    AllianceSetRecruitController() = default;
    void init();
    void draw();
    // The state shown when there is no alliance row to read it from.
    bool on_ = true;
    // The knob is a child of the track and is placed in its coordinates.
    plat::Node *track_ = nullptr, *knob_ = nullptr;
};

}  // namespace varo
