# The canvas's tools and the in-between control: pointer moves, flood fill and a run of in-between frames.
movalo_add_bench(NAME canvas2_bench SOURCES canvas2_bench.cpp LIBS TavxControls)
