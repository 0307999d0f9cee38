# The GIF reader and the archive extractor take files from outside.
movalo_add_fuzzer(NAME fuzz_gif SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/GifFuzzer.cpp" LIBS movalo_gif)
movalo_add_fuzzer(NAME fuzz_archive SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/ArchiveFuzzer.cpp" LIBS movalo_archive)
# The GIF reader with the animation's limits, as the imports, opens and players read a GIF; the editor's whole GIF
# import and the open dialog's preview.
movalo_add_fuzzer(NAME fuzz_gif_import SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/GifImportFuzzer.cpp" LIBS MovaloApp)
