# The document file against Info-ZIP's zip and unzip on the same frame files, and its peak memory.
movalo_add_bench(NAME document_bench SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/DocumentBench.cpp" LIBS MovaloApp)
