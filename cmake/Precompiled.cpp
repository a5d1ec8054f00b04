// The translation unit that the precompiled headers are built for.
