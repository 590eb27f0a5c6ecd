# The platform bridge's stand-ins: the desktop account, store, push token
# and analytics sinks as their configuration file drives them.
varo_test(test_plat_bridge DIRS tests/platform/bridge LIBS plat_bridge plat_store plat_core)
