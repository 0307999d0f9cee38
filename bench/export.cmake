# The editor's GIF and AVI copies and its GIF import against the ffmpeg command line and giflib with plain writes.
movalo_add_bench(NAME export_bench SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/ExportBench.cpp" LIBS MovaloApp "${GIF_LIBRARY}")
target_include_directories(export_bench PRIVATE "${GIF_INCLUDE_DIR}")
