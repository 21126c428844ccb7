#pragma once

#include <QString>
#include <QStringList>

namespace TamvorinUi {

// The entries of an applet's choice lists (test objects, test media, ...) are
// kept and stored by their English source texts, the keys, and shown
// translated in the applet's context: a choice then survives a change of
// the interface language, and whatever works with the entry's position finds
// it again.

// The shown text of a key of the list; any other text as it is.
QString shownChoice(const char *context, const QStringList &keys, const QString &key);
QStringList shownChoices(const char *context, const QStringList &keys);
// The key of a text that is a key or the shown text of one; any other text as
// it is (a text stored by an older version in the language of that day).
QString choiceKey(const char *context, const QStringList &keys, const QString &text);

} // namespace TamvorinUi
