# The in-betweening wizard's Apply in the editor, against loading and saving the frame pairs it runs over.
movalo_add_bench(NAME tween_bench SOURCES tween_bench.cpp LIBS MovaloApp)
