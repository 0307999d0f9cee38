# Language files: every plain source in sources/languages is enciphered into <program>/Languages with the
# build's pass phrase; the English one is also laid plain as <program>/Language.ini.
set(_movalo_lang_dir "${CMAKE_CURRENT_SOURCE_DIR}/sources/languages")
set(_movalo_lang_default "English - UK.ini")
file(GLOB _movalo_lang_sources CONFIGURE_DEPENDS "${_movalo_lang_dir}/*.ini")
set(_movalo_lang_outputs "")
foreach(src ${_movalo_lang_sources})
  get_filename_component(_name "${src}" NAME)
  set(out "${MOVALO_PROGRAM_DIR}/Languages/${_name}")
  add_custom_command(OUTPUT "${out}"
                     COMMAND ${CMAKE_COMMAND} -E make_directory "${MOVALO_PROGRAM_DIR}/Languages"
                     COMMAND movalo-langtool "${src}" "${out}"
                     DEPENDS "${src}" movalo-langtool VERBATIM)
  list(APPEND _movalo_lang_outputs "${out}")
  install(FILES "${out}" DESTINATION Languages)
endforeach()

set(_movalo_lang_plain "${MOVALO_PROGRAM_DIR}/Language.ini")
add_custom_command(OUTPUT "${_movalo_lang_plain}"
                   COMMAND ${CMAKE_COMMAND} -E copy "${_movalo_lang_dir}/${_movalo_lang_default}" "${_movalo_lang_plain}"
                   DEPENDS "${_movalo_lang_dir}/${_movalo_lang_default}" VERBATIM)
install(FILES "${_movalo_lang_plain}" DESTINATION .)
add_custom_target(movalo_languages ALL DEPENDS ${_movalo_lang_outputs} "${_movalo_lang_plain}")

if(MOVALO_BUILD_TESTS)
  movalo_add_test(NAME test_LanguageSource SOURCES tests/test_LanguageSource.cpp LIBS movalo_win Qt6::Core)
endif()
