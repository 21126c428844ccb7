#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace TamvorinUi {

// Sources of the Material Design icons compiled into the program. Only the
// icons listed in TAMVORIN_UI_ICONS (libraries/TamvorinUi/CMakeLists.txt)
// exist; add a name there before using it here or with source().
//
// QML: the singleton TvIcons of the module TamvorinUi, with constant values.
class TvIcons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString _folder READ _folder CONSTANT)
    Q_PROPERTY(QUrl alert READ alert CONSTANT)
    Q_PROPERTY(QUrl alertCircle READ alertCircle CONSTANT)
    Q_PROPERTY(QUrl calendar READ calendar CONSTANT)
    Q_PROPERTY(QUrl check READ check CONSTANT)
    Q_PROPERTY(QUrl checkCircle READ checkCircle CONSTANT)
    Q_PROPERTY(QUrl checkboxMarked READ checkboxMarked CONSTANT)
    Q_PROPERTY(QUrl chevronDown READ chevronDown CONSTANT)
    Q_PROPERTY(QUrl chevronLeft READ chevronLeft CONSTANT)
    Q_PROPERTY(QUrl chevronRight READ chevronRight CONSTANT)
    Q_PROPERTY(QUrl close READ close CONSTANT)
    Q_PROPERTY(QUrl pencil READ pencil CONSTANT)
    Q_PROPERTY(QUrl trashCan READ trashCan CONSTANT)

public:
    using QObject::QObject;

    static QString _folder() { return QStringLiteral("qrc:/TamvorinUi/icons/"); }

    // The icon of the given file name of the icon set ("chevron-down"), as
    // text; the name is taken as script turns a value into text.
    Q_INVOKABLE QString source(const QJSValue &name) const { return icon(name.toString()); }

    QUrl alert() const { return QUrl(icon(QStringLiteral("alert"))); }
    QUrl alertCircle() const { return QUrl(icon(QStringLiteral("alert-circle"))); }
    QUrl calendar() const { return QUrl(icon(QStringLiteral("calendar"))); }
    QUrl check() const { return QUrl(icon(QStringLiteral("check"))); }
    QUrl checkCircle() const { return QUrl(icon(QStringLiteral("check-circle"))); }
    QUrl checkboxMarked() const { return QUrl(icon(QStringLiteral("checkbox-marked"))); }
    QUrl chevronDown() const { return QUrl(icon(QStringLiteral("chevron-down"))); }
    QUrl chevronLeft() const { return QUrl(icon(QStringLiteral("chevron-left"))); }
    QUrl chevronRight() const { return QUrl(icon(QStringLiteral("chevron-right"))); }
    QUrl close() const { return QUrl(icon(QStringLiteral("close"))); }
    QUrl pencil() const { return QUrl(icon(QStringLiteral("pencil"))); }
    QUrl trashCan() const { return QUrl(icon(QStringLiteral("trash-can"))); }

private:
    static QString icon(const QString &name) { return _folder() + name + QStringLiteral(".svg"); }
};

} // namespace TamvorinUi
