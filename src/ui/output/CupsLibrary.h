#pragma once

// libcups, opened the first time the print system is asked something instead of
// linked: linked, it brought some twenty libraries (gnutls, Kerberos, Avahi)
// into every start of the program, and gnutls set itself up there, for the few
// moments the program prints. Qt's own print support opens it in a plugin, also
// only when printing.

#include <QString>

#include <cups/cups.h>

// Every function of libcups the print system's questions call, each named once:
// CupsFunctions holds a pointer of its declared type for each, found by its name.
#define KORVELLIN_CUPS_FUNCTIONS(FUNCTION)                                                         \
    FUNCTION(cupsCancelJob2)                                                                       \
    FUNCTION(cupsDoRequest)                                                                        \
    FUNCTION(cupsEncryption)                                                                       \
    FUNCTION(cupsFreeDests)                                                                        \
    FUNCTION(cupsFreeJobs)                                                                         \
    FUNCTION(cupsGetJobs2)                                                                         \
    FUNCTION(cupsGetNamedDest)                                                                     \
    FUNCTION(cupsGetOption)                                                                        \
    FUNCTION(cupsLastError)                                                                        \
    FUNCTION(cupsLastErrorString)                                                                  \
    FUNCTION(cupsServer)                                                                           \
    FUNCTION(httpAssembleURIf)                                                                     \
    FUNCTION(httpClose)                                                                            \
    FUNCTION(httpConnect2)                                                                         \
    FUNCTION(httpSetTimeout)                                                                       \
    FUNCTION(ippAddString)                                                                         \
    FUNCTION(ippDelete)                                                                            \
    FUNCTION(ippNewRequest)                                                                        \
    FUNCTION(ippPort)

namespace korvellin::ui {

struct CupsFunctions {
// The argument names a member, which parentheses cannot enclose.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define KORVELLIN_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    KORVELLIN_CUPS_FUNCTIONS(KORVELLIN_CUPS_POINTER)
#undef KORVELLIN_CUPS_POINTER
};

// The process's libcups, opened on the first call and kept open until the end:
// its functions, or null with the loader's reason when the library cannot be
// opened or lacks one of them.
class CupsLibrary {
public:
    [[nodiscard]] static const CupsLibrary& process();

    [[nodiscard]] const CupsFunctions* functions() const { return loaded_ ? &functions_ : nullptr; }
    [[nodiscard]] const QString& failure() const { return failure_; }

private:
    CupsLibrary();

    CupsFunctions functions_;
    bool loaded_ = false;
    QString failure_;
};

} // namespace korvellin::ui
