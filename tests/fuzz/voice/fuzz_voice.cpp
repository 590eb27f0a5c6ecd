// Voice messages: another player's voice line (its content, as the chat
// bubble reads it) and the upload service's answer. The first byte chooses.
// A name the bubble offers to play is a plain file name whose local place
// lies in the voice folder; an upload counts as taken only with status 200.
#include <filesystem>

#include "FuzzSupport.h"
#include "app/views/chat/ChatRules.h"
#include "app/views/chat/VoicePlayback.h"
#include "platform/bridge/VoiceBridge.h"
#include "platform/core/Paths.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        const auto content = varo::chatrules::contentOf(text, 130, false);
        FUZZ_CHECK(content.form == varo::chatrules::Form::Voice || content.form == varo::chatrules::Form::Expression);
        if (content.form != varo::chatrules::Form::Voice) return 0;
        const std::string path = varo::voiceplayback::localPath(content.voiceFile);
        FUZZ_CHECK(path.empty() == !varo::chatrules::safeVoiceName(content.voiceFile));
        if (!path.empty()) {
            const auto folder = std::filesystem::path(plat::writablePath()) / plat::bridge::kVoiceFolder;
            FUZZ_CHECK(std::filesystem::path(path).parent_path() == folder.lexically_normal());
            FUZZ_CHECK(content.voiceFile.size() <= varo::chatrules::kVoiceNameMax);
        }
    } else {
        FUZZ_CHECK(!varo::chatrules::uploadTaken(500, text));
        (void)varo::chatrules::uploadTaken(200, text);
    }
    return 0;
}
