// Part of every program in a sanitized build.

// The graphics drivers keep caches in their globals. Once they are unloaded, those look like leaks from
// nowhere.
extern "C" int dlclose(void*) { return 0; }

// Fontconfig keeps its configuration through offsets, which the leak checker cannot follow. D-Bus, which SDL
// opens for a window, keeps a buffer to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// GCC 12 guesses wrongly where the thread-local data of a loaded driver lies, and the leak checker then
// crashes.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
