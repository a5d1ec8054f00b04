// Linked into every program of a sanitizer build.

/// Two system libraries that Qt starts leave a block behind at exit: the font configuration, and the
/// desktop's message bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1";
}

/// A program whose standard error is read, by a script's caller say, shows only its own words there.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
