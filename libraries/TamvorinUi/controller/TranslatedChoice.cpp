/*
 * Maps choice keys to translated texts and back; the way back translates each key in turn and
 * compares, so it depends on the language in use at the time of the call.
 */
#include "TranslatedChoice.h"

#include <QCoreApplication>

namespace TamvorinUi {

QString shownChoice(const char *context, const QStringList &keys, const QString &key)
{
    if (key.isEmpty() || !keys.contains(key))
        return key;
    return QCoreApplication::translate(context, key.toUtf8().constData());
}

QStringList shownChoices(const char *context, const QStringList &keys)
{
    QStringList texts;
    texts.reserve(keys.size());
    for (const QString &key : keys)
        texts.append(shownChoice(context, keys, key));
    return texts;
}

QString choiceKey(const char *context, const QStringList &keys, const QString &text)
{
    // Keys win: a text that is both a key and another key's translation stays itself.
    if (keys.contains(text))
        return text;
    for (const QString &key : keys) {
        if (shownChoice(context, keys, key) == text)
            return key;
    }
    return text;
}

} // namespace TamvorinUi
