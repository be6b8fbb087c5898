#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QString>
#include <QStringList>

// Collects the log lines of one module's category (debug included) while
// alive, from any thread, so a test can tell a logged step or failure from a
// silent one:
//
//   LogCapture log("display.system");
//   ...
//   QVERIFY(log.contains("exit code 1"));
class LogCapture
{
public:
    explicit LogCapture(const char *category)
    {
        QMutexLocker lock(&s_mutex);
        s_lines.clear();
        QLoggingCategory::setFilterRules(QLatin1String(category) + QLatin1String(".debug=true"));
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const
    {
        QMutexLocker lock(&s_mutex);
        return s_lines;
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
