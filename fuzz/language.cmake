movalo_add_fuzzer(NAME fuzz_language SOURCES ${CMAKE_CURRENT_LIST_DIR}/language.cpp LIBS movalo_crypt)
