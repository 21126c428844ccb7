/*
 * Connects the signals a source's class adds to QObject to one slot, which asks Qt which signal
 * called it and appends that name to the log.
 */
#include "ProjectTestFixture.h"

#include <QMetaMethod>

namespace ProjectTest {

SignalLog::SignalLog(QObject *source)
{
    const QMetaObject *meta = source->metaObject();
    const int slot = metaObject()->indexOfSlot("record()");
    // Starting behind QObject's own methods keeps destroyed() and objectNameChanged() out of the
    // log.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            QMetaObject::connect(source, i, this, slot);
    }
}

void SignalLog::record()
{
    names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
}

} // namespace ProjectTest
