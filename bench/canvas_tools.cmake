# The canvas's tools and the in-between control: pointer moves, flood fill and a run of in-between frames.
movalo_add_bench(NAME canvas_tools_bench SOURCES canvas_tools_bench.cpp LIBS TavxControls)
