# The core library's resource bundle (the classic exercise catalog). The program stops when it
# cannot find the bundle, so every executable that links the core gets a copy beside it, and the
# install rule puts one in the app's data folder.
#
#   ventaro_copy_resource_bundle(<executable target>)

include(GNUInstallDirs)

set(VENTARO_RESOURCE_BUNDLE
    ${PROJECT_SOURCE_DIR}/VentaroKit/Sources/VentaroCore/Resources/VentaroKit_VentaroCore.bundle)
set(VENTARO_APP_DATA_DIR ${CMAKE_INSTALL_DATADIR}/pneumora)
# How the library finds the installed copy from the folder of the installed executables.
file(RELATIVE_PATH VENTARO_DATA_FROM_BINARIES ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${VENTARO_APP_DATA_DIR})

function(ventaro_copy_resource_bundle target)
  get_target_property(dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT dir)
    get_target_property(dir ${target} BINARY_DIR)
  endif()
  # One copy per folder, shared by all executables built there.
  string(MD5 tag "${dir}")
  set(copy ventaro_resource_bundle_${tag})
  if(NOT TARGET ${copy})
    file(GLOB sources CONFIGURE_DEPENDS ${VENTARO_RESOURCE_BUNDLE}/*)
    set(destination ${dir}/VentaroKit_VentaroCore.bundle)
    set(outputs)
    foreach(source ${sources})
      get_filename_component(name ${source} NAME)
      list(APPEND outputs ${destination}/${name})
    endforeach()
    add_custom_command(OUTPUT ${outputs}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${destination}
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${sources} ${destination}
                       DEPENDS ${sources}
                       COMMENT "Copying the resource bundle to ${dir}")
    add_custom_target(${copy} DEPENDS ${outputs})
  endif()
  add_dependencies(${target} ${copy})
endfunction()
