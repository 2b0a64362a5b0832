# Under Ninja, moc looks again only at files it has already seen, so a file new to the folder
# would never get its moc output. When a target's file list changes, make moc look at all of them.
function(ventaro_refresh_autogen target files)
  string(SHA1 digest "${files}")
  if(NOT digest STREQUAL "${VENTARO_AUTOGEN_${target}}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    set(VENTARO_AUTOGEN_${target} "${digest}" CACHE INTERNAL "")
  endif()
endfunction()

# One library per module. Sources live flat in the module folder; a file named *Test.cpp beside
# the code it tests goes into the module's test program instead of the library, unless a header of
# the same name makes it the source of a type (TIRETest.cpp beside TIRETest.h).
#
#   ventaro_module(NAME <target> [PUBLIC_DEPS ...] [PRIVATE_DEPS ...] [TEST_DEPS ...] [TEST_MAIN <target>])
function(ventaro_module)
  cmake_parse_arguments(M "" "NAME;TEST_MAIN" "PUBLIC_DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  foreach(test ${tests})
    string(REGEX REPLACE "\\.cpp$" ".h" header ${test})
    if(EXISTS ${header})
      list(REMOVE_ITEM tests ${test})
    endif()
  endforeach()
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()
  # Shared test fixtures (*TestSupport.cpp) belong to the test program, not the library.
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*TestSupport.cpp)
  if(support)
    list(REMOVE_ITEM sources ${support})
  endif()

  add_library(${M_NAME} ${sources} ${headers})
  target_include_directories(${M_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/VentaroKit/Sources)
  target_link_libraries(${M_NAME} PUBLIC ${M_PUBLIC_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  ventaro_refresh_autogen(${M_NAME} "${sources};${headers}")

  if(VENTARO_TESTS AND tests)
    add_executable(${M_NAME}Tests ${tests} ${support})
    ventaro_refresh_autogen(${M_NAME}Tests "${tests};${support}")
    if(M_TEST_MAIN)
      set(main ${M_TEST_MAIN})
    else()
      set(main GTest::gmock_main)
    endif()
    target_link_libraries(${M_NAME}Tests PRIVATE ${M_NAME} ${M_TEST_DEPS} ${main} GTest::gmock)
    target_compile_definitions(${M_NAME}Tests PRIVATE VENTARO_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/testdata")
    gtest_discover_tests(${M_NAME}Tests DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
