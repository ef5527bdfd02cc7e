# Debian packages (cpack -G DEB in the build folder): the program, and
# PenBridge32 as a library package and its development package. The
# packages install under /usr, libraries in the multiarch folder. The
# programs are stripped; their debug information goes into -dbgsym packages
# beside them, so a build with debug information (RelWithDebInfo) is the one
# to package.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_NAME tessaline)
set(CPACK_PACKAGE_VENDOR "Brindlewood")
set(CPACK_PACKAGE_CONTACT "Brindlewood <support@brindlewood.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.brindlewood.example/")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL tessaline penbridge32 penbridge32-dev)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)

set(CPACK_DEBIAN_TESSALINE_PACKAGE_NAME tessaline)
set(CPACK_DEBIAN_TESSALINE_PACKAGE_SECTION misc)
# What shlibdeps cannot see: the toolkit's plug-ins for SVG icons and for
# Wayland, the image formats of takeoff pictures and the desktop's mail and
# browser commands.
set(CPACK_DEBIAN_TESSALINE_PACKAGE_DEPENDS "libqt6svg6, xdg-utils")
set(CPACK_DEBIAN_TESSALINE_PACKAGE_RECOMMENDS "qt6-wayland, qt6-image-formats-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_TESSALINE_DESCRIPTION "Floor-covering estimating from a drawn floor plan
The contractor draws the floor plan, assigns carpet, vinyl, tile, laminate and
hardwood, and the layout estimator lays each material out and computes the
quantities with waste; the program builds the proposal and prints the sheets.")

set(CPACK_DEBIAN_PENBRIDGE32_PACKAGE_NAME libpenbridge32-1)
set(CPACK_DEBIAN_PENBRIDGE32_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PENBRIDGE32_DESCRIPTION "Wintab interface library forwarding to a tablet service
PenBridge32 offers the Wintab 1.x functions to client programs and forwards
every call to a tablet service.")
set(CPACK_DEBIAN_PENBRIDGE32-DEV_PACKAGE_NAME libpenbridge32-dev)
set(CPACK_DEBIAN_PENBRIDGE32-DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PENBRIDGE32-DEV_PACKAGE_DEPENDS "libpenbridge32-1 (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_PENBRIDGE32-DEV_DESCRIPTION "Wintab interface library forwarding to a tablet service (development files)
The header, the link and the pkg-config file of PenBridge32.")

include(CPack)
