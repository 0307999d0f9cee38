# Archive and GIF figures against the tools of the field (zip, unzip, ffmpeg) and giflib's encoder.
movalo_add_bench(NAME gif_bench SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/GifBench.cpp"
                 LIBS movalo_gif movalo_raster "${GIF_LIBRARY}" Qt6::Gui)
target_include_directories(gif_bench PRIVATE "${GIF_INCLUDE_DIR}")
movalo_add_bench(NAME archive_bench SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/ArchiveBench.cpp"
                 LIBS movalo_archive movalo_raster Qt6::Gui)
