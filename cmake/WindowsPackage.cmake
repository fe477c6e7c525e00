# The installer and the portable zip of the Windows program (target sekvora_windows_packages;
# scripts/package-windows.sh builds it): the folder of cmake/WindowsDeployment.cmake, staged by
# `cmake --install --strip` into package/Sekvora, as package/sekvora-VERSION-x64.msi (wixl) and
# package/sekvora-VERSION-x64.zip.
find_program(SEKVORA_WIXL wixl)
set(SEKVORA_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
set(SEKVORA_STAGE ${SEKVORA_PACKAGE_DIR}/Sekvora)
set(SEKVORA_MSI ${SEKVORA_PACKAGE_DIR}/sekvora-${PROJECT_VERSION}-x64.msi)
set(SEKVORA_ZIP ${SEKVORA_PACKAGE_DIR}/sekvora-${PROJECT_VERSION}-x64.zip)
if(NOT SEKVORA_WIXL)
  message(STATUS "wixl not found (Debian: wixl): no Windows installer")
  return()
endif()
add_custom_target(sekvora_windows_packages
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${SEKVORA_STAGE} ${SEKVORA_MSI} ${SEKVORA_ZIP}
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${SEKVORA_STAGE} --strip
  COMMAND ${CMAKE_COMMAND} -DSTAGE=${SEKVORA_STAGE} -DWXS=${SEKVORA_PACKAGE_DIR}/sekvora.wxs
    -DMSI=${SEKVORA_MSI} -DVERSION=${PROJECT_VERSION} -DICON=${PROJECT_SOURCE_DIR}/data/icons/sekvora.ico
    -DWIXL=${SEKVORA_WIXL} -P ${PROJECT_SOURCE_DIR}/cmake/WindowsMsi.cmake
  COMMAND ${CMAKE_COMMAND} -E chdir ${SEKVORA_PACKAGE_DIR}
    ${CMAKE_COMMAND} -E tar cf ${SEKVORA_ZIP} --format=zip Sekvora
  # Everything the install step copies: the program and the printing module it loads.
  DEPENDS sekvora sekvora_printing
  COMMENT "Making ${SEKVORA_MSI} and ${SEKVORA_ZIP}"
  VERBATIM)
