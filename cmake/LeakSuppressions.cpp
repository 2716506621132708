// Linked into every program that is built with the sanitizers.

// Fontconfig keeps offsets in place of pointers, so what it holds until the end looks lost.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
