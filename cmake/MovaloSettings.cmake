# Deliverable configuration: one place for each value the programs and the build steps share.

set(MOVALO_LANGUAGE_PASSPHRASE "5b0e7c2a9d41f3e6a8c17b9d0e2f4a63" CACHE STRING
    "Pass phrase of the shipped language files: 32 lower-case hexadecimal characters")
if(NOT MOVALO_LANGUAGE_PASSPHRASE MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "MOVALO_LANGUAGE_PASSPHRASE must be lower-case hexadecimal")
endif()
string(LENGTH "${MOVALO_LANGUAGE_PASSPHRASE}" _pp_len)
if(NOT _pp_len EQUAL 32)
  message(FATAL_ERROR "MOVALO_LANGUAGE_PASSPHRASE must be 32 characters long")
endif()

set(MOVALO_WEB_ADDRESS "https://movalo.example.org/" CACHE STRING "The program's web address")
# Build trees configured before kept the date of their first configure as the stamp: back to the default.
get_property(_stamp_help CACHE MOVALO_BUILD_STAMP PROPERTY HELPSTRING)
if(_stamp_help STREQUAL "Build stamp shown on the splash" AND MOVALO_BUILD_STAMP MATCHES "^Build [0-9-]+$")
  unset(MOVALO_BUILD_STAMP CACHE)
endif()
set(MOVALO_BUILD_STAMP "" CACHE STRING "Build stamp shown on the splash (empty: \"Build\" and the date of the build)")
set(MOVALO_DEVELOPER_DOMAIN "none" CACHE STRING "Domain of the developer machine")
set(MOVALO_DEVELOPER_USER1 "none" CACHE STRING "First developer user name")
set(MOVALO_DEVELOPER_USER2 "none" CACHE STRING "Second developer user name")

set(MOVALO_CONFIG_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_SOURCE_DIR}/cmake/movalo_config.h.in" "${MOVALO_CONFIG_DIR}/movalo_config.h" @ONLY)
# The stamp is written at every build (and now, so that it exists), so that a default stamp is the build's date.
set(_movalo_stamp_command "${CMAKE_COMMAND}" "-DSTAMP=${MOVALO_BUILD_STAMP}"
    "-DOUTPUT=${MOVALO_CONFIG_DIR}/movalo_stamp.h" -P "${CMAKE_SOURCE_DIR}/cmake/BuildStamp.cmake")
execute_process(COMMAND ${_movalo_stamp_command})
add_custom_target(movalo_build_stamp COMMAND ${_movalo_stamp_command}
                  BYPRODUCTS "${MOVALO_CONFIG_DIR}/movalo_stamp.h" VERBATIM)
