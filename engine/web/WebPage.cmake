# The browser page: wulin.html from our own shell, wulin.js and wulin.wasm, and wulin.data with
# the generated pictures, sounds and tables (WULIN_WEB_ASSETS, the native build's assets/) and
# the Chinese font (WULIN_WEB_FONT), found at /assets and /fonts in the page's file system.
set(WULIN_WEB_ASSETS "" CACHE PATH "The assets folder of a native build")
set(WULIN_WEB_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH "A font with Chinese glyphs (its first face)")
set(WULIN_WEB_OUT "${CMAKE_BINARY_DIR}" CACHE PATH "Where the page's files go")
if(NOT EXISTS "${WULIN_WEB_ASSETS}/manifest.txt")
  message(FATAL_ERROR "WULIN_WEB_ASSETS must name a native build's generated assets/ (scripts/web sets it)")
endif()
set(web ${CMAKE_CURRENT_LIST_DIR})
set_target_properties(wulin PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${WULIN_WEB_OUT})
target_link_options(wulin PRIVATE
  "SHELL:--shell-file ${web}/WebShell.html"
  "SHELL:--pre-js ${web}/WebStorage.js"
  "SHELL:--pre-js ${web}/WebAudioUnlock.js"
  "SHELL:--preload-file ${WULIN_WEB_ASSETS}@/assets"
  "SHELL:--preload-file ${WULIN_WEB_FONT}@/fonts/wulin-chinese.ttf"
  -lidbfs.js
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sEXIT_RUNTIME=0
  # What SDL's browser code calls, which emscripten adds for its own SDL port only (the '$' of
  # the names does not survive the build files' quoting, so they come from a file).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/SdlLibraryFuncs.json"
  # The shell is small; Debian's emscripten calls its HTML minifier wrongly.
  -sMINIFY_HTML=0)
set_property(TARGET wulin APPEND PROPERTY LINK_DEPENDS ${web}/WebShell.html ${web}/WebStorage.js
  ${web}/WebAudioUnlock.js ${WULIN_WEB_ASSETS}/manifest.txt ${WULIN_WEB_FONT})
