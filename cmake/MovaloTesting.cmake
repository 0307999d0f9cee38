# Test executables live outside the program folder; GUI tests run offscreen.

set(MOVALO_TEST_DIR "${CMAKE_BINARY_DIR}/tests")

# movalo_add_test(NAME <name> SOURCES <files...> LIBS <libs...> [QTEST] [SCREENS <WxH...>])
# A GoogleTest executable by default; QTEST makes a Qt Test executable. SCREENS runs it once per screen size
# (tests <name>_<WxH>) instead of once on the offscreen platform's default screen.
function(movalo_add_test)
  cmake_parse_arguments(T "QTEST" "NAME" "SOURCES;LIBS;SCREENS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  movalo_target(${T_NAME})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${MOVALO_TEST_DIR}"
                        BUILD_RPATH "${MOVALO_PROGRAM_DIR}")
  if(T_QTEST)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Test)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  # Window tests lay the built artwork into their program folders: a test built alone has it too.
  add_dependencies(${T_NAME} movalo_artwork_files)
  # Each test keeps its per-user files apart: the tests run in parallel processes.
  file(MAKE_DIRECTORY "${MOVALO_TEST_DIR}/home/${T_NAME}/config" "${MOVALO_TEST_DIR}/home/${T_NAME}/runtime"
       "${MOVALO_TEST_DIR}/home/${T_NAME}/shots")
  file(CHMOD "${MOVALO_TEST_DIR}/home/${T_NAME}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(runs "${T_NAME}")
  if(T_SCREENS)
    set(runs "")
    foreach(screen ${T_SCREENS})
      list(APPEND runs "${T_NAME}_${screen}")
    endforeach()
  endif()
  foreach(run ${runs})
    set(platform "offscreen")
    if(NOT run STREQUAL T_NAME)
      string(REPLACE "${T_NAME}_" "" screen "${run}")
      string(REPLACE "x" ";" wh "${screen}")
      list(GET wh 0 w)
      list(GET wh 1 h)
      set(config "${MOVALO_TEST_DIR}/screens/${screen}.json")
      file(WRITE "${config}" "{\"screens\": [{\"name\": \"Screen\", \"x\": 0, \"y\": 0, \"width\": ${w}, \"height\": ${h}, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
      set(platform "offscreen:configfile=${config}")
      file(MAKE_DIRECTORY "${MOVALO_TEST_DIR}/home/${run}/shots")
    endif()
    add_test(NAME ${run} COMMAND ${T_NAME})
    set_tests_properties(${run} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=${platform};MOVALO_SOURCE_DIR=${CMAKE_SOURCE_DIR};MOVALO_PROGRAM_DIR=${MOVALO_PROGRAM_DIR};XDG_CONFIG_HOME=${MOVALO_TEST_DIR}/home/${T_NAME}/config;XDG_RUNTIME_DIR=${MOVALO_TEST_DIR}/home/${T_NAME}/runtime;MOVALO_TEST_SHOTS=${MOVALO_TEST_DIR}/home/${run}/shots"
      TIMEOUT 300)
  endforeach()
endfunction()

# The installed tree is the program folder of the build.
add_test(NAME install_tree COMMAND "${CMAKE_COMMAND}" -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPROGRAM_DIR=${MOVALO_PROGRAM_DIR}
         -DPREFIX=${MOVALO_TEST_DIR}/install-tree -P "${CMAKE_SOURCE_DIR}/cmake/CheckInstall.cmake")
# Alone, so that no program run by another test writes into the program folder meanwhile.
set_tests_properties(install_tree PROPERTIES RUN_SERIAL TRUE)
