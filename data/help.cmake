# The help content (movies, list pictures, sample animations, help pages and samples) is made by our own generator
# into the program folder at build time. It runs offscreen with its home, settings and temporary folders inside the
# build tree, so it never touches the builder's own.
pkg_check_modules(HELPGEN_FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale)
# The generator's own headers (the movies' layout, the scenes), for what makes or checks the help content.
add_library(movalo_help_generator_headers INTERFACE)
target_include_directories(movalo_help_generator_headers INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}/generators/help")
add_executable(movalo_help
  generators/help/main.cpp
  generators/help/Scenes.cpp generators/help/Scenes.h
  generators/help/WebmWriter.cpp generators/help/WebmWriter.h
  generators/help/HelpMovieLayout.h
  "${PROJECT_SOURCE_DIR}/help/HelpCatalogue.cpp" "${PROJECT_SOURCE_DIR}/help/HelpCatalogue.h")
movalo_target(movalo_help)
target_include_directories(movalo_help PRIVATE "${PROJECT_SOURCE_DIR}")
target_link_libraries(movalo_help PRIVATE movalo_video movalo_gif movalo_raster movalo_win Qt6::Gui PkgConfig::HELPGEN_FFMPEG)
set_target_properties(movalo_help PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/generators")

set(_movalo_help_home "${CMAKE_BINARY_DIR}/generators/help-home")
# Runs generator into the program folder once it is built, with its home inside the build tree; target names the step.
function(movalo_run_help_generator generator target comment)
  set(stamp "${CMAKE_BINARY_DIR}/generators/${generator}.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${_movalo_help_home}/config" "${_movalo_help_home}/tmp"
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "HOME=${_movalo_help_home}"
            "XDG_CONFIG_HOME=${_movalo_help_home}/config" "TMPDIR=${_movalo_help_home}/tmp"
            $<TARGET_FILE:${generator}> "${MOVALO_PROGRAM_DIR}"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS ${generator}
    COMMENT "${comment}" VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${stamp}")
endfunction()
movalo_run_help_generator(movalo_help movalo_help_files "Making the help movies, samples and pages")

# The sample documents, written through the program's own document writer.
add_executable(movalo_samples generators/samples/main.cpp generators/help/Scenes.cpp generators/help/Scenes.h)
movalo_target(movalo_samples)
target_include_directories(movalo_samples PRIVATE "${PROJECT_SOURCE_DIR}")
target_link_libraries(movalo_samples PRIVATE MovaloApp movalo_help_generator_headers)
set_target_properties(movalo_samples PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/generators")
movalo_run_help_generator(movalo_samples movalo_sample_documents "Making the sample documents")
install(DIRECTORY "${MOVALO_PROGRAM_DIR}/Help" "${MOVALO_PROGRAM_DIR}/Samples" DESTINATION ".")

if(MOVALO_BUILD_TESTS)
  movalo_add_test(NAME test_HelpContent SOURCES tests/test_HelpContent.cpp
                  LIBS MovaloDocument movalo_help_generator_headers movalo_movie movalo_media movalo_gif Qt6::Gui)
  add_dependencies(test_HelpContent movalo_help_files movalo_sample_documents)
endif()
