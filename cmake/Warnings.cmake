# Compiler settings shared by every target of the project.
add_library(pitchlore_options INTERFACE)
target_compile_options(pitchlore_options INTERFACE -Wall -Wextra)
if(PITCHLORE_WERROR)
  target_compile_options(pitchlore_options INTERFACE -Werror)
endif()
if(PITCHLORE_SANITIZE)
  target_compile_options(pitchlore_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(pitchlore_options INTERFACE -fsanitize=address,undefined)
endif()

# pitchlore_library(NAME SOURCES... [LIBS ...]): one layer of the program.
function(pitchlore_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC pitchlore_options ${ARG_LIBS})
endfunction()
