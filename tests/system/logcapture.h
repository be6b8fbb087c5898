#pragma once

#include <QLoggingCategory>
#include <QStringList>

// Collects what the system services log (debug level included) while alive,
// so a test can tell a logged failure from a silent one.
class LogCapture
{
public:
    LogCapture()
    {
        s_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("display.system.debug=true"));
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }

    QStringList lines() const { return s_lines; }
    bool contains(const QString &text) const
    {
        for (const QString &line : s_lines) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        s_lines << message;
    }

    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
