/*
 * Packs a protection order into a record and back, so that it can travel as the arguments of the
 * next order screen; the two show functions do the packing and push the screen.
 */
#include "app/views/bunker/BunkerOrder.h"

#include "app/controllers/BuildingOpeners.h"

namespace varo::bunkerorder {

plat::Record toRecord(const OrderValues& order) {
    plat::Record payment = plat::Record::array();
    for (const auto& a : order.resList) payment.push_back({{"key", a.key}, {"value", a.value}});
    plat::Record args = {{"timeID", order.timeID}, {"needTime", order.needTime}, {"type", order.type}};
    // An empty payment leaves the key out, and reading the record back gives an empty list again.
    if (!order.resList.empty()) args["resList"] = payment;
    return args;
}

OrderValues fromRecord(const plat::Record& args) {
    OrderValues order;
    if (!args.is_object()) return order;
    order.timeID = plat::field<int64_t>(args, "timeID", 0);
    order.needTime = plat::field<int64_t>(args, "needTime", 0);
    order.type = plat::field<bool>(args, "type", false);
    auto list = args.find("resList");
    if (list == args.end() || !list->is_array()) return order;
    // An entry that is not an object is skipped and the rest still count; a missing key or value
    // in an entry reads as 0.
    for (const auto& entry : *list)
        if (entry.is_object())
            order.resList.push_back({plat::field<int64_t>(entry, "key", 0), plat::field<int64_t>(entry, "value", 0)});
    return order;
}

void showPayment(const OrderValues& order) { navigator().pushViewController(kPaymentScreen, toRecord(order), false); }

void showTroopChoice(const OrderValues& order, bool popToRoot) {
    navigator().pushViewController(kTroopScreen, toRecord(order), popToRoot);
}

}  // namespace varo::bunkerorder
