# The widget toolkit on the screen kit's manual clock, the downloader against
# the local HTTP server, and gray and filtered images in headless screenshots.
varo_test(test_app_toolkit DIRS tests/app/widgets tests/app/util NO_PCH
  LIBS app plat_testkit plat_render testserver_http PkgConfig::RENDER_SDL)
