/*
 * Reads and sets the process's LC_NUMERIC through setlocale; TNumericLocaleScope switches to "C"
 * and puts the saved name back when destroyed.
 */
#include "app/core/run/numeric_locale.h"

#include <clocale>

namespace quarn {

std::string TProcessNumericLocale::Current()
{
    const char* name = std::setlocale(LC_NUMERIC, nullptr);
    // A null result is reported as "C".
    return name ? std::string(name) : std::string("C");
}

void TProcessNumericLocale::Apply(const std::string& name)
{
    std::setlocale(LC_NUMERIC, name.c_str());
}

TNumericLocaleScope::TNumericLocaleScope(INumericLocale& locale) : fLocale(locale), fSaved(locale.Current())
{
    fLocale.Apply("C");
}

TNumericLocaleScope::~TNumericLocaleScope()
{
    fLocale.Apply(fSaved);
}

}  // namespace quarn
