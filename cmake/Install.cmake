# Where `cmake --install` puts the game, and how the program finds its assets: always beside itself, in the build
# through a link to the source's assets, once installed where the desktop's programs keep their data.
include(GNUInstallDirs)

set(installedAssetsFolder ${CMAKE_INSTALL_DATADIR}/duskhold/assets)
file(RELATIVE_PATH installedAssets ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${installedAssetsFolder})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

install(DIRECTORY assets/ DESTINATION ${installedAssetsFolder})
install(FILES cmake/duskhold.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/core/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME duskhold.png)
