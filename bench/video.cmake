# The AVI writer against the ffmpeg command line; a program of its own, since it times another process.
add_executable(avi_bench "${CMAKE_CURRENT_LIST_DIR}/AviBench.cpp")
movalo_target(avi_bench)
target_link_libraries(avi_bench PRIVATE movalo_video movalo_raster)
set_target_properties(avi_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${MOVALO_BENCH_DIR}" BUILD_RPATH "${MOVALO_PROGRAM_DIR}")
add_dependencies(movalo_benchmarks avi_bench)
