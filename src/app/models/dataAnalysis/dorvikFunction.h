#pragma once
// The channel partner's usage records: install, register, login and pay,
// each a JSON array sent with an HTTP GET to the partner's data endpoint,
// only when the game runs on the partner's channel
// (functionCommon::isDorvikChannel). The endpoint's host is the partner
// channel's setting kHostKey; while it is empty nothing is sent. Replies are
// ignored.
#include <optional>
#include <string>

#include "platform/core/Record.h"

namespace varo::dorvikFunction {

inline constexpr const char* kAppId = "kwprtlunhoqsvaef";
inline constexpr const char* kPathFormat = "/?appid=%s&data=%s";
inline constexpr int64_t kChannelNumber = 500;
inline constexpr const char* kHostKey = "DorvikDataHost";
// The device's open identifier, as the native layer stores it.
inline constexpr const char* kDeviceIdKey = "DeviceOpenIdentifier";

// The records (built whatever the channel; the push functions send them).
plat::Record installRecord();
plat::Record registerRecord();
plat::Record loginRecord();
plat::Record payRecord(const std::string& orderId, double amount, int64_t buyId);

void pushInstallData();
void pushRegisterData();
void pushLoginData();
void pushPayData(const std::string& orderId, double amount, int64_t buyId);

// The record as JSON text; none when it cannot be encoded (a text that is
// not UTF-8, such as a damaged player name).
std::optional<std::string> encode(const plat::Record& value);
// Sends the record to the endpoint; false when it was not sent (another
// channel, no endpoint host, a record that cannot be encoded).
bool sendHttp(const plat::Record& record);

}  // namespace varo::dorvikFunction
