# Default pictures and sounds, generated at build time by wulin-assetgen into
# <build>/assets/<resource path>.<png|wav>. Files an artist puts at the same
# resource path under the source tree's assets/ folder replace the generated
# ones (see assets/README.md).
set(WULIN_ASSETGEN_DIR ${CMAKE_CURRENT_LIST_DIR}/../tools/AssetGen)
get_filename_component(WULIN_ASSETGEN_DIR ${WULIN_ASSETGEN_DIR} ABSOLUTE)
get_filename_component(WULIN_ASSET_OVERRIDES ${CMAKE_CURRENT_LIST_DIR}/../assets ABSOLUTE)
set(WULIN_ASSET_OUT ${CMAKE_BINARY_DIR}/assets)

find_package(Threads REQUIRED)

file(GLOB_RECURSE WULIN_ASSETGEN_SRC CONFIGURE_DEPENDS ${WULIN_ASSETGEN_DIR}/*.cpp)
list(FILTER WULIN_ASSETGEN_SRC EXCLUDE REGEX "/main\\.cpp$")
add_library(wulin_assetgen_core STATIC ${WULIN_ASSETGEN_SRC})
# The source root comes second: it gives the resource path list (core/ResourcePaths.h) that the
# game reads too, while the generator's own core/ stays first.
target_include_directories(wulin_assetgen_core PUBLIC ${WULIN_ASSETGEN_DIR} ${CMAKE_SOURCE_DIR})
target_link_libraries(wulin_assetgen_core PUBLIC PkgConfig::SDL2 Threads::Threads)

add_executable(wulin-assetgen ${WULIN_ASSETGEN_DIR}/main.cpp)
target_link_libraries(wulin-assetgen PRIVATE wulin_assetgen_core)

# The manifest is written last, so it doubles as the stamp of a finished run.
file(GLOB_RECURSE WULIN_ASSET_OVERRIDE_FILES CONFIGURE_DEPENDS ${WULIN_ASSET_OVERRIDES}/*.png ${WULIN_ASSET_OVERRIDES}/*.wav)
add_custom_command(
  OUTPUT ${WULIN_ASSET_OUT}/manifest.txt
  COMMAND wulin-assetgen --out ${WULIN_ASSET_OUT} --overrides ${WULIN_ASSET_OVERRIDES}
  DEPENDS wulin-assetgen ${WULIN_ASSET_OVERRIDE_FILES}
  COMMENT "Generating default art and sound into ${WULIN_ASSET_OUT}"
  VERBATIM)
add_custom_target(wulin_assets ALL DEPENDS ${WULIN_ASSET_OUT}/manifest.txt)

file(GLOB WULIN_ASSETGEN_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/tools/AssetGen/*.cpp)
if(WULIN_ASSETGEN_TESTS)
  add_executable(wulin_assetgen_tests ${WULIN_ASSETGEN_TESTS})
  target_link_libraries(wulin_assetgen_tests PRIVATE wulin_assetgen_core GTest::gtest GTest::gtest_main)
  gtest_discover_tests(wulin_assetgen_tests DISCOVERY_TIMEOUT 60)
endif()

# Building just the game still brings its default assets up to date.
if(TARGET wulin)
  add_dependencies(wulin wulin_assets)
endif()
