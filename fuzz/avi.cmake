# The AVI reader opens video files from anywhere.
movalo_add_fuzzer(NAME fuzz_avi SOURCES "${CMAKE_CURRENT_LIST_DIR}/AviFuzzer.cpp" LIBS movalo_video)
