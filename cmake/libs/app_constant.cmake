# The constant tables of the game code. Listed one by one: the command and
# error tables in the same folder belong to another library.
set(APP_CONSTANT_SRCS)
foreach(f objectCate Build_Cate NamedItems PropertyAdditionID WholeDefine StateDefine macros global ViewEventEnum)
  list(APPEND APP_CONSTANT_SRCS ${CMAKE_SOURCE_DIR}/src/app/constant/${f}.cpp)
endforeach()
varo_library(app_constant FILES ${APP_CONSTANT_SRCS} LIBS plat_core plat_store)
