# Warnings for our own targets, and the sanitizer build used by the tests.

option(MOVALO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(movalo_warnings INTERFACE)
target_compile_options(movalo_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)

if(MOVALO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

# Every target of ours: warnings and the generated configuration header.
function(movalo_target target)
  target_link_libraries(${target} PRIVATE movalo_warnings)
  target_include_directories(${target} PRIVATE "${MOVALO_CONFIG_DIR}")
  add_dependencies(${target} movalo_build_stamp)
endfunction()

# Fuzz build (clang): every library is instrumented for coverage; fuzz targets link libFuzzer.
if(MOVALO_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "MOVALO_BUILD_FUZZ needs clang")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The rooms of the house (README "Where things are"). A library exports only its own room's headers: its include
# root is a folder of the build tree that holds that room alone, so a room cannot include a room it does not link.
function(movalo_room target room)
  set(root "${CMAKE_BINARY_DIR}/rooms/${room}")
  if(NOT IS_SYMLINK "${root}/${room}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${room}" "${root}/${room}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# With MOVALO_SHARED_ROOMS every library of ours is shared and links with undefined symbols refused, so that a call
# into a room a library does not link fails the build (scripts/test builds so). Otherwise the rooms are static.
option(MOVALO_SHARED_ROOMS "Build every library shared, refusing undefined symbols" OFF)
if(MOVALO_SHARED_ROOMS)
  set(MOVALO_LIBRARY_KIND SHARED)
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")
else()
  set(MOVALO_LIBRARY_KIND STATIC)
endif()

# movalo_library(<name> <room> [sources...]): a library of a room, of MOVALO_LIBRARY_KIND, laid beside the programs
# when shared.
function(movalo_library name room)
  add_library(${name} ${MOVALO_LIBRARY_KIND} ${ARGN})
  movalo_target(${name})
  movalo_room(${name} ${room})
  if(MOVALO_LIBRARY_KIND STREQUAL "SHARED")
    install(TARGETS ${name} LIBRARY DESTINATION .)
  endif()
endfunction()
