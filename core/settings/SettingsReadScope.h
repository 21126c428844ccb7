#pragma once

// One settings object for the reads of a stretch of work. Each new QSettings
// finds its files again (the user's and the system's, of the program and of
// the organisation) and looks at each on disk; the window's applet
// controllers read their settings that way dozens of times while the window
// is made. Inside a scope those reads go through one object instead.
//
// Reading through one object gives what a new one would: every settings
// object of the process shares the values of a file, including what another
// one has set and not yet written. Only a change that another process makes
// to the file meanwhile is seen by a new object and not by the scope's, which
// is why a scope is kept to a stretch of work that runs straight through.
// Writes still go through objects of their own, which write the file when
// they go, as before.
#include "Settings.h"

#include <optional>

namespace Tamvorin {

class SettingsReadScope
{
public:
    SettingsReadScope() : m_outer(current()) { current() = this; }
    ~SettingsReadScope() { current() = m_outer; }
    SettingsReadScope(const SettingsReadScope &) = delete;
    SettingsReadScope &operator=(const SettingsReadScope &) = delete;

    // The settings to read through while a scope lives on this thread (the
    // outermost scope's, made at the first read); null outside a scope.
    static QSettings *settings()
    {
        SettingsReadScope *scope = current();
        if (!scope)
            return nullptr;
        while (scope->m_outer)
            scope = scope->m_outer;
        if (!scope->m_settings)
            scope->m_settings.emplace();
        return &*scope->m_settings;
    }

private:
    static SettingsReadScope *&current()
    {
        static thread_local SettingsReadScope *scope = nullptr;
        return scope;
    }

    SettingsReadScope *m_outer;
    std::optional<Settings> m_settings;
};

} // namespace Tamvorin
