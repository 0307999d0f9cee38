# The whole document open: entry choice, header checks, staging, frame load, and the open dialogs' preview.
movalo_add_fuzzer(NAME fuzz_document SOURCES "${CMAKE_CURRENT_LIST_DIR}/DocumentFuzzer.cpp" LIBS MovaloApp)
