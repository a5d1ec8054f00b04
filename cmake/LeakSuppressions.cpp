// Linked into every program of a sanitizer build.

/// The font library keeps its configuration in a form that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
