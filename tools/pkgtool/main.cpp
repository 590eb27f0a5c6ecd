// pkgtool: the release side of updates.
//   pkgtool keygen --out KEYFILE
//       writes a new private key (owner-only) and prints its public key
//   pkgtool release --files DIR --version V [--bgk N] --key KEYFILE --out DIR
//       the signed file list, the launcher package and the files to serve
//   pkgtool background --files DIR --server S --number N --key KEYFILE --out DIR
//       the background package server<S>/BGK_<N>.zip with its signed list
//   pkgtool list --files DIR --version V [--bgk N]
//       prints the (unsigned) list of a folder: the list an app ships with
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "app/launcher/FileList.h"
#include "pkgtool/ReleaseBuilder.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: pkgtool keygen --out KEYFILE\n"
                 "       pkgtool release --files DIR --version V [--bgk N] --key KEYFILE --out DIR\n"
                 "       pkgtool background --files DIR --server S --number N --key KEYFILE --out DIR\n"
                 "       pkgtool list --files DIR --version V [--bgk N]\n");
    return 2;
}

bool number(const std::string& text, int64_t& out) {
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return !text.empty() && end && *end == '\0' && out >= 0;
}

int failed(const std::string& why) {
    std::fprintf(stderr, "pkgtool: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc % 2 != 0) return usage();
    const std::string command = argv[1];
    std::map<std::string, std::string> o;
    for (int i = 2; i + 1 < argc; i += 2) o[argv[i]] = argv[i + 1];
    auto has = [&](std::initializer_list<const char*> keys) {
        for (const char* k : keys)
            if (!o.count(k)) return false;
        return true;
    };
    std::string error;
    int64_t bgk = 1;
    if (o.count("--bgk") && !number(o["--bgk"], bgk)) return usage();

    if (command == "keygen" && has({"--out"})) {
        auto pub = pkgtool::writeNewKey(o["--out"], error);
        if (!pub) return failed(error);
        std::printf("%s\n", pub->c_str());
        return 0;
    }
    if (command == "list" && has({"--files", "--version"})) {
        auto files = pkgtool::describeFolder(o["--files"], error);
        if (!files) return failed(error);
        std::fputs(varo::update::serializeFileList({o["--version"], bgk, *files}).c_str(), stdout);
        return 0;
    }
    if ((command == "release" && has({"--files", "--version", "--key", "--out"})) ||
        (command == "background" && has({"--files", "--server", "--number", "--key", "--out"}))) {
        auto key = pkgtool::readKeyFile(o["--key"], error);
        if (!key) return failed(error);
        bool ok = false;
        if (command == "release") {
            ok = pkgtool::buildRelease({o["--files"], o["--version"], bgk, *key, o["--out"]}, error);
        } else {
            pkgtool::BackgroundOptions b{o["--files"], 0, 0, *key, o["--out"]};
            if (!number(o["--server"], b.server) || !number(o["--number"], b.number)) return usage();
            ok = pkgtool::buildBackgroundPackage(b, error);
        }
        return ok ? 0 : failed(error);
    }
    return usage();
}
