# The include-layer check on the small tree in IncludeLayers/: it must fail, naming exactly the
# includes that break that tree's table, the file whose folder has no layer and the SDL header
# outside engine/sdl/.
#
#   cmake -DCHECK=<IncludeLayers.cmake> -DFIXTURE=<IncludeLayers/> -P IncludeLayersTest.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -P ${CHECK}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(out "${out}${err}")
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${out}")

set(problems)
if(code EQUAL 0)
  list(APPEND problems "the check passed")
endif()
foreach(expected
    "enemies/RVO/Agent.h:3: includes \"engine/Clock.h\": enemies/RVO/ (layer 1) may not include engine/ (layer 1)"
    "core/EventUser.h:4: includes \"../enemies/Enemy.h\": core/ (layer 2) may not include enemies/ (layer 3)"
    "enemies/RVO/Sim.h:3: includes \"enemies/Enemy.h\": enemies/RVO/ (layer 1) may not include enemies/ (layer 3)"
    "stray/Loose.h: its folder has no layer"
    "engine/Picture.h:2: includes SDL; only engine/sdl/ and tools/ may"
    "5 fault(s) against the layer order in 11 files")
  string(FIND "${flat}" "${expected}" at)
  if(at EQUAL -1)
    list(APPEND problems "missing: ${expected}")
  endif()
endforeach()
foreach(allowed "core/Event.h:" "enemies/Enemy.h:" "tools/Gen/Main.h:" "engine/sdl/Window.h:")
  string(FIND "${flat}" "${allowed}" at)
  if(NOT at EQUAL -1)
    list(APPEND problems "reported an allowed include of ${allowed}")
  endif()
endforeach()
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "include-layer check on ${FIXTURE}:\n  ${text}\noutput:\n${out}")
endif()
