// Chat lines and system texts: the chat replies and pushes (a live line,
// the caches, the blacklist's), or one line of a chosen kind and system
// category whose content is the input's text, through the manager (the
// system lines' conversion, announcements). The channels stay within their
// bytes.
#include <iterator>

#include "FeatureReplies.h"
#include "app/constant/whole/Chat.h"
#include "app/constant/whole/Throne.h"
#include "chat/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace Chat = varo::WholeDefine::ChatType;
    std::vector<std::pair<int, int>> keys;
    static const fuzz::Feature row = fuzz::chatFeature();
    auto conn = fuzz::featureGame(row, keys);
    auto& chat = varo::mgr<varo::ChatMgr>();
    fuzz::Input in(data, size);
    if (in.flag()) {
        static constexpr int64_t kTypes[] = {Chat::SYSTEM_MESSAGE_CHAT, Chat::UNION_CHAT, Chat::MARQUEE_CHAT,
                                             Chat::COUNTRY_CHAT, Chat::PERSONAL_CHAT};
        varo::ChatCmd::ChatData line;
        line.chatType = kTypes[in.choose(std::size(kTypes))];
        line.messageId = int64_t(in.choose(140));
        line.throneID = in.flag() ? varo::WholeDefine::throneDefine::kingTitleId : 0;
        line.playerID = 5001 + int64_t(in.choose(2));
        line.sendTime = "2027-01-01 10:00:00";
        line.content = std::string(in.rest());
        chat.AddChat(line, false);
    } else {
        fuzz::feedReplies(*conn, keys, in);
    }
    FUZZ_CHECK(chat.storedBytes() <= 3 * varo::ChatMgr::kChannelBytes);
    fuzz::leaveGame();
    return 0;
}
