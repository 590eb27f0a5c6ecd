#pragma once
// The error report: every error that reaches the program's error hook is
// printed in a framed block, and the first one of a run is posted to the
// error-report service (form fields "v", "p", "m"; "m" through the bridge's
// RC4 routine). A run posts at most once, and the one report is used up only
// when a post really starts: while the launcher runs, before the game's
// addresses are in force, errors are printed only. Secrets are removed from
// the text and its size is capped.
#include <string>

namespace varo::ErrorReport {

// The cipher text is twice as long as the text, and the whole form must
// stay within the 8 KiB that form services commonly accept.
inline constexpr size_t kMaxReportBytes = 4000;
inline constexpr const char* kVersionField = "999";

// Installs the hook (once per process).
void install();
// A new run: the report is available again (the launcher's start).
void beginRun();
// The game's addresses are in force from now on (the hand-over to the game).
void setGameLoaded(bool loaded);
bool reportSent();

// The hook itself: prints the error and, for the first one, posts it.
void onError(const std::string& message);
// The report text of a message, secrets removed and size capped.
std::string reportText(const std::string& message);
// Removes secrets from a text: the values of the secret settings and of
// secret-looking query or form keys.
std::string withoutSecrets(std::string text);
// Posts a report now; false when no post could start (nothing is used up).
bool sendErrReport(const std::string& message);

}  // namespace varo::ErrorReport
