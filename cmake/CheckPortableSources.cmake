# Fails when a source file under DIR includes a header or calls a function that only POSIX systems have, so that the
# sources keep building on Windows. Qt's own names (QProcess::kill, QThread::usleep) are members and do not match.
#   cmake -DDIR=src -P CheckPortableSources.cmake

set(posix_headers
    "unistd\\.h" "pthread\\.h" "dlfcn\\.h" "dirent\\.h" "poll\\.h" "pwd\\.h" "grp\\.h" "termios\\.h" "strings\\.h"
    "libgen\\.h" "syslog\\.h" "spawn\\.h" "semaphore\\.h" "netdb\\.h" "arpa/[a-z_]+\\.h" "netinet/[a-z_]+\\.h"
    "sys/(wait|resource|mman|socket|select|time|times|utsname|ioctl|ipc|shm|un|uio|file|epoll|inotify|statvfs)\\.h")
set(posix_functions
    memmem fork vfork waitpid wait4 getrusage geteuid getuid getegid getgid getpid setenv unsetenv usleep realpath
    strcasecmp strncasecmp mmap munmap readlink symlink getpwuid getpwnam popen pclose dlopen dlsym execv execvp execl
    execlp pipe sigaction pthread_[a-z_]+)

list(JOIN posix_headers "|" header_pattern)
list(JOIN posix_functions "|" function_pattern)
set(include_regex "#[ \t]*include[ \t]*<(${header_pattern})>")
set(call_regex "(^|[^A-Za-z0-9_:.>])(${function_pattern})[ \t]*\\(")

file(GLOB_RECURSE sources "${DIR}/*.cpp" "${DIR}/*.h")
set(findings "")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines)
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        string(REGEX REPLACE "//.*$" "" code "${line}")
        if(code MATCHES "${include_regex}" OR code MATCHES "${call_regex}")
            string(STRIP "${line}" line)
            string(APPEND findings "\n  ${source}:${number}: ${line}")
        endif()
    endforeach()
endforeach()

if(findings)
    message(FATAL_ERROR "POSIX-only headers or calls, which do not build on Windows:${findings}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files use no POSIX-only header or call")
