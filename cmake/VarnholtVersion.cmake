# The day this version was released; the metainfo lists it beside the number.
set(VARNHOLT_RELEASE_DATE "2026-12-16")

# The one version number of the project, from project(VERSION), for the code: link varnholt_version and
# include "version.h".
configure_file("${CMAKE_CURRENT_LIST_DIR}/version.h.in" "${PROJECT_BINARY_DIR}/generated/version.h" @ONLY)
add_library(varnholt_version INTERFACE)
target_include_directories(varnholt_version INTERFACE "${PROJECT_BINARY_DIR}/generated")
