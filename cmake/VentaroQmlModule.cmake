# A library's QML types as a module the engine finds without an import path of its own: the files,
# named by their paths below the library's folder, are served by their bare names under the
# resource prefix Qt 6.4 searches.
#
#   ventaro_qml_module(<target> URI <uri> PLUGIN_TARGET <plugin> CLASS_NAME <class> QML_FILES ...)
function(ventaro_qml_module target)
  cmake_parse_arguments(Q "" "URI;PLUGIN_TARGET;CLASS_NAME" "QML_FILES" ${ARGN})
  set(files)
  foreach(file ${Q_QML_FILES})
    get_filename_component(name ${file} NAME)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    list(APPEND files ${file})
  endforeach()
  # The build keeps the module's generated files in a folder named by its URI, as Qt's tooling
  # expects.
  string(REPLACE "." "/" uri_path ${Q_URI})
  qt_add_qml_module(${target}
    URI ${Q_URI}
    OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/qml/${uri_path}
    VERSION 1.0
    RESOURCE_PREFIX /qt-project.org/imports
    PLUGIN_TARGET ${Q_PLUGIN_TARGET}
    CLASS_NAME ${Q_CLASS_NAME}
    QML_FILES ${files})
  # The code qmlcachegen writes shadows its own parameters.
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "qmlcache/.*\\.cpp$")
  set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS -Wno-shadow)
  # Its cache loader, through Qt's own hash, trips GCC's null-dereference analysis at -O3.
  if(TARGET ${target}_qmlcache)
    target_compile_options(${target}_qmlcache PRIVATE -Wno-shadow -Wno-null-dereference)
  endif()
endfunction()
