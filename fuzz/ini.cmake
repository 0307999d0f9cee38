movalo_add_fuzzer(NAME fuzz_ini SOURCES ${CMAKE_CURRENT_LIST_DIR}/ini.cpp LIBS movalo_win)
