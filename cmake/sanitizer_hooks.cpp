// Part of every program in a sanitized build.

// The graphics drivers keep caches in their globals. Once they are unloaded, those look like leaks from
// nowhere.
extern "C" int dlclose(void*) { return 0; }

// Fontconfig keeps its configuration through offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
