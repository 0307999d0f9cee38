# Writes the build stamp header: the configured stamp, else "Build" and today's date. Run with
# -DSTAMP=<configured stamp> -DOUTPUT=<header>. The header changes only when its text does.
if(STAMP STREQUAL "")
  string(TIMESTAMP _date "%Y-%m-%d" UTC)
  set(STAMP "Build ${_date}")
endif()
file(WRITE "${OUTPUT}.new" "#pragma once\n#define MOVALO_BUILD_STAMP \"${STAMP}\"\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
