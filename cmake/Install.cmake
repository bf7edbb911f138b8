# The tree can be moved: the program finds its content at ../share/<its own name>/content.
install(TARGETS hexpop RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content DESTINATION share/hexpop
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
    PATTERN ".*" EXCLUDE)

# What a desktop and a software centre look for, under the application's identifier.
install(FILES packaging/${HEXPOP_IDENTIFIER}.desktop DESTINATION share/applications)
install(FILES packaging/${HEXPOP_IDENTIFIER}.metainfo.xml DESTINATION share/metainfo)
install(FILES content/sprites/brand/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps
    RENAME ${HEXPOP_IDENTIFIER}.svg)
# The content builder draws these from the same file.
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION share/icons/hicolor)
install(FILES packaging/hexpop.6 DESTINATION share/man/man6)
