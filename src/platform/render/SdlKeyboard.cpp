/*
 * Keeps SDL text input running from an edit box's opening until no box is active.
 */
#include "platform/render/SdlKeyboard.h"

#include <SDL2/SDL.h>

namespace plat::render {

void SdlKeyboard::open(ui::EditBox& box) {
    ScriptedKeyboard::open(box);
    SDL_StartTextInput();
}

void SdlKeyboard::close(ui::EditBox& box) {
    ScriptedKeyboard::close(box);
    if (!activeBox()) SDL_StopTextInput();
}

}  // namespace plat::render
