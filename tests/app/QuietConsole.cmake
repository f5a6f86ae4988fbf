# A headless run prints nothing on a fresh data folder, yet its log file has every line;
# --log-level info brings the info lines back to the console.
# cmake -DWULIN=<path of wulin> -DDATA=<scratch folder> -P QuietConsole.cmake
file(REMOVE_RECURSE "${DATA}")
set(ENV{WULIN_DATA_DIR} "${DATA}")

execute_process(COMMAND "${WULIN}" --headless --frames 600
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
  message(FATAL_ERROR "a quiet headless run: exit ${rc}\nstdout: ${out}\nstderr: ${err}")
endif()
file(STRINGS "${DATA}/wulin.log" logged REGEX "^\\[info\\] ")
if(NOT logged)
  message(FATAL_ERROR "wulin.log holds no info lines")
endif()

execute_process(COMMAND "${WULIN}" --headless --frames 1 --log-level info
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\\[info\\] ")
  message(FATAL_ERROR "--log-level info: exit ${rc}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT EXISTS "${DATA}/wulin.1.log")
  message(FATAL_ERROR "the first run's log was not kept as wulin.1.log")
endif()
file(REMOVE_RECURSE "${DATA}")
