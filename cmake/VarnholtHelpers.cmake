if(MSVC AND VARNHOLT_SANITIZE)
    message(WARNING "VARNHOLT_SANITIZE needs GCC or Clang; this MSVC build goes without the sanitisers.")
endif()
if(VARNHOLT_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VARNHOLT_FUZZ needs Clang (libFuzzer); configure with -DCMAKE_CXX_COMPILER=clang++.")
endif()

# What the tests of a sanitiser tree run with: leak detection on, minus what Qt and the system libraries keep until
# the process ends by design (tests/lsan.supp says which and why). Child processes that a test starts inherit it.
# Clang 14's runtime follows the dynamic TLS of loaded libraries through __tls_get_addr and, with glibc 2.36, can
# record a block that is not one; the leak check then dies on it at exit ("Tracer caught signal 11") however clean
# the program. Not following it leaves every other root of the leak check as it is.
if(VARNHOLT_SANITIZE OR VARNHOLT_FUZZ)
    set(VARNHOLT_SANITIZER_ENVIRONMENT
        "ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0"
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
else()
    set(VARNHOLT_SANITIZER_ENVIRONMENT "")
endif()

# Shared compile settings for every target of the project, in the flags of its compiler. MSVC reads the sources as
# UTF-8 only when told: the Ukrainian texts are string literals.
function(varnholt_setup_target target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8)
        if(VARNHOLT_WARNINGS_AS_ERRORS)
            target_compile_options(${target} PRIVATE /WX)
        endif()
        return()
    endif()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(VARNHOLT_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(VARNHOLT_SANITIZE OR VARNHOLT_FUZZ)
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
# libraries it names (those of the folder it sits in and of the headers it includes) and builds no more than those:
# only a test marked RUNS_CLI, which runs the command-line program, has it built first and named in VARNHOLT_CLI_PATH.
function(varnholt_add_test source)
    cmake_parse_arguments(TEST "RUNS_CLI" "" "LIBRARIES" ${ARGN})
    get_filename_component(name "${source}" NAME_WE)
    add_executable(${name} "${source}")
    target_link_libraries(${name} PRIVATE ${TEST_LIBRARIES} varnholt_testsupport Qt6::Test)
    target_compile_definitions(${name} PRIVATE
        VARNHOLT_REPLAYS_DIR="${VARNHOLT_REPLAYS_DIR}"
        VARNHOLT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        VARNHOLT_BINARY_DIR="${PROJECT_BINARY_DIR}")
    if(TEST_RUNS_CLI)
        target_compile_definitions(${name} PRIVATE VARNHOLT_CLI_PATH="$<TARGET_FILE:varnholt-cli>")
        add_dependencies(${name} varnholt-cli)
    endif()
    varnholt_setup_target(${name})
    add_test(NAME ${name} COMMAND ${name})
    # The interface's language and its numbers and dates follow the system's locale: every test starts from the same
    # one, whatever the machine's. A test that wants a language installs it.
    set(environment QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANGUAGE= ${VARNHOLT_SANITIZER_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
    if(WIN32)
        # Windows finds a program's DLLs on the PATH: put Qt's there for the test.
        set_tests_properties(${name} PROPERTIES ENVIRONMENT_MODIFICATION "PATH=path_list_prepend:$<TARGET_FILE_DIR:Qt6::Core>")
    endif()
endfunction()
