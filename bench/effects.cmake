# Effect figures: the slowest picture effect against Flip, and its growth from 1024 x 768 to 2048 x 1536.
movalo_add_bench(NAME effects_bench SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/EffectsBench.cpp" LIBS movalo_effects)
