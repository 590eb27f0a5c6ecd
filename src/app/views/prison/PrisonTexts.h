#pragma once
// What the prison screens say about a prisoner: the hero's name (its kind's
// name while the hero's own is not known), its portrait, its owner, its
// post, the ransom offer, and the execution bonuses as rows of text.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/models/city/CityItem.h"

namespace varo::prison {

inline constexpr int64_t kCastleLevelToExecute = 15;
inline constexpr int64_t kMostRansoms = 3;    // more demands than this are refused
inline constexpr int64_t kPlainHero = 10004;  // the portrait without a prisoner

// The current city; null without one.
CityItem* currentCity();
// The prisoner of the current city with that index.
std::optional<Prisoner> prisonerAt(int64_t index);
// The same hero (owner, kind and instance).
bool sameHero(const Prisoner& a, const Prisoner& b);

std::string heroName(const Prisoner& p);
// The post of the prisoner in its owner's city, as cached (civilian until
// the owner's heroes are known).
int64_t heroPost(const Prisoner& p);
// Asks for the prisoner's hero unless it is cached; its name comes with
// the other name event.
void askForHero(const Prisoner& p);
std::string portraitOf(int64_t heroKind);
// "prison_belong" with the owner's name, or its id while the name is not known.
std::string ownerText(int64_t playerID);
// The text key of a hero post (0 civilian .. 3 vindicator).
std::string postName(int64_t post);

struct RansomOffer {
    double money = 0;  // the ransom of the hero's level
    double fee = 0;    // the fraction the next demand costs
    int64_t net = 0;   // what is left, rounded down
    std::string text;
};
RansomOffer ransomOffer(const Prisoner& p);

// {property name, percent text} of each execution bonus.
std::vector<std::pair<std::string, std::string>> buffRows(const std::map<int64_t, double>& buffs);

}  // namespace varo::prison
