# The tree can be moved: the program finds its content at ../share/<its own name>/content.
install(TARGETS hexpop RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content DESTINATION share/hexpop
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
    PATTERN ".*" EXCLUDE)
install(FILES packaging/hexpop.desktop DESTINATION share/applications)
install(FILES content/sprites/brand/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME hexpop.svg)
