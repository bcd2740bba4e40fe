# Builds the .deb of the build tree, unpacks it into a temporary root as dpkg would and runs the command-line
# program from there.
#   cmake -DBINARY_DIR=... -DWORK_DIR=... -DVERSION=... -P package.cmake

function(run_checked)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed (${result}):\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/root")
run_checked(cpack -G DEB --config "${BINARY_DIR}/CPackConfig.cmake" -B "${WORK_DIR}")
file(GLOB packages "${WORK_DIR}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package, found: ${packages}")
endif()

run_checked(dpkg-deb --field "${packages}" Version Depends)
foreach(expected "Version: ${VERSION}" "libqt6core6" "libqt6widgets6" "libqt6sql6-sqlite")
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package's fields lack ${expected}:\n${output}")
    endif()
endforeach()

run_checked(dpkg -x "${packages}" "${WORK_DIR}/root")
foreach(file usr/bin/Varnholt usr/share/applications/varnholt.desktop usr/share/mime/packages/varnholt-wotreplay.xml
        usr/share/icons/hicolor/256x256/apps/varnholt.png)
    if(NOT EXISTS "${WORK_DIR}/root/${file}")
        message(FATAL_ERROR "the package lacks ${file}")
    endif()
endforeach()
run_checked("${WORK_DIR}/root/usr/bin/varnholt-cli" --version)
string(STRIP "${output}" output)
if(NOT output STREQUAL "varnholt-cli ${VERSION}")
    message(FATAL_ERROR "unexpected version line: ${output}")
endif()
message(STATUS "installed and ran ${packages}")
