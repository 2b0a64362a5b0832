# One library per module, its files listed in the module's CMakeLists.txt. Tests sit beside the code
# they test and build into the module's test program with the shared fixtures.
#
#   ventaro_module(NAME <target> SOURCES ... [TESTS ...] [TEST_SUPPORT ...]
#                  [PUBLIC_DEPS ...] [PRIVATE_DEPS ...] [TEST_DEPS ...] [TEST_MAIN <target>])
# Test sources compile in batches: most of a test file's time goes into the same GoogleTest, Qt and
# project headers, and a batch parses them once. Batches stay small, so changing one test rebuilds
# only a few. Files of a batch share one translation unit, so a test file whose helpers would meet
# another's keeps them in a namespace named after the file rather than an anonymous one.
function(ventaro_batch_test_sources target)
  if(VENTARO_BATCH_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

function(ventaro_module)
  cmake_parse_arguments(M "" "NAME;TEST_MAIN"
                        "SOURCES;TESTS;TEST_SUPPORT;PUBLIC_DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  add_library(${M_NAME} ${M_SOURCES})
  target_include_directories(${M_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/VentaroKit/Sources)
  target_link_libraries(${M_NAME} PUBLIC ${M_PUBLIC_DEPS} PRIVATE ${M_PRIVATE_DEPS})

  if(VENTARO_TESTS AND M_TESTS)
    add_executable(${M_NAME}Tests ${M_TESTS} ${M_TEST_SUPPORT})
    ventaro_batch_test_sources(${M_NAME}Tests)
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
