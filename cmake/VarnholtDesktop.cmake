# What a Linux desktop needs besides the programs: the menu entry, the icon in the hicolor theme, the AppStream
# metainfo that software centres read, and the replay file type, so that a file manager opens replays with Varnholt.

set(VARNHOLT_APP_ID "org.varnholt.Varnholt" CACHE STRING "AppStream component id (reverse DNS)")
set(VARNHOLT_HOMEPAGE "https://varnholt.org" CACHE STRING "The project's home page, named in the metainfo")
set(VARNHOLT_SCREENSHOT_URL "${VARNHOLT_HOMEPAGE}/screenshots/report.png" CACHE STRING "Screenshot named in the metainfo")
set(VARNHOLT_ICON_SIZES 16 22 24 32 48 64 128 256)

set(linux_data "${PROJECT_SOURCE_DIR}/data/linux")
set(desktop_out "${PROJECT_BINARY_DIR}/desktop")

configure_file("${linux_data}/varnholt.metainfo.xml.in" "${desktop_out}/${VARNHOLT_APP_ID}.metainfo.xml" @ONLY)

add_subdirectory("${PROJECT_SOURCE_DIR}/tools/iconsizes" "${PROJECT_BINARY_DIR}/tools/iconsizes")
set(icon_source "${PROJECT_SOURCE_DIR}/resources/icons/icon.ico")
set(icon_outputs "")
foreach(size IN LISTS VARNHOLT_ICON_SIZES)
    list(APPEND icon_outputs "${desktop_out}/icons/${size}x${size}/apps/varnholt.png")
endforeach()
add_custom_command(OUTPUT ${icon_outputs}
    COMMAND varnholt-iconsizes "${icon_source}" "${desktop_out}/icons" ${VARNHOLT_ICON_SIZES}
    DEPENDS varnholt-iconsizes "${icon_source}"
    COMMENT "Scaling the icon to the hicolor sizes"
    VERBATIM)
add_custom_target(varnholt_icons ALL DEPENDS ${icon_outputs})

install(FILES "${linux_data}/varnholt.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${linux_data}/varnholt-wotreplay.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")
install(FILES "${desktop_out}/${VARNHOLT_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${desktop_out}/icons/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
