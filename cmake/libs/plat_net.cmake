find_package(Threads REQUIRED)
varo_library(plat_net DIRS src/platform/net LIBS plat_core Threads::Threads)
target_compile_definitions(plat_net PUBLIC ASIO_STANDALONE)
