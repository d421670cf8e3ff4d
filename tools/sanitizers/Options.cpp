// What the sanitizers ask each program for, so that it behaves alike under CTest, in a debugger and by hand.

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

extern "C" {

const char *__asan_default_options()
{
    // Qt WebEngine deletes some of its objects with the wrong size. The rest spares page faults, which are a
    // large part of a sanitized run's time.
    return "new_delete_type_mismatch=0:quarantine_size_mb=32:malloc_context_size=12:allocator_release_to_os_"
           "interval_ms=-1";
}

const char *__ubsan_default_options()
{
    return "print_stacktrace=1";
}

const char *__lsan_default_suppressions()
{
    // libmpv 0.35 loses 80 bytes now and then on its own thread, and has no symbols to name the place by.
    return "leak:libmpv.so.2\n";
}

const char *__lsan_default_options()
{
    return "print_suppressions=0";
}

/// Asked at exit. Qt WebEngine never frees most of what it holds, so a run that showed a web page can't be
/// checked. Nor can a test program that drew in OpenGL on an X server: the X platform's D-Bus connection and
/// Mesa keep blocks to the end, some from code that Mesa generated and no symbol names. The same tests are
/// checked when they draw in the software scene graph.
int __lsan_is_turned_off()
{
    const char *renderer = getenv("FENNIQ_TEST_RENDERER");
    return dlopen("libQt6WebEngineCore.so.6", RTLD_LAZY | RTLD_NOLOAD) != nullptr
           || (renderer && strcmp(renderer, "opengl") == 0);
}
}
