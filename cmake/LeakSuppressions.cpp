// Linked into every program that is built with the sanitizers.

// Fontconfig keeps offsets in place of pointers, so what it holds until the end looks lost. The web engine and
// D-Bus leave what they need for the life of the process.
extern "C" const char* __lsan_default_suppressions()  // NOLINT(bugprone-reserved-identifier): the name is the hook
{
    return "leak:libfontconfig.so\nleak:libQt6WebEngineCore.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options()  // NOLINT(bugprone-reserved-identifier): the name is the hook
{
    return "print_suppressions=0";
}
