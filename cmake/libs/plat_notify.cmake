# The device's local notifications: the service the game schedules them
# through, and the desktop stand-in that records and logs them.
varo_library(plat_notify DIRS src/platform/notify LIBS plat_core)
