# Compiler settings shared by every target of the project.
add_library(pitchlore_options INTERFACE)
target_compile_options(pitchlore_options INTERFACE -Wall -Wextra)
# A function that hands a printf format on without the format attribute would
# take its callers' conversions out of the compiler's checks.
target_compile_options(pitchlore_options INTERFACE -Wmissing-format-attribute)
# GCC 12 warns falsely of overlapping copies inside std::string's own
# concatenation when it optimises (its bug 105329), which would fail every
# Release build with warnings as errors; no other version is spared a warning.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(pitchlore_options INTERFACE -Wno-restrict)
endif()
if(PITCHLORE_WERROR)
  target_compile_options(pitchlore_options INTERFACE -Werror)
endif()
if(PITCHLORE_SANITIZE)
  target_compile_options(pitchlore_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(pitchlore_options INTERFACE -fsanitize=address,undefined)
endif()
if(PITCHLORE_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Coverage for the fuzzer in every library it drives.
  target_compile_options(pitchlore_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# pitchlore_library(NAME FOLDER folder SOURCES... [LIBS ...]): one layer of
# the program. A layer includes by paths from the project root
# ("sash/core/String.h"), but its include path holds only its own folder,
# staged under the build tree as a link at the same relative place; the
# layers beneath it come with the libraries it links. So an include of a
# layer above fails to compile instead of quietly coupling the two.
function(pitchlore_library name)
  cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_FOLDER)
    message(FATAL_ERROR "pitchlore_library(${name}): FOLDER is required")
  endif()
  set(stage ${PROJECT_BINARY_DIR}/include/${name})
  get_filename_component(parent ${stage}/${ARG_FOLDER} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${ARG_FOLDER} ${stage}/${ARG_FOLDER} SYMBOLIC)
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${stage})
  target_link_libraries(${name} PUBLIC pitchlore_options ${ARG_LIBS})
endfunction()
