# One library per module, its files listed in the module's CMakeLists.txt. Tests sit beside the code
# they test and build into the module's test program with the shared fixtures.
#
#   ventaro_module(NAME <target> SOURCES ... [TESTS ...] [TEST_SUPPORT ...]
#                  [PUBLIC_DEPS ...] [PRIVATE_DEPS ...] [TEST_DEPS ...] [TEST_MAIN <target>])
function(ventaro_module)
  cmake_parse_arguments(M "" "NAME;TEST_MAIN"
                        "SOURCES;TESTS;TEST_SUPPORT;PUBLIC_DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  add_library(${M_NAME} ${M_SOURCES})
  target_include_directories(${M_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/VentaroKit/Sources)
  target_link_libraries(${M_NAME} PUBLIC ${M_PUBLIC_DEPS} PRIVATE ${M_PRIVATE_DEPS})

  if(VENTARO_TESTS AND M_TESTS)
    add_executable(${M_NAME}Tests ${M_TESTS} ${M_TEST_SUPPORT})
    if(M_TEST_MAIN)
      set(main ${M_TEST_MAIN})
    else()
      set(main GTest::gmock_main)
    endif()
    target_link_libraries(${M_NAME}Tests PRIVATE ${M_NAME} ${M_TEST_DEPS} ${main} GTest::gmock)
    # Only the tests that read test data get its folder: an absolute path on every test's command
    # line would keep a clone in another folder from sharing the compiler cache.
    foreach(test ${M_TESTS})
      file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${test} reads_test_data REGEX "VENTARO_TEST_DATA")
      if(reads_test_data)
        set_property(SOURCE ${test} APPEND PROPERTY COMPILE_DEFINITIONS
                     VENTARO_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/testdata")
      endif()
    endforeach()
    ventaro_copy_resource_bundle(${M_NAME}Tests)
    add_dependencies(tests ${M_NAME}Tests)
    gtest_discover_tests(${M_NAME}Tests DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
