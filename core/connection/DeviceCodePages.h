#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

#include <functional>

class QTextCodec;

namespace Tamvorin {

// Code page of an analyser reply for the 0-based language index of its status
// value; "ISO-8859-1" for every index without a code page of its own.
QByteArray deviceCodecName(int languageIndex);

// The eight code page names the analysers use, "ISO-8859-1" first.
QList<QByteArray> deviceCodecNames();

// The analyser's language number for a locale, as a decimal text; for languages
// the analysers do not have, the list "4;2;19;1;3;11;16;21" (not a number).
QString deviceLanguageNumberForLocale(const QLocale &locale);
QString deviceLanguageNumberForSystemLocale();

// Code page of the files and texts exchanged with the analyser, by locale.
QByteArray deviceCodecNameForLocale(const QLocale &locale);
QByteArray deviceCodecNameForSystemLocale();

// The codec for one of the analyser code page names. Never null: a name this Qt
// cannot resolve is tried under its known aliases and falls back to ISO-8859-1.
QTextCodec *deviceCodec(const QByteArray &codecName);

// deviceCodec with the codec lookup supplied (QTextCodec::codecForName in the program).
QTextCodec *resolveDeviceCodec(const QByteArray &codecName,
                               const std::function<QTextCodec *(const QByteArray &)> &lookup);

// Analyser bytes as text in the given code page.
QString decodeDeviceText(const QByteArray &bytes, const QByteArray &codecName);
// Text as analyser bytes in the given code page.
QByteArray encodeDeviceText(const QString &text, const QByteArray &codecName);

} // namespace Tamvorin
