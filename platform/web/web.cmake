# The browser build (emcmake cmake ...; see docs/web.md): the engine, the scripts and the page's
# own front end (platform/web/) linked into stairwell.js + stairwell.wasm, with the scenes and
# assets packed into stairwell.data, in a folder that any static server can serve.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  message(STATUS "web build: ${CMAKE_BUILD_TYPE}")
endif()

# Engine errors are C++ exceptions caught around every callback, and routines carry them in
# exception pointers: the module must catch them as the desktop does.
set(WEB_COMPILE_OPTIONS -fexceptions -Wno-deprecated-experimental-coroutine)
foreach(lib stairwell_core stairwell_audio stairwell_os stairwell_engine stairwell_script_objects)
  target_compile_options(${lib} PRIVATE ${WEB_COMPILE_OPTIONS})
endforeach()

file(GLOB WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS platform/web/*.cpp)
add_executable(stairwell_web app/play_web.cpp app/advert_bridge.cpp ${WEB_PLATFORM_SOURCES}
  platform/text_layout.cpp platform/sky.cpp platform/layout.cpp platform/ui_lookup.cpp
  platform/advert_layout.cpp platform/draw_order.cpp)
target_compile_options(stairwell_web PRIVATE ${WEB_COMPILE_OPTIONS})
# The scripts register themselves at start-up, so all of their objects are linked in.
target_link_libraries(stairwell_web PRIVATE "-Wl,--whole-archive" $<TARGET_FILE:stairwell_script_objects>
  "-Wl,--no-whole-archive" stairwell_engine)
add_dependencies(stairwell_web stairwell_script_objects)
set(WEB_OUT ${CMAKE_BINARY_DIR}/web)
set_target_properties(stairwell_web PROPERTIES OUTPUT_NAME stairwell SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${WEB_OUT})
# Everything the engine reads from disk lives in the module's file system, preloaded from
# stairwell.data: the build list and scenes, the sprites (which the page draws from those
# bytes), the animation controllers and the sound recipes.
target_link_options(stairwell_web PRIVATE -fexceptions
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_sw_pointer,_sw_key,_sw_text,_sw_backspace,_sw_composition,_sw_state,_sw_locate,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8,FS
  --pre-js ${CMAKE_SOURCE_DIR}/platform/web/page.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/scenes@/game/scenes"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/game/assets")
# The packed files are made at link time: a changed scene or asset links again.
file(GLOB_RECURSE WEB_PACKED CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scenes/* ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET stairwell_web APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/page.js ${WEB_PACKED})

# The page itself and the Korean font the desktop draws with (Debian's fonts-nanum, OFL), less
# the tables browsers refuse (tools/web/web_font.py).
set(WEB_FONT /usr/share/fonts/truetype/nanum/NanumGothic.ttf)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${WEB_OUT}/NanumGothic.ttf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_OUT}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/web/web_font.py ${WEB_FONT} ${WEB_OUT}/NanumGothic.ttf
  DEPENDS ${WEB_FONT} ${CMAKE_SOURCE_DIR}/tools/web/web_font.py VERBATIM)
add_custom_command(OUTPUT ${WEB_OUT}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/platform/web/index.html ${WEB_OUT}/index.html
  DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/index.html VERBATIM)
add_custom_target(stairwell_web_page ALL DEPENDS ${WEB_OUT}/NanumGothic.ttf ${WEB_OUT}/index.html)
