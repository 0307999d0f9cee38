# The canvas: composing the visible picture, and the frame file pair's round trip.
movalo_add_bench(NAME canvas_bench SOURCES canvas_bench.cpp LIBS TavxControls)
