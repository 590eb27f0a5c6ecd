# plat_http: the HTTP client (libcurl, worker thread, per-frame delivery).
# plat_bridge: the stand-in for the native platform bridge (channel id, the
# RC4 routine through nettle, the native alert, the account controller, the
# store, the push token and the analytics sinks, with their desktop stand-ins).
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)
varo_library(plat_http DIRS src/platform/http LIBS plat_core CURL::libcurl Threads::Threads)
varo_library(plat_bridge DIRS src/platform/bridge LIBS plat_core plat_store plat_crypto PkgConfig::NETTLE)
