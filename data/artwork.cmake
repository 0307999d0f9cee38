# The program's artwork is drawn by our own generator into the program folder at build time.
add_executable(movalo_artwork generators/artwork/main.cpp generators/artwork/SimpleArtwork.cpp
               generators/artwork/EditorToolbarArtwork.cpp)
movalo_target(movalo_artwork)
target_link_libraries(movalo_artwork PRIVATE Qt6::Gui movalo_gif movalo_raster)
target_include_directories(movalo_artwork PRIVATE "${CMAKE_SOURCE_DIR}")
set_target_properties(movalo_artwork PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/generators")

set(_movalo_artwork_stamp "${CMAKE_BINARY_DIR}/generators/artwork.stamp")
add_custom_command(OUTPUT "${_movalo_artwork_stamp}"
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:movalo_artwork> "${MOVALO_PROGRAM_DIR}"
  COMMAND ${CMAKE_COMMAND} -E touch "${_movalo_artwork_stamp}"
  DEPENDS movalo_artwork
  COMMENT "Drawing the artwork" VERBATIM)
add_custom_target(movalo_artwork_files ALL DEPENDS "${_movalo_artwork_stamp}")
install(DIRECTORY "${MOVALO_PROGRAM_DIR}/Artwork" DESTINATION ".")
