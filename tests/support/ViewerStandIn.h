#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace TamvorinTest {

// Stands in for the desktop's viewer while it lives: records every file the
// program asks the desktop to open. List this header among a program's
// sources so that moc sees it.
class ViewerStandIn : public QObject
{
    Q_OBJECT
public:
    ViewerStandIn() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~ViewerStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace TamvorinTest
