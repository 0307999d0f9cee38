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
