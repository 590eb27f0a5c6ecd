#pragma once
// The profile screens on the screen test kit with the game's texts and
// tables, a recorder of the commands sent, the web host set, and helpers
// that write real PNG files.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/command/cmdbase.h"
#include "app/constant/global.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/ViewsFixture.h"
#include "app/kit/images/UpdateCustomAvatar.h"
#include "app/models/httpnet/DownloaderManager.h"
#include "platform/net/CommandMessage.h"
#include "platform/store/Settings.h"

namespace profile_test {

// Big-endian bytes of a number.
inline std::string be32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

inline std::string chunk(const std::string& type, const std::string& data) {
    std::string body = type + data;
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
    return be32(uint32_t(data.size())) + body + be32(uint32_t(crc));
}

// A grey PNG of w x h pixels.
inline std::string pngBytes(uint32_t w, uint32_t h) {
    std::string raw;
    for (uint32_t y = 0; y < h; ++y) {
        raw += char(0);
        raw += std::string(w, char(0x80));
    }
    uLongf size = compressBound(uLong(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
             uLong(raw.size()));
    packed.resize(size);
    std::string ihdr = be32(w) + be32(h) + std::string{char(8), char(0), char(0), char(0), char(0)};
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", packed) + chunk("IEND", "");
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Sent {
    int cmd = 0;
    int action = 0;
    plat::CommandMessage message;
};

class ProfileTest : public views_test::ViewsTest {
protected:
    ProfileTest() {
        varo::DownloaderManager::reset();
        varo::UpdateCustomAvatar::reset();
        // A connection that is never opened: the managers' reply rows
        // register with it, and tests hand it the pushes to dispatch.
        varo::gModuleMgr().setObject("svrconn", std::make_shared<varo::Svrconn>(plat::Record{{"id", "svrconn"}}));
        varo::CmdPB::setSvrConn(&sink);
        varo::ScreenRegistry::global().clearOpened();
    }
    ~ProfileTest() override {
        varo::CmdPB::setSvrConn(nullptr);
        varo::UpdateCustomAvatar::reset();
        varo::DownloaderManager::reset();
        varo::ScreenRegistry::global().clearOpened();
    }
    std::vector<std::string> openedNames() const {
        std::vector<std::string> names;
        for (const auto& o : varo::ScreenRegistry::global().opened()) names.push_back(o.name);
        return names;
    }
    // The bodies of the sent messages of one action, decoded as `type`.
    std::vector<plat::Record> sentBodies(int action, const char* type) {
        std::vector<plat::Record> out;
        for (const auto& s : sent) {
            if (s.action != action) continue;
            plat::CommandMessage copy = s.message;  // reading consumes the body
            if (auto body = varo::CmdPB::readbody(type, copy)) out.push_back(*body);
        }
        return out;
    }

    std::vector<Sent> sent;
    varo::CommandSinkFn sink{[this](const plat::CommandMessage& m) {
        sent.push_back({int(m.Cmd()), int(m.Action()), m});
    }};
};

}  // namespace profile_test
