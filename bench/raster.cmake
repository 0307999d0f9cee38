# Raster figures: flood fill against a plain fill of the same pixels.
movalo_add_bench(NAME raster_bench SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/RasterBench.cpp" LIBS movalo_raster)
