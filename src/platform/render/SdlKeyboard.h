#pragma once
// The window's keyboard for edit boxes: SDL's text input while a box is
// being edited; typed text, Backspace, Return and Escape (which closes the
// keyboard before it is ever the back key) reach the box.
#include "platform/ui/EditBox.h"

namespace plat::render {

class SdlKeyboard : public ui::ScriptedKeyboard {
public:
    void open(ui::EditBox& box) override;
    void close(ui::EditBox& box) override;
};

}  // namespace plat::render
