/*
 * Starts Qt with one argument, then applies identity and translations.
 */
#include "application.h"

#include "desktop_identity.h"
#include "translations.h"

namespace kousuan {
namespace {

// A writable array, because argv holds char*, not const char*.
char programName[] = "kousuan";

}  // namespace

TApplication::TApplication(int argc, char* argv[])
    : argv_{argc > 0 && argv[0] ? argv[0] : programName, nullptr}, application_(argc_, argv_) {
  ApplyDesktopIdentity();
  InstallChineseTranslations(application_);
}

}  // namespace kousuan
