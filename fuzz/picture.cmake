# The picture loader reads frame files, undo files and pictures from outside.
movalo_add_fuzzer(NAME fuzz_picture SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/PictureFuzzer.cpp" LIBS movalo_raster)
