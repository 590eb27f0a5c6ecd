# plat_fs: file-system helpers of the writable folder and zip archives
# (libzip). plat_crypto: digests and Ed25519 signatures (nettle, hogweed).
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(HOGWEED REQUIRED IMPORTED_TARGET hogweed)
varo_library(plat_fs DIRS src/platform/fs LIBS plat_core PkgConfig::LIBZIP)
varo_library(plat_crypto DIRS src/platform/crypto NO_PCH LIBS PkgConfig::NETTLE PkgConfig::HOGWEED)
