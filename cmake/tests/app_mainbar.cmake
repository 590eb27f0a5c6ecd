# The main screen's bottom bar and side columns on the screen test kit: the
# city/world switch with its guard, cover and timing, the world map's jumps,
# the badges, the chat preview, the to-do prompt and the side-button table.
varo_test(test_app_mainbar DIRS tests/app/mainbar LIBS app plat_testkit test_app_support)
