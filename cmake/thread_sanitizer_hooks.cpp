// Part of every program in a build with ThreadSanitizer.

// These libraries are not built with the sanitizer. They guard their caches with atomics of their own, inline
// in their code, which the sanitizer cannot see, so every first use from two threads looks like a race:
// - GLib's slices and once-only initialisers, which Pango and librsvg use for every shape and text;
// - Fontconfig's configuration, which is reference-counted and swapped with atomics;
// - Pango's font map and HarfBuzz's lazily loaded tables, filled once under a compare-and-swap;
// - librsvg, whose parsing code keeps its shared state behind atomics of its own;
// - Cairo's pools of paths and glyphs, which are taken and given back with atomics.
// Our threads reach them only through the art library's measuring and rasterising, which its own tests run
// from several threads.
// Mesa's GL drawn on the processor hands its work among threads of its own with atomics too; only the main
// thread calls it.
// Cairo is seen taking two locks of its own in either order when two threads rasterise at once; both are
// taken and let go within Cairo, which each of our threads calls with a surface and context of its own.
extern "C" const char* __tsan_default_suppressions() {
  return "race:libglib-2.0.so\n"
         "race:libfontconfig.so\n"
         "race:libpangoft2-1.0.so\n"
         "race:libharfbuzz.so\n"
         "race:librsvg-2.so\n"
         "race:libcairo.so\n"
         "deadlock:libcairo.so\n"
         "race:swrast_dri.so\n";
}
