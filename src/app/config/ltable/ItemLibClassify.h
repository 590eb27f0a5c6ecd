#pragma once
// Sorts object ids into categories by the id ranges of "itemID" and files
// categories into the store-house libraries of L_StoreHouse. Every answer,
// an id of no category too, is remembered for the run.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varo::ItemLibClassify {

// One id range of a category in "itemID"; both ends belong to it. The colour
// name is for the quality lookups.
struct IdRange {
    int64_t BEGINID = 0;
    int64_t ENDID = 0;
    std::string COLOR;  // empty when the range has none
};

// The category name (a member of objectCateID) of an object id, or nothing.
std::optional<std::string> GetCateTypeOID(int64_t objectId);
// The category id of an object id; the id itself when it has no category.
int64_t GetCateIDOID(int64_t objectId);
// The library that keeps the object's category; 0 when none does.
int GetLibraryOID(int64_t objectId);
// The same for an object id written in decimal (as data cells carry it): one
// answer with the number. A text that is not a whole number has no category
// (GetCateIDOID gives nothing for it, GetLibraryOID 0).
std::optional<std::string> GetCateTypeOID(std::string_view objectId);
std::optional<int64_t> GetCateIDOID(std::string_view objectId);
int GetLibraryOID(std::string_view objectId);

// The name of a category id, or nothing.
std::optional<std::string> GetCateTypeCID(int64_t cateId);
// The library that keeps the category, or nothing.
std::optional<int> GetLibraryCID(int64_t cateId);
// The pile size of a category (L_ObjectGroupSet), or nothing.
std::optional<int64_t> GetPileNumByCID(int64_t cateId);
// The library indexes in the order of the store-house table.
const std::vector<int>& GetLibraryList();
// The categories that a library keeps; empty for an unknown library.
const std::vector<int64_t>& GetCateIDListOfStore(int library);
// The id ranges of a category name, or nothing.
const std::vector<IdRange>* GetObjectIDInfo(std::string_view cateName);
// The categories whose pile is `pileNum`, in table order.
std::vector<int64_t> GetCateIDListByPileNum(int64_t pileNum);

// Makes GetCateIDOID the category resolver of the object-event component, so
// a dispatch for an object also reaches the listeners of its category.
void installCategoryResolver();

}  // namespace varo::ItemLibClassify
