# `cmake --install`: the game, its authored content and what tools/ generated, under
# PREFIX/bin and PREFIX/share/roadside-diner (the layout platform/core/paths.cpp looks for),
# with the desktop entry, the icon and the AppStream metadata where desktops look for them.
set(DINER_APP_ID org.example.zorvik.RoadsideDiner)

install(TARGETS diner RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${DINER_INSTALL_DATA_DIR}/content)
# Everything tools/ generated but the generators' stamps.
install(DIRECTORY ${PROJECT_BINARY_DIR}/generated/ DESTINATION ${DINER_INSTALL_DATA_DIR}/generated
  PATTERN .stamp EXCLUDE)

configure_file(${PROJECT_SOURCE_DIR}/packaging/diner.desktop.in
  ${PROJECT_BINARY_DIR}/packaging/${DINER_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/diner.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/packaging/${DINER_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${DINER_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${DINER_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_BINARY_DIR}/generated/textures/Icon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps RENAME ${DINER_APP_ID}.png)
