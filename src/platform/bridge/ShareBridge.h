#pragma once
// The native layer's Facebook share. A phone build installs the native
// post; the desktop stand-in logs the share and keeps the last one, so the
// sharing screen can be used and checked without the platform. The game
// neither waits for nor reads an answer.
#include <functional>
#include <optional>
#include <string>

namespace plat::bridge {

struct FacebookShare {
    std::string link;
    std::string title;
    std::string subtitle;
    std::string description;
    std::string picture;  // the address of the share picture
};

// Installs the native post; an empty function goes back to the stand-in.
void setFacebookSharer(std::function<void(const FacebookShare&)> sharer);
void sharedToFacebook(const FacebookShare& share);
// The last share made (by either), for the desktop and tests.
std::optional<FacebookShare> lastFacebookShare();
void forgetFacebookShares();

}  // namespace plat::bridge
