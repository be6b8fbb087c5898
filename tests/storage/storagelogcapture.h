#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QStringList>

// Collects the storage module's log lines (debug included) while alive, from
// any thread, so a test can tell a logged step from a silent one.
class StorageLogCapture
{
public:
    StorageLogCapture()
    {
        QMutexLocker lock(&s_mutex);
        s_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("display.storage.debug=true"));
        m_previous = qInstallMessageHandler(&StorageLogCapture::handle);
    }
    ~StorageLogCapture()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }

    bool contains(const QString &text) const
    {
        QMutexLocker lock(&s_mutex);
        for (const QString &line : qAsConst(s_lines)) {
            if (line.contains(text))
                return true;
        }
        return false;
    }
    QString all() const
    {
        QMutexLocker lock(&s_mutex);
        return s_lines.join(QLatin1Char('\n'));
    }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker lock(&s_mutex);
        s_lines << message;
    }

    static inline QMutex s_mutex;
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
