# The Windows program's folder, laid out as Qt's deployment does it: the program with Qt's
# DLLs and the MinGW runtime DLLs beside it, the platform plugin in platforms\, the style in
# styles\, the book's SQLite driver (SQLite linked into it) in sqldrivers\, Qt's Czech texts in
# translations\, and a qt.conf that points Qt at that folder.
# `cmake --install` writes it; scripts/package-windows.sh makes the MSI and the zip of it.

foreach(module Core Gui Widgets PrintSupport Sql)
  install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES $<TARGET_FILE:Qt6::QSQLiteDriverPlugin> DESTINATION sqldrivers)
install(FILES ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_cs.qm DESTINATION translations)

# Qt's DLLs are linked against the compiler's runtime DLLs; the program uses the same ones.
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${file}" OR NOT EXISTS "${file}")
    message(FATAL_ERROR "The MinGW runtime ${dll} was not found beside ${CMAKE_CXX_COMPILER}")
  endif()
  get_filename_component(file ${file} REALPATH)
  install(FILES ${file} DESTINATION .)
endforeach()

# Without it Qt would look for its plugins and translations one folder above its DLLs.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/qt.conf "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qt.conf DESTINATION .)

# The licences of what the folder holds: Qt's DLLs are under the LGPL 3, the runtime DLLs under
# the GPL 3 with GCC's runtime library exception.
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION licenses RENAME LGPL-3.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION licenses RENAME GPL-3.txt)
