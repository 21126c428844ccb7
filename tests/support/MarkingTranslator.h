#pragma once

#include <QString>
#include <QTranslator>

// Marks every text it is asked for ("<text>"), as a language of its own;
// given a context, only the texts of that context.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char *onlyContext = nullptr) : m_onlyContext(onlyContext) {}

    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        if (!sourceText || !*sourceText)
            return QString();
        if (m_onlyContext && qstrcmp(context, m_onlyContext) != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }

private:
    const char *m_onlyContext;
};
