# Shared compile settings for every target of the project.
function(varnholt_setup_target target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(VARNHOLT_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# A static library made of every source file below the given folders of src/.
function(varnholt_add_layer target)
    cmake_parse_arguments(LAYER "" "" "DIRS;EXCLUDE;LINK" ${ARGN})
    set(sources)
    foreach(dir IN LISTS LAYER_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
            "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp" "${PROJECT_SOURCE_DIR}/src/${dir}/*.h")
        list(APPEND sources ${found})
    endforeach()
    foreach(excluded IN LISTS LAYER_EXCLUDE)
        list(REMOVE_ITEM sources "${PROJECT_SOURCE_DIR}/src/${excluded}")
    endforeach()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${LAYER_LINK})
    varnholt_setup_target(${target})
endfunction()

# One Qt Test executable per tst_*.cpp, registered with CTest and run without a display.
# A test links the layer of the folder it sits in (tests/storage -> varnholt_storage ...).
function(varnholt_add_test source)
    get_filename_component(name "${source}" NAME_WE)
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}/tests" "${source}")
    string(REGEX MATCH "^[^/]+" folder "${relative}")
    if(folder STREQUAL "storage")
        set(layer varnholt_storage varnholt_analysis)
    elseif(folder STREQUAL "ui")
        set(layer varnholt_ui)
    elseif(folder STREQUAL "app" OR folder STREQUAL "cli")
        set(layer varnholt_shell)
    else()
        set(layer varnholt_analysis)
    endif()
    add_executable(${name} "${source}")
    target_link_libraries(${name} PRIVATE ${layer} varnholt_testsupport Qt6::Test)
    target_compile_definitions(${name} PRIVATE
        VARNHOLT_REPLAYS_DIR="${VARNHOLT_REPLAYS_DIR}"
        VARNHOLT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        VARNHOLT_BINARY_DIR="${PROJECT_BINARY_DIR}")
    varnholt_setup_target(${name})
    # Some tests run the command-line reader; it is cheap to have it built for all.
    add_dependencies(${name} varnholt-cli)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0"
        TIMEOUT 600)
endfunction()
