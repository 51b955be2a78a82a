#pragma once
// The user's decimal separator as the analysis library's run time sees it: on this platform
// the process's numeric locale. Every run sets it to the C locale (".") and restores it.

#include <string>

namespace quarn {

class INumericLocale {
public:
    virtual ~INumericLocale() = default;
    // The name of the numeric locale in force.
    virtual std::string Current() = 0;
    virtual void Apply(const std::string& name) = 0;
};

// The process's LC_NUMERIC.
class TProcessNumericLocale : public INumericLocale {
public:
    std::string Current() override;
    void Apply(const std::string& name) override;
};

// The C numeric locale for the life of the scope; the one before is back on every path out.
class TNumericLocaleScope {
public:
    explicit TNumericLocaleScope(INumericLocale& locale);
    ~TNumericLocaleScope();
    TNumericLocaleScope(const TNumericLocaleScope&) = delete;
    TNumericLocaleScope& operator=(const TNumericLocaleScope&) = delete;

private:
    INumericLocale& fLocale;
    std::string fSaved;
};

}  // namespace quarn
