#pragma once
// Sorts object ids into categories by the id ranges of "itemID" and files
// categories into the store-house libraries of L_StoreHouse. Every answer,
// an id of no category too, is remembered for the run.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varo::ItemLibClassify {

// The category name (a member of objectCateID) of an object id, or nothing.
std::optional<std::string> GetCateTypeOID(int64_t objectId);
// The category id of an object id; the id itself when it has no category.
int64_t GetCateIDOID(int64_t objectId);
// The library that keeps the object's category; 0 when none does.
int GetLibraryOID(int64_t objectId);
// The library that keeps the category, or nothing.
std::optional<int> GetLibraryCID(int64_t cateId);
// The library indexes in the order of the store-house table.
const std::vector<int>& GetLibraryList();

// Makes GetCateIDOID the category resolver of the object-event component, so
// a dispatch for an object also reaches the listeners of its category.
void installCategoryResolver();

}  // namespace varo::ItemLibClassify
