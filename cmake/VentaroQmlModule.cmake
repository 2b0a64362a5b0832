# A library's QML types as a module the engine finds without an import path of its own: the files
# sit under the library's qml/ folder and are served by their bare names under the resource prefix
# Qt 6.4 searches.
#
#   ventaro_qml_module(<target> URI <uri> PLUGIN_TARGET <plugin> CLASS_NAME <class> QML_FILES ...)
function(ventaro_qml_module target)
  cmake_parse_arguments(Q "" "URI;PLUGIN_TARGET;CLASS_NAME" "QML_FILES" ${ARGN})
  set(files)
  foreach(file ${Q_QML_FILES})
    set_source_files_properties(qml/${file} PROPERTIES QT_RESOURCE_ALIAS ${file})
    list(APPEND files qml/${file})
  endforeach()
  qt_add_qml_module(${target}
    URI ${Q_URI}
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
