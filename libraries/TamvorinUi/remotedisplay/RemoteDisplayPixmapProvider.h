#pragma once

#include <QPixmap>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

namespace TamvorinUi {

// Holds one screen of an analyser's remote display and hands it to the image
// elements of the remote-display page, whatever id or size they ask for (the
// page adds a frame counter to the address so that each frame is fetched
// anew). Starts as a black screen of the line's size. A frame set while a
// painter works on the held one is dropped.
//
// One provider of each kind lives in an engine, owned by it. Controllers
// reach it through the kind's provideIn(), which returns the engine's
// provider under the kind's id (making and adding it the first time) as a
// guarded pointer: it turns null when the engine lets go of the provider, so
// no controller feeds a released one, and every controller feeds the one the
// page reads.
class RemoteDisplayPixmapProvider : public QQuickImageProvider
{
    Q_OBJECT
public:
    RemoteDisplayPixmapProvider(int width, int height);
    ~RemoteDisplayPixmapProvider() override;

    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;

    void setPixmap(const QPixmap &pixmap);
    QPixmap pixmap() const { return m_pixmap; }

protected:
    // The engine's provider under T::ProviderId when it is a T; otherwise a
    // new T added under that id. Another kind of provider under the id is
    // left alone (null is returned).
    template <class T>
    static QPointer<T> provide(QQmlEngine *engine)
    {
        if (!engine)
            return nullptr;
        const QString id = QLatin1String(T::ProviderId);
        if (QQmlImageProviderBase *existing = engine->imageProvider(id))
            return qobject_cast<T *>(existing);
        auto *provider = new T();
        engine->addImageProvider(id, provider);
        return provider;
    }

private:
    QPixmap m_pixmap;
};

} // namespace TamvorinUi
