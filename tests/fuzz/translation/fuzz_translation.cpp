// Translation replies: the web service's reply body, read for its
// translation; a translation is the text of its element, so it is never
// longer than the body.
#include "FuzzSupport.h"
#include "app/models/chat/translate/Translation.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    if (auto translated = varo::translate::translationOf(body)) FUZZ_CHECK(translated->size() <= body.size());
    return 0;
}
