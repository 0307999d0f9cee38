# The GIF reader and the archive extractor take files from outside.
movalo_add_fuzzer(NAME fuzz_gif SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/GifFuzzer.cpp" LIBS movalo_gif)
movalo_add_fuzzer(NAME fuzz_archive SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/ArchiveFuzzer.cpp" LIBS movalo_archive)
