// Run-time defaults of the sanitizer build (COMPRAS_SANITIZE), linked into every program
// and library of it, so that a plain `ctest` in that build needs no environment: leaks
// inside system libraries that are not ours to mend are suppressed, and a finding prints
// its whole stack.
extern "C" {

// fontconfig keeps its configuration cache for the life of the process by design.
const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

const char *__ubsan_default_options()
{
    return "print_stacktrace=1";
}

} // extern "C"
