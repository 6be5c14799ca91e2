# What every target of the project's own is compiled with.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE
  "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wpedantic;-Werror;-ffp-contract=off>")
if(WIN32)
  # Sources are UTF-8; narrow texts are Shift-JIS at run time.
  target_compile_options(project_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-fexec-charset=CP932>)
  target_compile_definitions(project_options INTERFACE NOMINMAX)
endif()

# add_room(SOURCES <file>... [USES <target>...])
#
# Makes the current folder a library named after its path (ui/main becomes ui_main). Headers are
# included by their path from the top ("ui/main/main_dlg.h"), but each room exposes a tree that holds
# only itself, so including a room that USES does not lead to fails the build.
function(add_room)
  cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${folder})

  set(tree ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${tree}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${tree}/${folder} SYMBOLIC)

  add_library(${name} STATIC ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${tree})
  target_link_libraries(${name} PUBLIC project_options ${ARG_USES})
endfunction()
