if(MSVC AND VARNHOLT_SANITIZE)
    message(WARNING "VARNHOLT_SANITIZE needs GCC or Clang; this MSVC build goes without the sanitisers.")
endif()

# Shared compile settings for every target of the project, in the flags of its compiler. MSVC reads the sources as
# UTF-8 only when told: the Ukrainian texts are string literals.
function(varnholt_setup_target target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8)
        return()
    endif()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(VARNHOLT_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# A static library of one subject. Sources are listed, dependencies named: PUBLIC only where a header of the
# library needs the other's, so that a dependency nobody declared fails to build.
function(varnholt_add_library target)
    cmake_parse_arguments(LIBRARY "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    add_library(${target} STATIC ${LIBRARY_SOURCES})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${LIBRARY_PUBLIC} PRIVATE ${LIBRARY_PRIVATE})
    varnholt_setup_target(${target})
endfunction()

# One Qt Test executable per tst_*.cpp, registered with CTest and run without a display. A test links the
# libraries it names (those of the folder it sits in and of the headers it includes).
function(varnholt_add_test source)
    cmake_parse_arguments(TEST "" "" "LIBRARIES" ${ARGN})
    get_filename_component(name "${source}" NAME_WE)
    add_executable(${name} "${source}")
    target_link_libraries(${name} PRIVATE ${TEST_LIBRARIES} varnholt_testsupport Qt6::Test)
    target_compile_definitions(${name} PRIVATE
        VARNHOLT_REPLAYS_DIR="${VARNHOLT_REPLAYS_DIR}"
        VARNHOLT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        VARNHOLT_BINARY_DIR="${PROJECT_BINARY_DIR}"
        VARNHOLT_CLI_PATH="$<TARGET_FILE:varnholt-cli>")
    varnholt_setup_target(${name})
    # Some tests run the command-line reader; it is cheap to have it built for all.
    add_dependencies(${name} varnholt-cli)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0"
        TIMEOUT 600)
    if(WIN32)
        # Windows finds a program's DLLs on the PATH: put Qt's there for the test.
        set_tests_properties(${name} PROPERTIES ENVIRONMENT_MODIFICATION "PATH=path_list_prepend:$<TARGET_FILE_DIR:Qt6::Core>")
    endif()
endfunction()
