include(GNUInstallDirs)

install(TARGETS rattletrap)
install(DIRECTORY Assets DESTINATION ${CMAKE_INSTALL_DATADIR}/rattletrap)
install(FILES packaging/rattletrap.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES Assets/Host/Icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME rattletrap.svg)

# The game finds its content relative to itself, so the prefix may be chosen when installing.
file(RELATIVE_PATH installedAssets ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/rattletrap/Assets)
target_compile_definitions(rattletrap PRIVATE RATTLETRAP_INSTALLED_ASSETS="${installedAssets}")
