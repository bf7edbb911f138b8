# In the standard folders, which a distribution may change; the program finds its content relative to itself. The
# content, the same on every architecture, is a component of its own, so that it can be packaged apart.
install(TARGETS hexpop RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content DESTINATION ${CMAKE_INSTALL_DATADIR}/hexpop COMPONENT content
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
    PATTERN ".*" EXCLUDE)

# What a desktop and a software centre look for, under the application's identifier.
set(desktop ${CMAKE_INSTALL_DATAROOTDIR})
install(FILES packaging/${HEXPOP_IDENTIFIER}.desktop DESTINATION ${desktop}/applications COMPONENT desktop)
install(FILES packaging/${HEXPOP_IDENTIFIER}.metainfo.xml DESTINATION ${desktop}/metainfo COMPONENT desktop)
install(FILES content/sprites/brand/app-icon.svg DESTINATION ${desktop}/icons/hicolor/scalable/apps
    RENAME ${HEXPOP_IDENTIFIER}.svg COMPONENT desktop)
# The content builder draws these from the same file.
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION ${desktop}/icons/hicolor COMPONENT desktop)
# The manual names the folders of this install.
configure_file(packaging/hexpop.6.in hexpop.6 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/hexpop.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT desktop)
