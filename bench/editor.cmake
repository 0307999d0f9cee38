# The main editor's frames: redrawing the film strip and inserting a frame, each against plain file work.
movalo_add_bench(NAME editor_bench SOURCES editor_bench.cpp LIBS MovaloApp)
