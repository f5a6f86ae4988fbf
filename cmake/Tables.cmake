# Data tables: the editable JSON under content/tables/ is scrambled by wulin-table into
# <build>/assets/Dates/ExcelDate/JsonDate/<name>.txt, where the game loads it as a resource.
get_filename_component(WULIN_TABLE_SRC_DIR ${CMAKE_CURRENT_LIST_DIR}/../content/tables ABSOLUTE)
get_filename_component(WULIN_TABLE_TOOL_DIR ${CMAKE_CURRENT_LIST_DIR}/../tools/TableTool ABSOLUTE)
set(WULIN_TABLE_OUT ${CMAKE_BINARY_DIR}/assets/Dates/ExcelDate/JsonDate)

# The tool carries its own copy of the data format, so it builds without the rest of the game.
add_executable(wulin-table ${WULIN_TABLE_TOOL_DIR}/main.cpp
  ${CMAKE_SOURCE_DIR}/data/TextScramble.cpp ${CMAKE_SOURCE_DIR}/data/JsonReader.cpp
  ${CMAKE_SOURCE_DIR}/data/TableCodec.cpp)
target_link_libraries(wulin-table PRIVATE wulin_engine)

file(GLOB WULIN_TABLE_SOURCES CONFIGURE_DEPENDS ${WULIN_TABLE_SRC_DIR}/*.json)
set(WULIN_TABLE_OUTPUTS)
foreach(src ${WULIN_TABLE_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  set(out ${WULIN_TABLE_OUT}/${name}.txt)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WULIN_TABLE_OUT}
    COMMAND wulin-table encode ${src} ${out}
    DEPENDS wulin-table ${src}
    COMMENT "Scrambling table ${name}"
    VERBATIM)
  list(APPEND WULIN_TABLE_OUTPUTS ${out})
endforeach()
add_custom_target(wulin_tables ALL DEPENDS ${WULIN_TABLE_OUTPUTS})

if(TARGET wulin)
  add_dependencies(wulin wulin_tables)
endif()

# The game's tests read the shipped tables; that target is defined after this file is included.
function(wulin_tables_before_tests)
  foreach(tests wulin_game_tests wulin_app_tests wulin_examples_tests)
    if(TARGET ${tests})
      add_dependencies(${tests} wulin_tables)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER CALL wulin_tables_before_tests)

# The command line itself: exit codes and a decode/encode round trip.
add_test(NAME wulin_table_cli
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:wulin-table> -DWORK=${CMAKE_BINARY_DIR}/wulin_table_cli
          -DTABLE=${WULIN_TABLE_OUT}/Jninfo玩家成长技能信息.txt -P ${CMAKE_SOURCE_DIR}/tests/tools/TableTool/CliTest.cmake)
