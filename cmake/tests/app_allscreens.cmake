# Every registered screen opened headless and drawn offscreen (the renderer's
# SDL flags keep it off the shared precompiled header).
varo_test(test_app_allscreens DIRS tests/app/allscreens NO_PCH LIBS app plat_testkit plat_render)
